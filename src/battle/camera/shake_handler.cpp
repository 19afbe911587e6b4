/*
 * StartShake stores a power and its fade rate, which LateUpdate spends frame by frame as random
 * offsets and tilt.
 */
#include "battle/camera/shake_handler.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace lf {

namespace {

float TowardZero(float value, float by) {
  return value > 0 ? std::max(0.0f, value - by) : std::min(0.0f, value + by);
}

}  // namespace

void ShakeHandler::OnBegin() { originPos_ = node().localPosition(); }

void ShakeHandler::StartShake(float length, float shakePower) {
  // Equal power is refused too, and the length check keeps the division below from a zero divisor.
  if (shakePower <= shakePower_ || length <= 0) return;
  // Power lost per second: 0.1 over 2 s fades by 0.05 a second.
  shakeFadeTime_ = shakePower / length;
  shakePower_ = shakePower;
  shakeRotation_ = shakePower * kRotationMultiplier;
  shakeTimeRemaining_ = length;
}

void ShakeHandler::LateUpdate() {
  const Time& time = Time::Get();
  if (time.timeScale == 0) return;
  Random& random = Random::Shared();
  Node& self = node();
  if (shakeTimeRemaining_ > 0) {
    shakeTimeRemaining_ -= time.deltaTime;
    // Added to the node's present position, so movement made elsewhere this frame is kept unless
    // keepPosition is set.
    self.SetLocalPosition(self.localPosition() +
                          glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0) * shakePower_);
    shakePower_ = TowardZero(shakePower_, shakeFadeTime_ * time.deltaTime);
    shakeRotation_ = TowardZero(shakeRotation_, shakeFadeTime_ * kRotationMultiplier * time.deltaTime);
    if (keepPosition) self.SetLocalPosition(originPos_);
  }
  // Also runs when no shake is under way, overwriting the node's local rotation.
  self.SetLocalEuler({0, 0, shakeRotation_ * random.Range(-1.0f, 1.0f)});
}

}  // namespace lf
