/*
 * Builds each collider's physics shape the first time it is enabled, then keeps that shape matched
 * to the node. Form gives the unscaled size, Placement turns it into the body's frame, and Create
 * or Refit hands the result to the world. Disabling only switches the shape off, and removal
 * destroys it. A collider with no RigidBody above hangs its shape on a static body of its own.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/node_pose.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"

namespace lf {

RigidBody* Collider::attachedBody() const { return node().GetInParent<RigidBody>(); }

void Collider::SetOffset(glm::vec2 offset) {
  options_.offset = offset;
  Refit();
}

// Turns the world offset back by the body's angle. With the body at (10, 0) turned 90 degrees and
// the shape's centre at (10, 2), fromBody is (0, 2) and the result is (2, 0).
ShapeOptions Collider::Placement() const {
  const RigidBody* body = attachedBody();
  const Node& bodyNode = body ? body->node() : node();
  const glm::vec3 scale = node().lossyScale();
  // A mirrored node has a negative scale, but a shape's size must stay positive.
  const glm::vec2 size(std::abs(scale.x), std::abs(scale.y));
  std::variant<BoxShape, CircleShape> form = Form();
  if (auto* box = std::get_if<BoxShape>(&form)) {
    box->size *= size;
  } else {
    std::get<CircleShape>(form).radius *= std::max(size.x, size.y);
  }
  const glm::vec3 centre = node().TransformPoint(glm::vec3(options_.offset, 0.0f));
  const glm::vec2 fromBody = glm::vec2(centre.x, centre.y) - PlanarPosition(bodyNode);
  const float angle = -PlanarAngle(bodyNode);
  const glm::vec2 inBodyFrame(std::cos(angle) * fromBody.x - std::sin(angle) * fromBody.y,
                              std::sin(angle) * fromBody.x + std::cos(angle) * fromBody.y);
  return {.form = form,
          .offset = inBodyFrame,
          .trigger = options_.trigger,
          .density = options_.density,
          .friction = options_.friction,
          .restitution = options_.restitution,
          .enabled = true};
}

void Collider::Create() {
  PhysicsSystem& physics = PhysicsSystem::Get();
  BodyId body;
  if (RigidBody* attached = attachedBody()) {
    body = attached->body();
  } else {
    if (!physics.world().Exists(ownBody_)) {
      ownBody_ = physics.world().CreateBody(
          {.type = BodyType::Static, .position = PlanarPosition(node()), .angle = PlanarAngle(node())});
      // Linked as not moving, so the node places this body and is never carried by it.
      physics.Link(ownBody_, node(), false);
    }
    body = ownBody_;
  }
  shape_ = physics.world().AddShape(body, Placement());
  physics.AddCollider(shape_, *this);
  seenVersion_ = node().transformVersion();
}

void Collider::Refit() {
  PhysicsWorld& world = PhysicsSystem::Get().world();
  if (!world.Exists(shape_)) return;
  const ShapeOptions placement = Placement();
  if (world.ShapeForm(shape_) != placement.form) world.SetShapeForm(shape_, placement.form);
  if (world.ShapeOffset(shape_) != placement.offset) world.SetShapeOffset(shape_, placement.offset);
}

void Collider::RefitIfMoved() {
  const std::uint32_t version = node().transformVersion();
  // A collider that is off is refitted when it comes on.
  if (version == seenVersion_ || !isActiveAndEnabled()) return;
  seenVersion_ = version;
  Refit();
}

void Collider::OnEnable() {
  PhysicsWorld& world = PhysicsSystem::Get().world();
  if (!world.Exists(shape_)) {
    Create();
    return;
  }
  Refit();
  world.SetShapeEnabled(shape_, true);
}

void Collider::OnDisable() {
  PhysicsSystem& physics = PhysicsSystem::Get();
  if (!physics.world().Exists(shape_)) return;
  physics.world().SetShapeEnabled(shape_, false);
  // Delivered now, while both colliders can still be looked up by their shapes.
  physics.DeliverTriggerEvents();
}

void Collider::OnRemoved() {
  PhysicsSystem& physics = PhysicsSystem::Get();
  // The lookup needs the shape's handle, so this comes before the handles are cleared.
  physics.RemoveCollider(shape_);
  if (physics.world().Exists(shape_)) physics.world().RemoveShape(shape_);
  if (physics.world().Exists(ownBody_)) {
    physics.Unlink(ownBody_);
    physics.world().DestroyBody(ownBody_);
  }
  shape_ = {};
  ownBody_ = {};
}

void BoxCollider::SetSize(glm::vec2 size) {
  size_ = size;
  Refit();
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Refit();
}

}  // namespace lf
