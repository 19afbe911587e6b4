/*
 * Keeps the hero's combat numbers as copies of what the roster and profile answer.
 * InitializeStats() fills them and starts at full health; afterwards UpdateStats() must be called
 * for each changed attribute, as nothing here refreshes by itself. SetTextChangeTotalStats() boils
 * the copies down to one power figure and reports how it moved. Healing and regeneration cap
 * health at the maximum, and death notifies the enemies before the mode starts its lose state.
 */
#include "battle/fighters/player_stats.h"

#include "battle/fighters/base_enemy.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/heath_bar.h"
#include "core/message_change_total_stats_popup.h"
#include "core/popup_manager.h"
#include "core/shell/ui_main_menu.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/render/particle_system.h"

namespace lf {

namespace {

void PlayEffect(const Ref<render::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

}  // namespace

float PlayerStats::RangeFromOwnedPercent() {
  const PlayerData* player = PlayerData::Find();
  // Owning 150 % gives 2.8 × 1.5 = 4.2 units; without a profile the range is that of 100 %.
  return player ? player->GetOwnerPercentRangeAttack() * kRangeAtFullPercent / 100.0f : kRangeAtFullPercent;
}

LargeNumber PlayerStats::BasicDamage(HeroData& heroes) {
  // The roster works its basic attack out anew only as it answers for the attack.
  heroes.GetStat(AttributeType::ATTACK);
  return heroes.GetBasicDamage();
}

void PlayerStats::InitializeStats() {
  HeroData& heroes = *HeroData::Instance();
  maxHealth = heroes.GetStat(AttributeType::HEALTH);
  healthRegen = heroes.GetStat(AttributeType::HEALTH_REGEN);
  criticalChance = heroes.GetStat(AttributeType::CRITICAL_CHANCE);
  criticalDamage = heroes.GetStat(AttributeType::CRITICAL_DAMAGE);
  doubleShot = heroes.GetStat(AttributeType::DOUBLE_SHOT);
  tripleShot = heroes.GetStat(AttributeType::TRIPLE_SHOT);
  speedAttack = heroes.GetStat(AttributeType::ATTACK_SPEED).ToFloat();
  damage = BasicDamage(heroes);
  // Relies on maxHealth having been read above.
  currentHealth = maxHealth;
  rangeSee = RangeFromOwnedPercent();
}

void PlayerStats::UpdateStats(AttributeType type) {
  // Plays for every attribute, even one the switch below does not handle.
  PlayEffect(vfxUpgrade);
  HeroData& heroes = *HeroData::Instance();
  switch (type) {
    case AttributeType::ATTACK:
      damage = BasicDamage(heroes);
      break;
    case AttributeType::HEALTH: {
      const LargeNumber raised = heroes.GetStat(AttributeType::HEALTH);
      // Current health moves by the same amount as the maximum, so missing health stays missing:
      // 60 of 100 raised to 120 becomes 80 of 120. The old maximum is needed here, so it is
      // overwritten only afterwards.
      currentHealth = currentHealth + (raised - maxHealth);
      maxHealth = raised;
      // The relic that turns health into attack recomputes the attack from the new health.
      if (heroes.relicInUse && heroes.relicInUse(HeroData::kRelicHealthIntoAttack))
        heroes.SetPercentOwnerAtk(LargeNumber::Zero(), OwnedType::RelicSkill, true, true);
      break;
    }
    case AttributeType::HEALTH_REGEN:
      healthRegen = heroes.GetStat(AttributeType::HEALTH_REGEN);
      break;
    case AttributeType::ATTACK_SPEED:
      speedAttack = heroes.GetStat(AttributeType::ATTACK_SPEED).ToFloat();
      break;
    case AttributeType::CRITICAL_CHANCE:
      criticalChance = heroes.GetStat(AttributeType::CRITICAL_CHANCE);
      break;
    case AttributeType::CRITICAL_DAMAGE:
      SetCriticalDamage(heroes);
      break;
    case AttributeType::DOUBLE_SHOT:
      doubleShot = heroes.GetStat(AttributeType::DOUBLE_SHOT);
      break;
    case AttributeType::TRIPLE_SHOT:
      tripleShot = heroes.GetStat(AttributeType::TRIPLE_SHOT);
      break;
    case AttributeType::ATTACK_RANGE:
      rangeSee = RangeFromOwnedPercent();
      break;
    default:
      break;
  }
}

void PlayerStats::SetCriticalDamage(HeroData& heroData) {
  criticalDamage = heroData.GetStat(AttributeType::CRITICAL_DAMAGE);
}

LargeNumber PlayerStats::GetTotalPower() const {
  // Damage 10, health 100, regeneration 3 and attack speed 1 give 20 + 50 + 3 + 5 = 78. The shot
  // chances are small fractions, hence their large weights: a double-shot chance of 0.01 adds 10,
  // a triple-shot chance of 0.01 adds 100.
  return damage * A + maxHealth * B + healthRegen * C + LargeNumber(speedAttack * D) + criticalChance * E +
         criticalDamage * F + doubleShot * G + tripleShot * H;
}

void PlayerStats::SetTextChangeTotalStats() {
  const LargeNumber now = GetTotalPower();
  // A stored total of zero counts as never shown, so the first call sets the baseline without
  // announcing a change.
  const bool shown = !(currentTotalStat_ == LargeNumber::Zero());
  const LargeNumber before = currentTotalStat_;
  currentTotalStat_ = now;
  if (UiMainMenu* menu = UiMainMenu::Find()) menu->SetTextPowerTotal(now);
  if (shown && !(before == now)) {
    const bool isReduce = before > now;
    // The change is passed as a positive size with the direction in isReduce: 500 falling to 450
    // reports 50 and true.
    const LargeNumber change = isReduce ? before - now : now - before;
    if (PopupManager* popups = MonoSingleton<PopupManager>::Find())
      popups->OpenPopup<MessageChangeTotalStatsPopup>(
          [now, change, isReduce](MessageChangeTotalStatsPopup& message) {
            message.SetUp(now, change, isReduce);
          });
    onTotalPowerChanged(now, change, isReduce);
  } else {
    // Listeners still receive the total when nothing changed or on the first showing, with a
    // change of zero.
    onTotalPowerChanged(now, LargeNumber::Zero(), false);
  }
}

void PlayerStats::FillBar() {
  // Health 30 of 120 sends the bar toward 0.25.
  if (healthBar) healthBar->FillAmountHeathBar((currentHealth / maxHealth).ToFloat());
}

void PlayerStats::Heal(float percent) {
  currentHealth = currentHealth + maxHealth * (percent / 100.0f);
  if (currentHealth >= maxHealth) currentHealth = maxHealth;
  FillBar();
}

void PlayerStats::HeathUseSkill() {
  const PlayerData* player = PlayerData::Find();
  // At full health nothing happens, not even the effect.
  if (!player || !player->IsHeathUseSkill() || currentHealth == maxHealth) return;
  PlayEffect(vfxHitBlood);
  // Taken from current health, not the maximum: 100 becomes 105, while 20 becomes only 21.
  currentHealth = currentHealth + currentHealth * kSkillHealFraction;
  if (currentHealth > maxHealth) currentHealth = maxHealth;
}

Routine PlayerStats::IE_HealthRegen(Ref<PlayerStats> stats) {
  // The routine takes a Ref by value and tests it after every wait, because the stats may be
  // destroyed while it sleeps. It ends at death, so a revived hero needs it started again.
  while (stats && !stats->IsDead()) {
    PlayerStats& self = *stats;
    if (self.currentHealth < self.maxHealth) {
      // Caps the last portion: 95 of 100 with 10 regeneration becomes 100, not 105.
      self.currentHealth = self.currentHealth + self.healthRegen > self.maxHealth
                               ? self.maxHealth
                               : self.currentHealth + self.healthRegen;
      self.FillBar();
    }
    co_await WaitSeconds{kRegenSeconds};
  }
}

void PlayerStats::OnDeath() {
  EnemyManager* manager = EnemyManager::Find();
  if (!manager) return;
  for (const Ref<BaseEnemy>& enemy : manager->ListEnemy())
    if (BaseEnemy* live = enemy.get()) live->OnPlayerOnDead();
  // Cleared only after the loop, which walks this same list.
  manager->ClearListEnemy();
  if (BaseStateSpamEnemy* mode = manager->GetBaseStateSpamEnemy()) mode->StartLoseState();
}

}  // namespace lf
