/*
 * Keeps one component's body in the physics world and makes it lazily: whichever setter or enable
 * comes first goes through body(), which creates and links it. Type and gravity scale are written
 * to options_ as well as to the live body, so a body made again starts with the latest values.
 * Reading, disabling and removing create nothing.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/node_pose.h"
#include "engine/physics/physics_system.h"

namespace lf {

RigidBody::RigidBody(const Options& options) : options_(options) {}

// A handle that is set but no longer exists in the world also gets a fresh body, built from
// options_ and the node's present pose.
BodyId RigidBody::body() {
  PhysicsSystem& physics = PhysicsSystem::Get();
  if (!body_ || !physics.world().Exists(body_)) {
    body_ = physics.world().CreateBody({.type = options_.type,
                                        .position = PlanarPosition(node()),
                                        .angle = PlanarAngle(node()),
                                        .gravityScale = options_.gravityScale,
                                        .fixedRotation = options_.fixedRotation,
                                        .linearDamping = options_.linearDamping,
                                        .angularDamping = options_.angularDamping,
                                        .enabled = isActiveAndEnabled()});
    physics.Link(body_, node(), options_.type != BodyType::Static);
  }
  return body_;
}

void RigidBody::SetType(BodyType type) {
  options_.type = type;
  PhysicsSystem& physics = PhysicsSystem::Get();
  // options_ already holds the new type, so a body created by this call starts with it.
  physics.world().SetBodyType(body(), type);
  physics.SetMoves(body_, type != BodyType::Static);
}

void RigidBody::SetGravityScale(float scale) {
  options_.gravityScale = scale;
  PhysicsSystem::Get().world().SetGravityScale(body(), scale);
}

// Being const, it cannot create the body, so it reports zero until there is one.
glm::vec2 RigidBody::velocity() const {
  return body_ ? PhysicsSystem::Get().world().Velocity(body_) : glm::vec2(0.0f);
}

void RigidBody::SetVelocity(glm::vec2 velocity) {
  PhysicsSystem::Get().world().SetVelocity(body(), velocity);
}

void RigidBody::SetAngularVelocity(float radiansPerSecond) {
  PhysicsSystem::Get().world().SetAngularVelocity(body(), radiansPerSecond);
}

void RigidBody::AddImpulse(glm::vec2 impulse) { PhysicsSystem::Get().world().ApplyImpulse(body(), impulse); }

float RigidBody::mass() const { return body_ ? PhysicsSystem::Get().world().Mass(body_) : 0.0f; }

void RigidBody::OnEnable() {
  PhysicsWorld& world = PhysicsSystem::Get().world();
  // The node may have been moved while its body took no part.
  world.SetPose(body(), PlanarPosition(node()), PlanarAngle(node()));
  // Enabled only once the pose is set, so the body never takes part at its old place.
  world.SetBodyEnabled(body_, true);
}

void RigidBody::OnDisable() {
  PhysicsSystem& physics = PhysicsSystem::Get();
  if (!physics.world().Exists(body_)) return;
  physics.world().SetBodyEnabled(body_, false);
  physics.DeliverTriggerEvents();
}

void RigidBody::OnRemoved() {
  PhysicsSystem& physics = PhysicsSystem::Get();
  if (!physics.world().Exists(body_)) return;
  // Unlinked while the handle still names a body. Emptying body_ afterwards lets velocity() and
  // mass() return zero instead of throwing on a stale handle.
  physics.Unlink(body_);
  physics.world().DestroyBody(body_);
  body_ = {};
}

void RigidBody::OnParentChanged() {
  if (body_) PhysicsSystem::Get().Link(body_, node(), options_.type != BodyType::Static);
}

}  // namespace lf
