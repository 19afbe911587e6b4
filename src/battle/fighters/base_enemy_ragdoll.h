#pragma once

#include <vector>

#include <glm/mat3x3.hpp>

#include "battle/fighters/base_enemy.h"

namespace lf {

class Collider;
class HingeJoint;
class RigidBody;

// One limb of a ragdoll: its body and shape, the joint that pins it to its parent limb (none for the
// torso), and the figure's bone that it carries once the enemy falls.
struct RagdollLimb {
  Ref<Collider> collider;
  Ref<RigidBody> rigid;
  Ref<HingeJoint> joint;
  int bone = -1;
};

// An enemy that collapses as a physics ragdoll: while it lives its limbs are still and the figure plays its
// clips; when it dies the limbs take over the figure's bones where they stand, the torso is flung back and
// up, and two seconds later the limbs are put back and the copy returns to the pool. World units.
class BaseEnemyRagdoll : public BaseEnemy {
 public:
  static constexpr float kFlingBack = 75.0f;
  static constexpr float kFlingUp = 50.0f;
  static constexpr float kFlingUpMin = 2.0f;
  static constexpr float kFlingUpMax = 4.0f;
  static constexpr float kLieSeconds = 2.0f;

  std::vector<RagdollLimb> limbs;
  Ref<RigidBody> rbBody;
  Ref<Collider> collider2DMain;
  Ref<Node> shadow;

  void SetUp(const LargeNumber& health, const LargeNumber& damage) override;
  void DesSpamPool() override;
  bool IsRagdolling() const { return ragdolling_; }

  void LateUpdate() override;

 protected:
  // The base death, then the fall.
  Routine RagdollDie();
  // The usual death of a walker: the fall, the bar fading, a while on the ground, back to the pool.
  Routine FallThenReturn();

 private:
  void SetLimbsLoose(bool loose);

  struct Hold {
    glm::mat3 boneAtFall{1.0f};
    glm::vec2 limbAtFall{0.0f};
    float angleAtFall = 0.0f;
  };
  std::vector<Hold> holds_;
  bool ragdolling_ = false;
};

}  // namespace lf
