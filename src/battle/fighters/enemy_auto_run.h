#pragma once

#include "battle/fighters/base_enemy_ragdoll.h"
#include "battle/fighters/state_machine.h"

namespace lf {

// The runner's one state: it runs along its own x axis at its current speed and drives the hero's chase,
// telling it whether it has come within reach.
class AutoRunState : public State {
 public:
  static constexpr float kReach = 2.0f;  // world units across the field

  explicit AutoRunState(BaseCharacter& enemy) : enemy_(enemy) {}
  void Enter() override;
  void Execute() override;

 private:
  BaseCharacter& enemy_;
};

// The gold dungeon's runner: it runs off to the right and the hero chases it. Ragdoll death.
class EnemyAutoRun : public BaseEnemyRagdoll {
 public:
  void SetUp(const LargeNumber& health, const LargeNumber& damage) override;
  void ResumeAction() override;
  Routine IE_Die() override;

 protected:
  void InitStateMachine() override;

 private:
  AutoRunState* autoRunState_ = nullptr;
};

}  // namespace lf
