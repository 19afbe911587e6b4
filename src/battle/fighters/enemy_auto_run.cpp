/*
 * Drives the gold dungeon's runner with a single state, entered at set-up and on resuming. Each
 * tick the state moves the body, then reports to the hero whether the gap is small enough, so the
 * hero's chase is steered from here.
 */
#include "battle/fighters/enemy_auto_run.h"

#include <cmath>

#include "battle/fighters/character_control.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/stats.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lf {

void AutoRunState::Enter() {
  if (enemy_.animHelper) enemy_.AnimHelper().State().SetClip(0, "run", true);
}

void AutoRunState::Execute() {
  Node& body = enemy_.node();
  const glm::vec3 along = body.rotation() * glm::vec3(1, 0, 0);
  // At moveSpeed 3 and a fixed step of 0.02 s this moves the body 0.06 units.
  body.SetPosition(body.position() + along * (enemy_.GetStats().moveSpeed * Time::Get().fixedDeltaTime));
  auto* hero = dynamic_cast<CharacterControl*>(enemy_.CharacterTarget());
  if (!hero) return;
  // Only the gap in x counts, measured after the step; a gap of exactly kReach is within reach.
  hero->SetStateModeDungeonGold(std::abs(body.position().x - hero->node().position().x) <= kReach);
}

void EnemyAutoRun::InitStateMachine() {
  BaseEnemyRagdoll::InitStateMachine();
  autoRunState_ = &MakeState<AutoRunState>(*this);
}

void EnemyAutoRun::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  BaseEnemyRagdoll::SetUp(health, damage);
  if (healthBar) healthBar->ShowHeathBar();
  Machine().SetState(autoRunState_);
}

void EnemyAutoRun::ResumeAction() { Machine().SetState(autoRunState_); }

Routine EnemyAutoRun::IE_Die() { co_await FallThenReturn(); }

}  // namespace lf
