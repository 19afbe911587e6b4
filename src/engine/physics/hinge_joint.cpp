/*
 * Creates the hinge in the physics world on the first enable that finds both bodies, and
 * afterwards only switches it on and off. If the joint went away with one of its bodies, the next
 * enable builds a new one.
 */
#include "engine/physics/hinge_joint.h"

#include <glm/trigonometric.hpp>

#include "engine/physics/node_pose.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/log.h"

namespace lf {

void HingeJoint::OnEnable() {
  PhysicsWorld& world = PhysicsSystem::Get().world();
  if (world.Exists(joint_)) {
    world.SetJointEnabled(joint_, true);
    return;
  }
  RigidBody* own = node().Get<RigidBody>();
  RigidBody* connected = options_.connectedBody.get();
  if (!own || !connected) {
    // The handle stays empty here, so a later enable tries again.
    log::Error("The hinge on {} needs a rigid body on its node and one to connect to.", node().name());
    return;
  }
  // Pin the bodies where their nodes are now, whatever the last step left.
  for (RigidBody* body : {own, connected}) {
    world.SetPose(body->body(), PlanarPosition(body->node()), PlanarAngle(body->node()));
  }
  const glm::vec3 anchor = node().TransformPoint(glm::vec3(options_.anchor, 0.0f));
  // Box2D measures a hinge's angle as the second body's turn less the first's, so the connected
  // body goes first for the limits to apply to this one.
  joint_ = world.AddHinge({.first = connected->body(),
                           .second = own->body(),
                           .anchor = {anchor.x, anchor.y},
                           .limited = options_.limited,
                           .lowerAngle = glm::radians(options_.lowerAngleDegrees),
                           .upperAngle = glm::radians(options_.upperAngleDegrees),
                           .enabled = true});
}

void HingeJoint::OnDisable() {
  PhysicsWorld& world = PhysicsSystem::Get().world();
  if (world.Exists(joint_)) world.SetJointEnabled(joint_, false);
}

void HingeJoint::OnRemoved() {
  PhysicsWorld& world = PhysicsSystem::Get().world();
  if (world.Exists(joint_)) world.RemoveJoint(joint_);
  joint_ = {};
}

}  // namespace lf
