/*
 * Drives the hero: it picks an opponent through the enemy manager, walks or dashes to it, and
 * repeats random attack clips, trying the unique skills after each. Attack only starts a clip and
 * counts down its length; the damage is dealt by OnAnimationEvent when the clip raises "damage".
 * The two share listEnemy, which holds the targets of an area attack. SetAnimHelper ties rig,
 * states and skills to the selected hero, so a change of hero runs it again, and the attack timers
 * must be rebuilt whenever the rig or the attack speed changes.
 */
#include "battle/fighters/character_control.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "battle/fighters/base_enemy.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/player_stats.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/heroes/hero_data.h"
#include "data/store/secure_player_prefs.h"
#include "data/tables/reward_tables.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lf {

namespace {

glm::vec2 Planar(const Node& node) { return {node.position().x, node.position().y}; }

}  // namespace

// --- states

glm::vec2 MovePlayerState::StepToward(glm::vec2 from, glm::vec2 to, float step) {
  const glm::vec2 d = to - from;
  const float distance = glm::length(d);
  // Landing exactly on the goal prevents overshooting, and also avoids dividing by zero when both
  // points coincide. Otherwise a step of 1 from (0, 0) toward (3, 4) covers a fifth of the way and
  // gives (0.6, 0.8).
  if (distance <= step) return to;
  return from + d / distance * step;
}

void MovePlayerState::Enter() {
  hero_.SetDuration();
  if (hero_.animHelper) {
    hero_.AnimHelper().State().SetClip(0, clip_, true);
    // Walking plays at the game's time scale rather than at the attack speed; Exit or
    // InitAttackState puts the attack speed back.
    hero_.AnimHelper().State().SetSpeed(Time::Get().timeScale);
  }
}

void MovePlayerState::Execute() {
  const BaseCharacter* target = hero_.CharacterTarget();
  if (!target || !target->IsFightable()) {
    // The target died or left the field on the way: ask the mode again, which may leave the hero idle.
    hero_.SetState();
    // SetState may have put the machine in another state, so this one must not move the hero any
    // more.
    return;
  }
  const float step = hero_.GetStats().moveSpeed * Time::Get().fixedDeltaTime / divisor_;
  const glm::vec2 to = StepToward(Planar(hero_.node()), Planar(target->node()), step);
  hero_.node().SetPosition({to, 0.0f});
}

void MovePlayerState::Exit() {
  if (restoresSpeed_ && hero_.animHelper) hero_.AnimHelper().State().SetSpeed(hero_.SpeedAttack());
}

// --- the hero

PlayerStats& CharacterControl::GetPlayerStats() const { return static_cast<PlayerStats&>(GetStats()); }
float CharacterControl::SpeedAttack() const { return GetPlayerStats().speedAttack; }

void CharacterControl::SetAnimationSpeed(float factor) {
  if (animHelper) AnimHelper().State().SetSpeed(factor);
}

void CharacterControl::SetSpeedAttack(float speed) {
  GetPlayerStats().speedAttack = speed;
  SetAnimationSpeed(speed);
  // The timers hold lengths already divided by the speed, so they are stale as soon as it changes.
  BuildListTimerAttack();
}

void CharacterControl::SetAtkSpeed(float value) {
  // This can only raise the speed; SetAtkSpeedDefault is the way back down.
  if (value > SpeedAttack()) SetSpeedAttack(value);
}

void CharacterControl::SetAtkSpeedDefault() {
  const float standard = HeroData::Instance()->GetStat(AttributeType::ATTACK_SPEED).ToFloat();
  const float current = SpeedAttack();
  // The tolerance grows with the values: around a speed of 2 it is 0.000002, so rounding noise
  // does not cause a rebuild. The tiny lower bound makes two zeros count as equal.
  const float tolerance = std::max(1e-6f * std::max(std::abs(standard), std::abs(current)),
                                   8 * std::numeric_limits<float>::min());
  if (std::abs(standard - current) >= tolerance) SetSpeedAttack(standard);
}

void CharacterControl::BuildListTimerAttack() {
  listTimerAttack_.clear();
  if (!hero_ || !animHelper) return;
  // Attack n is stored at index n - 1. With maxAttack 4 the list holds attacks 1 to 3, and a clip
  // of 1.2 s at speed 1.5 is stored as 0.8 s.
  for (int a = 1; a < hero_->maxAttack; ++a) {
    animName = fmt::format("{}_{}", "attack", a);
    listTimerAttack_.push_back(AnimHelper().State().Duration(animName) / SpeedAttack());
  }
}

