/*
 * A tap goes through Toggle: a lone switch flips itself, a grouped one hands the tap to its
 * manager, which sets the state of the members. Either way SetStateAndStartAnimation records the
 * state at once, runs the event and starts Slide, which moves sliderValue_ and the knob towards
 * it.
 */
#include "core/shell/setting_toggle_switch.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf {

void ToggleSwitch::OnCreate() {
  ui::Slider* slider = node().Get<ui::Slider>();
  if (!slider) {
    log::Warn("No slider found! ({})", node().name());
    return;
  }
  slider_ = *slider;
  // The switch alone takes taps; the slider only draws.
  slider->interactable = false;
}

void ToggleSwitch::Show(float value) {
  sliderValue_ = value;
  if (ui::Slider* slider = slider_.get()) slider->SetValue(value, false);
}

void ToggleSwitch::SetInitValue(float value) {
  // A slide still running would overwrite the value on its next frame. Anything above zero counts
  // as on, so 0.3 means on with the knob at 0.3.
  StopRoutine(slide_);
  currentValue_ = value > 0.0f;
  Show(value);
}

void ToggleSwitch::Toggle() {
  if (!slider_) return;
  if (ToggleSwitchGroupManager* group = group_.get())
    group->ToggleGroup(*this);
  else
    SetStateAndStartAnimation(!currentValue_);
}

void ToggleSwitch::SetStateAndStartAnimation(bool state) {
  previousValue_ = currentValue_;
  currentValue_ = state;
  // Handlers already read the new state. The slide below starts even without a change: an off
  // switch told off again slides from 0 to 0.
  if (previousValue_ != currentValue_) {
    const auto& event = state ? onToggleOn : onToggleOff;
    if (event) event();
  }
  StopRoutine(slide_);
  slide_ = StartRoutine(Slide(state ? 1.0f : 0.0f));
}

void ToggleSwitch::SetupForManager(ToggleSwitchGroupManager& group) { group_ = group; }

Routine ToggleSwitch::Slide(float end) {
  const float start = sliderValue_;
  if (animationDuration > 0.0f) {
    for (float elapsed = 0.0f; elapsed < animationDuration;) {
      elapsed += Time::Get().deltaTime;
      const float share = std::clamp(slideEase(elapsed / animationDuration), 0.0f, 1.0f);
      // With a start of 0.4, an end of 1 and a share of 0.5, this shows 0.7.
      Show(start + share * (end - start));
      if (transitionEffect) transitionEffect();
      co_await NextFrame{};
    }
  }
  Show(end);
  slide_ = {};
}

void ToggleSwitchGroupManager::OnCreate() {
  std::vector<ToggleSwitch*> below;
  node().GetAllInChildren(below, true);
  for (ToggleSwitch* toggle : below) Register(*toggle);
}

void ToggleSwitchGroupManager::Register(ToggleSwitch& toggle) {
  if (std::ranges::find(toggleSwitches_, Ref<ToggleSwitch>(toggle)) != toggleSwitches_.end()) return;
  toggleSwitches_.emplace_back(toggle);
  toggle.SetupForManager(*this);
}

void ToggleSwitchGroupManager::OnBegin() {
  const bool anyOn = std::ranges::any_of(toggleSwitches_, [](const Ref<ToggleSwitch>& t) {
    const ToggleSwitch* toggle = t.get();
    return toggle && toggle->CurrentValue();
  });
  if (anyOn || allCanBeToggledOff || toggleSwitches_.empty()) return;
  ToggleSwitch* first = initialToggleSwitch ? initialToggleSwitch.get() : toggleSwitches_.front().get();
  if (first) first->ToggleByGroupManager(true);
}

void ToggleSwitchGroupManager::ToggleGroup(ToggleSwitch& tapped) {
  if (toggleSwitches_.size() < 2) return;
  // Tapping the on switch clears the group where that is allowed. Otherwise the tapped one is told
  // on and the others off, in list order, so its on event can run before another's off event.
  const bool allOff = allCanBeToggledOff && tapped.CurrentValue();
  for (const Ref<ToggleSwitch>& ref : toggleSwitches_)
    if (ToggleSwitch* toggle = ref.get()) toggle->ToggleByGroupManager(!allOff && toggle == &tapped);
}

}  // namespace lf
