/*
 * Runs an enemy's life from spawn to pool: SetUp registers it and fills its health, its clips'
 * "damage" events hurt the hero, and BaseDie takes it off the list. Copies are reused, so code
 * that waits across frames compares the spawn serial before touching the enemy again. Damage in
 * both directions ends in BaseCharacter::TakenDamage, which needs a text template.
 */
#include "battle/fighters/base_enemy.h"

#include "battle/effects/hp_attack_normal.h"

#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"
#include "core/object_pool.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace lf {

void BaseEnemy::Init() {
  // The target stays empty if there is no game manager yet or its character is not a
  // BaseCharacter; SetUp then tries again.
  if (GameManager* game = GameManager::Find())
    SetCharacterTarget(dynamic_cast<BaseCharacter*>(game->GetChar()));
}

glm::vec3 BaseEnemy::PosSpamHitVfx() const {
  return posSpamHpAttack ? posSpamHpAttack->position() : node().position();
}

void BaseEnemy::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  // The serial moves on with each spawn, so a routine still waiting from the copy's former life no
  // longer matches.
  ++spawnSerial_;
  if (EnemyManager* manager = EnemyManager::Find()) manager->AddListEnemy(*this);
  Stats& own = GetStats();
  own.maxHealth = health;
  own.currentHealth = health;
  own.SetDead(false);
  own.damage = damage;
  if (!CharacterTarget()) Init();
}

void BaseEnemy::SetHeathBar(HeathBar& bar) { healthBar = &bar; }

void BaseEnemy::DesSpamPool() { ObjectPool::Recycle(node()); }

void BaseEnemy::TakenDamage(const LargeNumber& damage, bool isCritical) {
  HeroData* heroes = HeroData::Find();
  // A critical hit without its template or the hero data falls through to the normal number and
  // unmultiplied damage. With both, 50 damage and a critical stat of 1.5 give 75. With no usable
  // template the hit does nothing.
  if (isCritical && textCrit && heroes) {
    TakenDamage(*textCrit, damage * heroes->GetStat(AttributeType::CRITICAL_DAMAGE), 1);
  } else if (textNormal) {
    TakenDamage(*textNormal, damage, 1);
  }
}

void BaseEnemy::SpawnDefaultHitEffect(const Template& effect) { ObjectPool::Spawn(effect, PosSpamHitVfx()); }

void BaseEnemy::StopAction() {
  // Without a state the enemy neither walks nor attacks, and clearing the tracks stops the clip
  // whose "damage" event could still hit.
  Machine().SetState(nullptr);
  if (animHelper) AnimHelper().State().ClearAll();
}

Routine BaseEnemy::IE_Ice(Ref<BaseEnemy> enemy, float seconds, std::function<void()> onComplete) {
  BaseEnemy* frozen = enemy.get();
  if (!frozen) co_return;
  // The serial is taken before the wait; a live reference alone can't tell a respawned copy from
  // the frozen enemy.
  const std::uint32_t serial = frozen->SpawnSerial();
  frozen->StopAction();
  co_await WaitSeconds{seconds};
  // The callback runs even if the enemy is gone by now, so whatever it ends does not depend on the
  // enemy's survival.
  if (onComplete) onComplete();
  // The copy may have died, or died and come back as a new enemy, while it stood frozen.
  frozen = enemy.get();
  if (!frozen || frozen->SpawnSerial() != serial || frozen->GetStats().IsDead() ||
      !frozen->node().activeInHierarchy())
    co_return;
  frozen->ResumeAction();
}

void BaseEnemy::RemoveEnemy() {
  GetStats().SetDead(true);
  // The call is virtual, so a ragdoll also puts its limbs back before it is recycled.
  DesSpamPool();
}

void BaseEnemy::OnPlayerOnDead() { Machine().SetState(idleState_); }

void BaseEnemy::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name != "damage") return;
  BaseCharacter* hero = CharacterTarget();
  // A "damage" event can arrive after the enemy has died; a dead enemy must not hurt the hero.
  if (!hero || GetStats().IsDead()) return;
  PlayerData* player = PlayerData::Find();
  if (player && player->IsEvaHero()) {
    if (textMiss) {
      Node& miss = ObjectPool::Spawn(*textMiss, hero->PosSpamTextMiss().position());
      if (auto* text = miss.Get<HpAttackNormal>()) text->Animation("Miss", 1);
    }
    // An evaded hit ends here with no damage, whether or not there is a text to show.
    return;
  }
  if (textNormal) hero->TakenDamage(*textNormal, GetStats().damage, 1);
}

Routine BaseEnemy::BaseDie() {
  if (animHelper) AnimHelper().State().ClearAll();
  EnemyManager* manager = EnemyManager::Find();
  if (manager) manager->RemoveListEnemy(*this);
  // The enemy is taken off the list before the reward runs, so a reward that looks at the list
  // sees the field without it.
  if (manager && manager->GetStateSpamEnemy() == StateSpamEnemy::Normal && ActionDie) ActionDie();
  co_await NextFrame{};
}

Routine BaseEnemy::IE_Die() { co_await BaseDie(); }

}  // namespace lf