void CharacterControl::InitStateMachine() {
  BaseCharacter::InitStateMachine();
  // The attack state is made at creation because SetAnimHelper, which runs later, links the dash
  // state to it.
  attackState_ = &MakeState<AttackState>(*this);
}

void CharacterControl::Init() {
  GetPlayerStats().InitializeStats();
  QBEventManager::AddListener<InGameEvent>(this);
  QBEventManager::AddListener<UiGameEvent>(this);
}

void CharacterControl::OnRemoved() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  QBEventManager::RemoveListener<UiGameEvent>(this);
}

void CharacterControl::OnBegin() {
  // The rig and hero_ have to be set before SetSpeedAttack, which reads the clip lengths from
  // them.
  SetAnimHelper();
  SetSpeedAttack(GetPlayerStats().speedAttack);
  GetPlayerStats().SetTextChangeTotalStats();
  BaseCharacter::OnBegin();
  // A level that began before this first frame found no states to put the hero in: it takes up the
  // fight now.
  if (startBeforeStates_) Machine().SetState(moveState_);
  startBeforeStates_ = false;
}

void CharacterControl::SetAnimHelper() {
  hero_ = HeroData::Instance()->GetHero();
  // Without a hero or a figure no move state is made and moveState_ stays as it was, which is null
  // on the first run.
  if (!hero_ || !animHelper) return;
  const std::string rankKey = fmt::format("rankHero{}", hero_->id);
  // A rank saved by the player wins over the hero's own starting rank; for id 7 the key is
  // "rankHero7".
  const HeroRarityType rank = SecurePlayerPrefs::HasKey(rankKey)
                                  ? SecurePlayerPrefs::GetEnum<HeroRarityType>(rankKey)
                                  : hero_->heroRarityType;
  AnimHelper().SetRig(hero_->rig, ToString(rank));
  idleState_ = &MakeState<IdleState>(*this);
  moveState_ = &MakeState<MovePlayerState>(*this);
  dashState_ = &MakeState<DashStatePlayer>(*this);
  moveState_->AddTransition(
      [this] {
        const EnemyManager* manager = EnemyManager::Find();
        // In the gold dungeon the hero never dashes from a walk; SetStateModeDungeonGold switches
        // between walking and attacking there.
        return IsDash() && !(manager && manager->GetStateSpamEnemy() == StateSpamEnemy::DungeonGold);
      },
      *dashState_);
  // Idle and move follow the target in both directions: getting one starts the walk, and losing it
  // returns the hero to idle.
  idleState_->AddTransition([this] { return CharacterTarget() != nullptr; }, *moveState_);
  moveState_->AddTransition([this] { return CharacterTarget() == nullptr; }, *idleState_);
  dashState_->AddTransition([this] { return IsAttack(); }, *attackState_);
  if (makeUniqueSkills) useSkillState_ = makeUniqueSkills(*this, *hero_);
}

void CharacterControl::ResetHealth() {
  GetStats().currentHealth = GetStats().maxHealth;
  if (healthBar) healthBar->ShowHeathBar();
}

void CharacterControl::StartState() {
  GetStats().SetDead(false);
  // The previous regeneration is stopped first, or each new start would add another one running
  // alongside it.
  if (ieHeathRegen_) StopRoutine(ieHeathRegen_);
  ieHeathRegen_ = StartRoutine(PlayerStats::IE_HealthRegen(&GetPlayerStats()));
  const EnemyManager* manager = EnemyManager::Find();
  SetCharacterTarget(manager ? manager->GetEnemy() : nullptr);
  // Before the first frame there is no move state yet; the flag makes OnBegin start the walk
  // instead.
  startBeforeStates_ = moveState_ == nullptr;
  Machine().SetState(moveState_);
  ResetHealth();
}

void CharacterControl::SetState() {
  const EnemyManager* manager = EnemyManager::Find();
  SetCharacterTarget(manager ? manager->GetEnemy() : nullptr);
  if (!CharacterTarget()) {
    Machine().SetState(idleState_);
    return;
  }
  // In range means horizontally, as IsAttack measures it; an enemy further off is approached
  // first.
  Machine().SetState(IsAttack() ? attackState_ : moveState_);
}

void CharacterControl::SetTarget(BaseEnemy* enemy) {
  SetCharacterTarget(enemy);
  SetState();
}

void CharacterControl::StartAttackBoss() {
  // With no state set, the hero stands in the idle clip and does not seek a target until other
  // code sets a state.
  Machine().SetState(nullptr);
  if (animHelper) AnimHelper().State().SetClip(0, "idle", true);
}

