#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <variant>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace lf {

class RigidBody;

// A shape of the physics on a node, sized in the node's own units and scaled with it. It belongs to the
// nearest RigidBody at or above its node; without one it is fixed in the world where its node is put.
// A trigger pushes nothing and tells the TriggerListener components of its node (and of the other node)
// what comes in and goes out. It takes part while the component is active and enabled.
class Collider : public Component {
 public:
  struct Options {
    glm::vec2 offset{0.0f};  // from the node's origin, in its units
    bool trigger = false;
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;
  };

  bool isTrigger() const { return options_.trigger; }
  glm::vec2 offset() const { return options_.offset; }
  void SetOffset(glm::vec2 offset);
  // The body it belongs to, or nullptr when it stands alone.
  RigidBody* attachedBody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnRemoved() override;

 protected:
  explicit Collider(const Options& options) : options_(options) {}
  // The unscaled form; the node's scale is applied on top.
  virtual std::variant<BoxShape, CircleShape> Form() const = 0;
  // Puts a changed size or offset into the physics.
  void Refit();

 private:
  friend class PhysicsSystem;

  void Create();
  // The form and offset in the body's frame, with the node's scale applied; a circle stays round, sized
  // by the larger of the two scales.
  ShapeOptions Placement() const;
  // Refits when the node (or one above it) moved or scaled since last looked at.
  void RefitIfMoved();

  Options options_;
  ShapeId shape_;
  BodyId ownBody_;  // when no RigidBody is above
  std::uint32_t seenVersion_ = 0;
};

class BoxCollider final : public Collider {
 public:
  BoxCollider(glm::vec2 size, const Options& options) : Collider(options), size_(size) {}
  explicit BoxCollider(glm::vec2 size = glm::vec2(1.0f)) : BoxCollider(size, Options{}) {}

  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);

 protected:
  std::variant<BoxShape, CircleShape> Form() const override { return BoxShape{.size = size_}; }

 private:
  glm::vec2 size_;
};

class CircleCollider final : public Collider {
 public:
  CircleCollider(float radius, const Options& options) : Collider(options), radius_(radius) {}
  explicit CircleCollider(float radius = 0.5f) : CircleCollider(radius, Options{}) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::variant<BoxShape, CircleShape> Form() const override { return CircleShape{.radius = radius_}; }

 private:
  float radius_;
};

// Implemented by components that want to hear of colliders meeting a trigger on their node, or of their
// node's colliders meeting a trigger. Called after the fixed step that saw it, or when a trigger that no
// step saw is switched off.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEntered(Collider& other) {}
  virtual void OnTriggerLeft(Collider& other) {}
};

}  // namespace lf
