/*
 * Hands a dying enemy's figure over to physics and takes it back for the next spawn. RagdollDie
 * places the limbs on the bones, records both poses and lets the limbs loose; from then on
 * LateUpdate moves the bones after the limbs. DesSpamPool and SetUp both undo this, so a copy
 * starts its next life with still limbs and a figure driven by its clips.
 */
#include "battle/fighters/base_enemy_ragdoll.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "battle/fighters/heath_bar.h"
#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/node_pose.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"

namespace lf {

namespace {

// Builds a rotation and a shift as one matrix whose columns are the x axis, the y axis and the
// position. With a quarter turn at (2, 1), the point (1, 0) lands on (2, 2).
glm::mat3 Planar(glm::vec2 position, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(position, 1));
}

}  // namespace

void BaseEnemyRagdoll::SetLimbsLoose(bool loose) {
  for (RagdollLimb& limb : limbs) {
    if (limb.collider) limb.collider->SetEnabled(loose);
    if (limb.joint) limb.joint->SetEnabled(loose);
    if (limb.rigid) {
      limb.rigid->SetGravityScale(loose ? 1.0f : 0.0f);
      limb.rigid->SetEnabled(loose);
    }
  }
}

void BaseEnemyRagdoll::SetUp(const LargeNumber& health, const LargeNumber& damage) {
  ragdolling_ = false;
  // Bones still pinned from an earlier fall would override the clips of the new life.
  if (animHelper) AnimHelper().ReleaseBones();
  SetLimbsLoose(false);
  if (collider2DMain) collider2DMain->SetEnabled(true);
  if (shadow) shadow->SetActive(true);
  BaseEnemy::SetUp(health, damage);
}

Routine BaseEnemyRagdoll::RagdollDie() {
  co_await BaseDie();
  if (shadow) shadow->SetActive(false);
  if (collider2DMain) collider2DMain->SetEnabled(false);
  // Each limb starts where its bone stands, so the fall continues the last pose.
  holds_.assign(limbs.size(), Hold{});
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    const RagdollLimb& limb = limbs[i];
    // Skipped limbs keep a default Hold, which is never read, because LateUpdate skips the same
    // limbs.
    if (!limb.rigid || !animHelper || limb.bone < 0) continue;
    const glm::mat3 bone = AnimHelper().BoneInWorld(limb.bone);
    Node& limbNode = limb.rigid->node();
    limbNode.SetPosition({bone[2].x, bone[2].y, 0});
    // The angle is that of the bone's x axis: an axis of (0, 1) gives a quarter turn.
    limbNode.SetRotation(glm::angleAxis(std::atan2(bone[0].y, bone[0].x), glm::vec3(0, 0, 1)));
    // The limb's pose is read back after it was placed, so its motion is measured from exactly
    // this start.
    holds_[i] = {bone, PlanarPosition(limbNode), PlanarAngle(limbNode)};
  }
  // The limbs are let loose only once all are placed; earlier, they would collide and pull on
  // their joints from their old places.
  SetLimbsLoose(true);
  ragdolling_ = true;
  if (rbBody) {
    const bool facesLeft = transDuration && transDuration->localScale().x < 0;
    // The push goes against the facing: an enemy facing right gets -75 across and between 100 and
    // 200 up.
    rbBody->AddImpulse(
        {facesLeft ? kFlingBack : -kFlingBack, kFlingUp * Random::Shared().Range(kFlingUpMin, kFlingUpMax)});
  }
}

Routine BaseEnemyRagdoll::FallThenReturn() {
  co_await RagdollDie();
  if (healthBar) healthBar->HideHeathBar();
  co_await WaitSeconds{kLieSeconds};
  DesSpamPool();
}

void BaseEnemyRagdoll::LateUpdate() {
  if (!ragdolling_ || !animHelper) return;
  WorldFigure& figure = AnimHelper();
  for (std::size_t i = 0; i < limbs.size() && i < holds_.size(); ++i) {
    const RagdollLimb& limb = limbs[i];
    if (!limb.rigid || limb.bone < 0) continue;
    const Hold& hold = holds_[i];
    const Node& limbNode = limb.rigid->node();
    // The limb's rigid motion since the fall, applied to the bone as it stood then.
    const glm::mat3 motion = Planar(PlanarPosition(limbNode), PlanarAngle(limbNode)) *
                             glm::inverse(Planar(hold.limbAtFall, hold.angleAtFall));
    // A limb that has not moved gives the identity and leaves its bone alone. If a limb drops from
    // (2, 1) to (2, 0) without turning, a bone at (2.3, 1.2) goes to (2.3, 0.2), so its offset
    // from the limb is kept.
    figure.PinBoneInWorld(limb.bone, motion * hold.boneAtFall);
  }
}

void BaseEnemyRagdoll::DesSpamPool() {
  // Following stops before the limbs are moved home, or a later LateUpdate would drag the bones
  // along with them.
  ragdolling_ = false;
  SetLimbsLoose(false);
  for (RagdollLimb& limb : limbs) {
    if (!limb.rigid) continue;
    Node& limbNode = limb.rigid->node();
    limbNode.SetLocalPosition(glm::vec3(0));
    limbNode.SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  if (animHelper) AnimHelper().ReleaseBones();
  // Recycling comes last, once the copy is back in its resting form.
  BaseEnemy::DesSpamPool();
}

}  // namespace lf
