#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"

namespace lf {

class ToggleSwitchGroupManager;

// A sliding on-off switch of the settings, drawn by the slider on its node: a tap flips it and slides the
// knob over `animationDuration` seconds of scaled game time. The events run only when the value really
// changes, and a tap during a slide starts the next slide from where the knob is. Main thread.
class ToggleSwitch : public Behaviour, public ui::PressHandler {
 public:
  static constexpr float kAnimationDurationSeconds = 0.5f;

  float animationDuration = kAnimationDurationSeconds;
  // Eases the slide: progress 0 to 1 in, knob share 0 to 1 out.
  std::function<float(float)> slideEase = [](float t) { return t * t * (3.0f - 2.0f * t); };
  std::function<void()> onToggleOn;
  std::function<void()> onToggleOff;
  // Run on every frame of a slide.
  std::function<void()> transitionEffect;

  void OnCreate() override;
  void OnPointerClick(const ui::PointerEvent& event) override { Toggle(); }

  // Shows `value` at once, without events.
  void SetInitValue(float value);
  void Toggle();
  void SetStateAndStartAnimation(bool state);
  void ToggleByGroupManager(bool value) { SetStateAndStartAnimation(value); }
  void SetupForManager(ToggleSwitchGroupManager& group);

  bool CurrentValue() const { return currentValue_; }
  void SetCurrentValue(bool value) { currentValue_ = value; }
  float sliderValue() const { return sliderValue_; }

 private:
  Routine Slide(float end);
  void Show(float value);

  Ref<ui::Slider> slider_;
  Ref<ToggleSwitchGroupManager> group_;
  RoutineHandle slide_;
  float sliderValue_ = 0.0f;
  bool currentValue_ = false;
  bool previousValue_ = false;
};

// Keeps at most one switch of a group on (or exactly one, unless all may be off). It takes the switches
// below its node when created. Main thread.
class ToggleSwitchGroupManager : public Behaviour {
 public:
  Ref<ToggleSwitch> initialToggleSwitch;
  bool allCanBeToggledOff = false;

  void OnCreate() override;
  void OnBegin() override;
  void ToggleGroup(ToggleSwitch& tapped);
  void Register(ToggleSwitch& toggle);

 private:
  std::vector<Ref<ToggleSwitch>> toggleSwitches_;
};

}  // namespace lf