void CharacterControl::SetStateModeDungeonGold(bool isAutoRun) {
  State* const current = Machine().CurrentState();
  // An attacking hero goes back to walking once the target is out of range. A walking hero starts
  // attacking when isAutoRun is set, with no range check. Other states are left alone.
  if (current == attackState_ && !IsAttack()) {
    Machine().SetState(moveState_);
    return;
  }
  if (current == moveState_ && isAutoRun) Machine().SetState(attackState_);
}

std::vector<BaseEnemy*> CharacterControl::GetEnemiesInRange() const {
  std::vector<BaseEnemy*> inRange;
  const EnemyManager* manager = EnemyManager::Find();
  if (!manager) return inRange;
  const bool facesLeft = transDuration && transDuration->localScale().x < 0;
  const glm::vec2 own = Planar(node());
  for (const Ref<BaseEnemy>& listed : manager->ListEnemy()) {
    BaseEnemy* enemy = listed.get();
    if (!enemy) continue;
    const glm::vec2 at = Planar(enemy->node());
    // An enemy at exactly the hero's x counts as ahead whichever way the hero faces.
    const bool ahead = facesLeft ? at.x <= own.x : at.x >= own.x;
    // Unlike in IsAttack, height counts here: an enemy 3 across and 4 up is 5 away, and is
    // included at a range of 5 but not at 4.9.
    if (ahead && glm::distance(own, at) <= GetStats().rangeSee) inRange.push_back(enemy);
  }
  return inRange;
}

bool CharacterControl::IsDash() const {
  const BaseCharacter* target = CharacterTarget();
  return target && glm::distance(Planar(node()), Planar(target->node())) < kDashDistance;
}

void CharacterControl::InitAttackState() {
  BaseCharacter::InitAttackState();
  // A walk may have left the figure at the time scale's speed, while the attack timers assume the
  // attack speed.
  SetAnimationSpeed(SpeedAttack());
}

void CharacterControl::Attack() {
  // The cycle takes one step per call: 0 checks the target, 1 starts a clip, and 2 waits for its
  // end and returns to 0.
  switch (attackStep) {
    case 0: {
      const BaseCharacter* target = CharacterTarget();
      if (!target || target->GetStats().IsDead()) SetState();
      // This follows SetState, so the step ends up as 1 even if a state change has reset it.
      attackStep = 1;
      break;
    }
    case 1: {
      // With maxAttack below 2 there is no attack to choose, and the step stays at 1.
      if (!hero_ || hero_->maxAttack < 2) break;
      // The upper bound is left out, so maxAttack 4 gives 1, 2 or 3.
      const int n = Random::Shared().Range(1, hero_->maxAttack);
      // The targets of an area attack are fixed when the clip starts. For other attacks the list
      // stays empty, which tells OnAnimationEvent to hit the current target.
      listEnemy.clear();
      if (std::ranges::find(skillBoards, n) != skillBoards.end())
        for (BaseEnemy* enemy : GetEnemiesInRange()) listEnemy.emplace_back(enemy);
      animName = fmt::format("{}_{}", "attack", n);
      if (animHelper) AnimHelper().State().SetClip(0, animName, false);
      const auto index = static_cast<std::size_t>(n - 1);
      // An attack without a stored length gets 0 and ends on the next call.
      attackTimer = index < listTimerAttack_.size() ? listTimerAttack_[index] : 0.0f;
      attackStep = 2;
      break;
    }
    default:
      // A timer of 0.8 s with a fixed step of 0.02 s runs out after about 40 calls.
      attackTimer -= Time::Get().fixedDeltaTime;
      if (attackTimer > 0) break;
      // The cycle is reset before the skills are tried, because a skill may switch the machine to
      // another state.
      attackStep = 0;
      TryUniqueSkills();
      break;
  }
}

void CharacterControl::TryUniqueSkills() {
  if (!useSkillState_) return;
  const EnemyManager* manager = EnemyManager::Find();
  const GameManager* game = GameManager::Find();
  const std::vector<BaseEnemy*> onScreen =
      manager ? manager->GetEnemiesInScreen() : std::vector<BaseEnemy*>{};
  const bool isEnemy = !onScreen.empty() && game && game->gameState == GameState::Play;
  // The callback refers to the local onScreen list, so TryUseSkill has to run it before returning
  // and must not keep it.
  for (const int skill : {0, 1})
    useSkillState_->TryUseSkill(skill, [this, &onScreen] { UseSkill(onScreen); }, isEnemy);
}

