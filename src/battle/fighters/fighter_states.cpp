/*
 * Implements the states fighters share as thin drivers: each plays a clip or calls back into its
 * fighter, which holds the actual attack and death logic. Only walking is worked out here, one
 * fixed step at a time.
 */
#include "battle/fighters/fighter_states.h"

#include <cmath>

#include "battle/fighters/base_character.h"
#include "battle/fighters/stats.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf {

void IdleState::Enter() {
  if (fighter_.animHelper) fighter_.AnimHelper().State().SetClip(0, "idle", false);
}

void DieState::Enter() { fighter_.StartRoutine(fighter_.IE_Die()); }

void AttackState::Enter() {
  fighter_.InitAttackState();
  fighter_.SetDuration();
}

void AttackState::Execute() { fighter_.Attack(); }

void MoveEnemyState::Enter() {
  if (enemy_.animHelper) enemy_.AnimHelper().State().SetClip(0, "run", true);
}

float MoveEnemyState::StepToward(float x, float targetX, float step) {
  const float d = targetX - x;
  // Landing exactly on the target stops the walker from overshooting and jittering around it. With
  // a step of 0.1, x = 0 and target 0.25 give 0.1, 0.2, then 0.25.
  if (std::abs(d) <= step) return targetX;
  return x + (d >= 0 ? step : -step);
}

void MoveEnemyState::Execute() {
  const BaseCharacter* target = enemy_.CharacterTarget();
  if (!target || !target->IsFightable()) {
    // This replaces the current state during its own Execute(), so the return must follow at once.
    enemy_.Machine().SetState(&enemy_.Idle());
    return;
  }
  enemy_.SetDuration();
  Node& body = enemy_.node();
  const glm::vec3 from = body.position();
  // The speed is read every tick, so relic and skill changes of the stat take effect at once.
  const float step = enemy_.GetStats().moveSpeed * Time::Get().fixedDeltaTime / kWalkSpeedDivisor;
  body.SetPosition({StepToward(from.x, target->node().position().x, step), from.y, 0.0f});
}

}  // namespace lf
