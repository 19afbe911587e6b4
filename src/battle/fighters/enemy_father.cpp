/*
 * Stands idle and surrounds itself with minions. Set-up calls one batch at once and starts a
 * routine that adds more until the father is dead. Both go through SpamEnemyNormal, which takes
 * minions from the object pool and sets them up with numbers derived from the father's maximum
 * health.
 */
#include "battle/fighters/enemy_father.h"

#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"
#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"

namespace lf {

void EnemyFather::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  if (healthBar) healthBar->ShowHeathBar();
  BaseEnemyRagdoll::SetUp(health, damage);
  Machine().SetState(idleState_);
  SpamEnemyNormal();
  StartRoutine(SpawnBatches(timerSpamEnemyNormal));
}

void EnemyFather::ResumeAction() { Machine().SetState(idleState_); }

void EnemyFather::SpamEnemyNormal() {
  if (minions.empty()) return;
  Random& random = Random::Shared();
  const int count = random.Range(kBatchMin, kBatchMax + 1);
  const Template* kind = minions[static_cast<std::size_t>(random.Range(0, static_cast<int>(minions.size())))];
  if (!kind) return;
  const LargeNumber health = GetStats().maxHealth / 10.0f;
  // Damage comes from health too: a father with 5000 gives each minion 500 health and 50 damage.
  const LargeNumber damage = GetStats().maxHealth / 100.0f;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at =
        node().position() + glm::vec3(random.Range(-kSpread, kSpread), random.Range(-kSpread, kSpread), 0);
    if (auto* minion = ObjectPool::Spawn(*kind, at).Get<BaseEnemy>()) minion->SetUp(health, damage);
  }
}

Routine EnemyFather::SpawnBatches(float period) {
  // This wait adds to the one in the loop: with a period of 6 the first timed batch comes 12
  // seconds after set-up.
  co_await WaitSeconds{period};
  while (!GetStats().IsDead()) {
    co_await WaitSeconds{period};
    // A batch whose wait began while the father lived still comes.
    SpamEnemyNormal();
  }
}

Routine EnemyFather::IE_Die() { co_await FallThenReturn(); }

}  // namespace lf
