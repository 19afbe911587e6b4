#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace lf {

// Gives its node a body in the physics: the node's colliders (and those of its children without a body of
// their own) become its shapes. A dynamic body falls and is pushed and moves its node; a kinematic one goes
// where the node is put. Units are world units, seconds and radians. Its body takes part while the
// component is active and enabled.
class RigidBody final : public Component {
 public:
  struct Options {
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1.0f;
    bool fixedRotation = false;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
  };

  explicit RigidBody(const Options& options);
  RigidBody() : RigidBody(Options{}) {}

  BodyType type() const { return options_.type; }
  void SetType(BodyType type);
  float gravityScale() const { return options_.gravityScale; }
  void SetGravityScale(float scale);
  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  void SetAngularVelocity(float radiansPerSecond);
  // A push at the centre of mass, in mass times units per second.
  void AddImpulse(glm::vec2 impulse);
  float mass() const;

  // The body in the physics, made with the node's pose on first use.
  BodyId body();

  void OnEnable() override;
  void OnDisable() override;
  void OnRemoved() override;
  void OnParentChanged() override;

 private:
  Options options_;
  BodyId body_;
};

}  // namespace lf