void CharacterControl::UseSkill(const std::vector<BaseEnemy*>& enemies) {
  // A skill aims at a random enemy on screen; with an empty list the current target stays.
  if (!enemies.empty())
    SetCharacterTarget(
        enemies[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(enemies.size())))]);
  Machine().SetState(useSkillState_.get());
}

void CharacterControl::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name != "damage") return;
  const PlayerStats& own = GetPlayerStats();
  Random& random = Random::Shared();
  int count = 1;
  // The double shot is rolled only if the triple one fails. With evenly spread rolls, chances of
  // 0.1 and 0.2 give a triple in 10% of hits and a double in 0.9 × 0.2 = 18%.
  if (own.tripleShot.ToFloat() >= random.Value()) {
    count = 3;
  } else if (own.doubleShot.ToFloat() >= random.Value()) {
    count = 2;
  }
  LargeNumber hit = own.damage * static_cast<float>(count);
  const Template* text = count == 3 ? textTriple : count == 2 ? textDouble : textNormal;
  if (own.criticalChance.ToFloat() >= random.Value()) {
    hit = own.damage * own.criticalDamage;
    text = textCrit;
    onCriticalHit();
  }
  if (!text) return;
  std::vector<BaseEnemy*> targets;
  // Enemies that vanished since the clip began are dropped, and the rest are gathered before the
  // first hit lands.
  for (const Ref<BaseEnemy>& enemy : listEnemy)
    if (BaseEnemy* live = enemy.get()) targets.push_back(live);
  // The test is on listEnemy, not on targets: an area attack whose enemies have all vanished hits
  // nobody rather than turning to the current target.
  if (listEnemy.empty())
    if (auto* enemy = dynamic_cast<BaseEnemy*>(CharacterTarget())) targets.push_back(enemy);
  const Template* effect = hero_ ? Runtime::Current().templates().Find(hero_->hitEffect) : nullptr;
  for (BaseEnemy* enemy : targets) {
    enemy->TakenDamage(*text, hit, count);
    if (effect) enemy->SpawnDefaultHitEffect(*effect);
  }
  if (AudioManager* audio = AudioManager::Find())
    audio->Play(SoundType::SFX, kAttackSounds[random.Range(0, 3)], true);
}

Routine CharacterControl::IE_Die() {
  Machine().SetState(nullptr);
  if (animHelper) AnimHelper().State().SetClip(0, "idle", true);
  co_await NextFrame{};
}

void CharacterControl::OnChangeSelectHero() {
  if (useSkillState_) useSkillState_->ResetCoolDownAndRecycleObj();
  // The machine must let go of the old skill state before SetAnimHelper can replace it, or it
  // would go on pointing at a state that may be gone.
  if (Machine().CurrentState() == useSkillState_.get()) Machine().SetState(nullptr);
  if (animHelper) AnimHelper().State().ClearAll();
  SetAnimHelper();
  SetState();
  // The clip lengths belong to the new hero's rig, so the old timers no longer fit.
  BuildListTimerAttack();
  ListenToFigure();
}

void CharacterControl::OnQBEvent(InGameEvent record) {
  switch (record.EventType) {
    case InGameEventType::ChangeSelectHero:
      OnChangeSelectHero();
      break;
    case InGameEventType::UpdateOwnerEffect:
      // The event carries just its type; the attribute that changed is read from the shared
      // record, which the sender must fill beforehand.
      GetPlayerStats().UpdateStats(InGameEvent::shared().attributeTypeUpdateOwner);
      break;
    case InGameEventType::ResetCooldownSkill:
      // This event refills the health as well as resetting the skills' cooldowns.
      ResetHealth();
      if (useSkillState_) useSkillState_->ResetCoolDownAndRecycleObj();
      break;
    case InGameEventType::UpdateTotalStatsEnd:
      GetPlayerStats().SetTextChangeTotalStats();
      break;
    default:
      break;
  }
}

void CharacterControl::OnQBEvent(UiGameEvent record) {
  if (record.EventType != UiGameEventType::UpdateRankHero) return;
  const UiGameEvent::Shared& shared = UiGameEvent::shared();
  // A rank change of a hero other than the one in battle does not touch the figure.
  if (!hero_ || shared.itemHeroDataUpgradeRank != hero_ || !animHelper) return;
  // A new rank changes only the skin; the rig, states and timers stay valid, so SetAnimHelper is
  // not needed.
  AnimHelper().State().SetSkin(ToString(shared.heroRarityTypeNew));
}

}  // namespace lf
