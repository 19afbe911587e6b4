#pragma once

#include "battle/fighters/state_machine.h"
#include "engine/scene/ref.h"

namespace lf {

class BaseCharacter;

// The states that every fighter kind shares. Each runs inside the battle tick; Δt is the fixed step.

// Plays "idle" once and waits.
class IdleState : public State {
 public:
  explicit IdleState(BaseCharacter& fighter) : fighter_(fighter) {}
  void Enter() override;

 private:
  BaseCharacter& fighter_;
};

// Starts the fighter's death routine.
class DieState : public State {
 public:
  explicit DieState(BaseCharacter& fighter) : fighter_(fighter) {}
  void Enter() override;

 private:
  BaseCharacter& fighter_;
};

// Resets the attack cycle, faces the target, then runs one step of the cycle per tick.
class AttackState : public State {
 public:
  explicit AttackState(BaseCharacter& fighter) : fighter_(fighter) {}
  void Enter() override;
  void Execute() override;

 private:
  BaseCharacter& fighter_;
};

// An enemy walking across the field to its target at its current speed (speed × Δt / 5 per tick), keeping
// its height. Without a target it goes idle.
class MoveEnemyState : public State {
 public:
  explicit MoveEnemyState(BaseCharacter& enemy) : enemy_(enemy) {}
  void Enter() override;
  void Execute() override;

  // One horizontal step of at most `step` from `x` toward `targetX`.
  static float StepToward(float x, float targetX, float step);

 private:
  BaseCharacter& enemy_;
};

// The move speed stat is five times the world units walked per second.
inline constexpr float kWalkSpeedDivisor = 5.0f;

}  // namespace lf
