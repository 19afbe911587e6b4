#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace lf::kit {

// Makes a button feel pressed: it sinks 6 units while held and springs back through 1.04 when let go.
// Runs in unscaled time, so it answers while the game is paused.
class PressFeedback : public Component {
 public:
  static constexpr float kSinkUnits = 6.0f;
  static constexpr float kSpringScale = 1.04f;

  void OnCreate() override;
  void OnDisable() override;

 private:
  void Down();
  void Up();
  Tween tween_;
  float restY_ = 0;
  bool down_ = false;
};

// Makes a badge hop every few seconds so that it is noticed.
class BadgeHop : public Component {
 public:
  static constexpr float kEverySeconds = 3.0f;
  static constexpr float kHopUnits = 10.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween tween_;
};

}  // namespace lf::kit
