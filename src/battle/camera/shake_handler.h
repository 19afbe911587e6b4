#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace lf {

// Shakes its node after each frame's updates: random offsets of up to the shake's power (world units) and
// a tilt of up to 7.5 degrees per unit of power, both fading to nothing over the shake's length. A weaker
// shake never interrupts a stronger one. Skipped while the game's time stands still.
class ShakeHandler : public Component {
 public:
  static constexpr float kRotationMultiplier = 7.5f;

  bool keepPosition = false;  // shake the tilt only

  void StartShake(float length, float shakePower);
  float ShakePower() const { return shakePower_; }

  void OnBegin() override;
  void LateUpdate() override;

 private:
  glm::vec3 originPos_{0.0f};
  float shakeFadeTime_ = 0.0f;
  float shakePower_ = 0.0f;
  float shakeRotation_ = 0.0f;
  float shakeTimeRemaining_ = 0.0f;
};

}  // namespace lf
