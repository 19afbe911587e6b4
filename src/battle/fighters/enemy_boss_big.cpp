/*
 * Runs a boss that stays in place and repeats random attacks. Its own set-up does not enter the
 * attack state; the end of the camera's introduction or a resume does. From then on Attack works
 * as a two-step cycle over attackStep: one tick picks the clip, and later ticks count it down and
 * launch its effect once.
 */
#include "battle/fighters/enemy_boss_big.h"

#include <fmt/format.h>

#include "battle/fighters/fighter_states.h"
#include "battle/fighters/heath_bar.h"
#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lf {

namespace {
constexpr float kEarlyEffectSeconds = 0.8f;  // attacks 1 and 2
constexpr float kLateEffectSeconds = 1.0f;   // attack 3
}  // namespace

void EnemyBossBig::InitStateMachine() {
  BaseEnemy::InitStateMachine();
  attackState_ = &MakeState<AttackState>(*this);
}

void EnemyBossBig::SetSortOrder(int order) {
  if (sortingGroup) sortingGroup->sortingOrder = order;
}

void EnemyBossBig::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  BaseEnemy::SetUp(health, damage);
  if (healthBar) healthBar->ShowHeathBar();
  SetSortOrder(0);
  // Not every giant's rig has an entrance of its own; those stand in their setup pose until the fight.
  if (animHelper && AnimHelper().State().HasClip("spawn")) AnimHelper().State().SetClip(0, "spawn", false);
}

float EnemyBossBig::GetTimerSpamSkill() const {
  switch (randomAttack_) {
    case 1:
    case 2:
      return kEarlyEffectSeconds;
    case 3:
      return kLateEffectSeconds;
    default:
      // Other attacks launch their effect only when the clip has run out.
      return 0.0f;
  }
}

void EnemyBossBig::Attack() {
  if (attackStep == 0) {
    isSpamSkill_ = false;
    // Range leaves out its upper bound: with maxAttack 4 the draw is 1, 2 or 3.
    randomAttack_ = Random::Shared().Range(1, maxAttack);
    animName = fmt::format("attack_{}", randomAttack_);
    // Without a figure the timer stays 0, so the next tick launches the effect and ends the
    // attack.
    attackTimer = 0.0f;
    if (animHelper) {
      AnimHelper().State().SetClip(0, animName, false);
      attackTimer = AnimHelper().State().Duration(animName);
    }
    attackStep = 1;
    return;
  }
  attackTimer -= Time::Get().fixedDeltaTime;
  const auto index = static_cast<std::size_t>(randomAttack_ - 1);
  // With a 2 s clip, attack 1 launches 1.2 s in, when 0.8 s remain. The flag keeps later ticks of
  // the same clip from launching again.
  if (!isSpamSkill_ && attackTimer <= GetTimerSpamSkill()) {
    if (index < atk.size() && atk[index] && index < spamAtk.size() && spamAtk[index])
      ObjectPool::Spawn(*atk[index], spamAtk[index].get());
    isSpamSkill_ = true;
  }
  // The next attack follows at once.
  if (attackTimer <= 0) attackStep = 0;
}

void EnemyBossBig::ResumeAction() { Machine().SetState(attackState_); }
void EnemyBossBig::ChangeSortOrder() { SetSortOrder(kSortOrderIntro); }
void EnemyBossBig::ZoomDone() { Machine().SetState(attackState_); }

void EnemyBossBig::SetPosY(float y) {
  const glm::vec3 at = node().position();
  node().SetPosition({at.x, y, at.z});
  // Moving the root from y 3 to 1 gives the body a local y of 2, which cancels the move while the
  // root is unscaled.
  if (posMove) posMove->SetLocalPosition({0, at.y - y, 0});
}

Routine EnemyBossBig::IE_Die() {
  co_await BaseDie();
  SetSortOrder(0);
  float seconds = 0.0f;
  if (animHelper) {
    AnimHelper().State().SetClip(0, "die", false);
    seconds = AnimHelper().State().Duration("die");
  }
  co_await WaitSeconds{seconds};
  DesSpamPool();
}

void EnemyBossBig::OnDisable() {
  // Undoes the offset SetPosY leaves, which would otherwise still displace the body at the next
  // use.
  if (posMove) posMove->SetLocalPosition(glm::vec3(0));
  Machine().SetState(nullptr);
  if (animHelper) AnimHelper().State().ClearAll();
}

}  // namespace lf
