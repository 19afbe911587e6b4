/*
 * Wires the ordinary enemy and the boss onto the shared move and attack states and paces their
 * attacks. Each tick of the attack state calls Attack(), which advances attackStep: 0 picks and
 * plays a clip, 1 counts down its time, 2 idles until RestAfterAttack() sets 0 again. The ordinary
 * enemy changes state both ways as IsAttack() changes; the boss gets only the transition into
 * attacking.
 */
#include "battle/fighters/enemy_normal.h"

#include <fmt/format.h>

#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"
#include "engine/anim/world_figure.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lf {

void EnemyNormal::InitStateMachine() {
  BaseEnemyRagdoll::InitStateMachine();
  moveEnemyState_ = &MakeState<MoveEnemyState>(*this);
  attackState_ = &MakeState<AttackState>(*this);
  moveEnemyState_->AddTransition([this] { return IsAttack(); }, *attackState_);
  attackState_->AddTransition([this] { return !IsAttack(); }, *moveEnemyState_);
}

void EnemyNormal::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  // Cleared on each set-up, so a reused enemy shows its bar again on its next first hit.
  isFirstTakenDamage = false;
  if (healthBar) healthBar->HideHeathBar();
  Machine().SetState(moveEnemyState_);
  BaseEnemyRagdoll::SetUp(health, damage);
}

void EnemyNormal::TakenDamage(const Template& text, const LargeNumber& damage, int attackCount) {
  // Runs before the IsDead() check, so a first hit that kills does not bring up the bar.
  BaseEnemyRagdoll::TakenDamage(text, damage, attackCount);
  if (isFirstTakenDamage) return;
  isFirstTakenDamage = true;
  if (healthBar && !GetStats().IsDead()) healthBar->ShowHeathBar();
}

void EnemyNormal::Attack() {
  switch (attackStep) {
    case 0: {
      const int n = Random::Shared().Range(1, maxAttack);
      animName = fmt::format("attack_{}", n);
      if (animHelper) AnimHelper().State().SetClip(0, animName, false);
      // "attack_1" reads entry 0. With two entries, n = 3 gives index 2 and a time of 0, so the
      // rest starts on the next tick.
      const auto index = static_cast<std::size_t>(n - 1);
      attackTimer = index < listTimerAttack.size() ? listTimerAttack[index] : 0.0f;
      attackStep = 1;
      break;
    }
    case 1:
      attackTimer -= Time::Get().fixedDeltaTime;
      if (attackTimer <= 0) {
        StartRoutine(RestAfterAttack());
        // Step 2 falls to the default case; staying in step 1 would start another rest routine
        // every tick.
        attackStep = 2;
      }
      break;
    default:
      break;
  }
}

Routine EnemyNormal::RestAfterAttack() {
  if (animHelper) AnimHelper().State().SetClip(0, "idle", true);
  co_await WaitSeconds{kRestSeconds};
  attackStep = 0;
}

void EnemyNormal::ResumeAction() { Machine().SetState(moveEnemyState_); }

Routine EnemyNormal::IE_Die() { co_await FallThenReturn(); }

void EnemyBoss::InitStateMachine() {
  BaseEnemyRagdoll::InitStateMachine();
  moveEnemyState_ = &MakeState<MoveEnemyState>(*this);
  attackState_ = &MakeState<AttackState>(*this);
  moveEnemyState_->AddTransition([this] { return IsAttack(); }, *attackState_);
}

void EnemyBoss::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  if (healthBar) healthBar->ShowHeathBar();
  BaseEnemyRagdoll::SetUp(health, damage);
  Machine().SetState(moveEnemyState_);
}

void EnemyBoss::TakenDamage(const Template& text, const LargeNumber& damage, int attackCount) {
  BaseEnemyRagdoll::TakenDamage(text, damage, attackCount);
}

Routine EnemyBoss::IE_Die() {
  if (healthBar) healthBar->HideHeathBar();
  co_await RagdollDie();
  co_await WaitSeconds{kLieSeconds};
  DesSpamPool();
}

}  // namespace lf
