#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lf {

class RigidBody;

// Pins its node's RigidBody to another at one point, around which the two turn freely or within limits:
// the joints of a ragdoll's limbs. The pin is taken where the bodies are when it is first enabled; it
// holds while the component is active and enabled, and lets go otherwise.
class HingeJoint final : public Component {
 public:
  struct Options {
    Ref<RigidBody> connectedBody;
    glm::vec2 anchor{0.0f};  // in this node's units
    bool limited = false;
    float lowerAngleDegrees = 0.0f;  // this body's turn relative to the connected one
    float upperAngleDegrees = 0.0f;
  };

  explicit HingeJoint(Options options) : options_(std::move(options)) {}

  const Ref<RigidBody>& connectedBody() const { return options_.connectedBody; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRemoved() override;

 private:
  Options options_;
  JointId joint_;
};

}  // namespace lf
