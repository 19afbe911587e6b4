/*
 * Turns the engine button's down, up and click signals into the game's press rule and shrink
 * effect, and keeps the action lists a press runs. OnCreate connects the signals; a press starts
 * the Press routine, and the release or the completed tap calls Click, which picks a list by
 * `interactable`. TwoStateImage is separate and only swaps pictures.
 */
#include "core/button_base.h"

#include <algorithm>

#include "core/kit/press_feedback.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf {
void ButtonActions::Remove(const ButtonAction& action) {
  std::erase_if(actions_, [&](const ButtonAction& a) { return a.SameAs(action); });
}

bool ButtonActions::Contains(const ButtonAction& action) const {
  return std::ranges::any_of(actions_, [&](const ButtonAction& a) { return a.SameAs(action); });
}

void ButtonActions::Invoke() const {
  // An action removed by an earlier one still runs in this pass if its owner lives.
  const std::vector<ButtonAction> snapshot = actions_;
  for (const ButtonAction& action : snapshot) {
    if (action.keyed) {
      const Object* owner = FindObject(action.owner);
      // An owner can still be found while its destruction is under way, so both cases are skipped.
      if (!owner || owner->destroying()) continue;
    }
    if (action.run) action.run();
  }
}

void ButtonBase::OnCreate() {
  // Every release returns to this scale, so a scale given to the node later is lost at the next
  // press that shrinks it.
  originScale = node().localScale();
  if (!button) {
    if (auto* own = node().Get<ui::Button>()) button = *own;
  }
  if (ui::Button* engine = button.get()) {
    engine->onDown.Connect(this, &ButtonBase::OnPointerDown);
    engine->onUp.Connect(this, &ButtonBase::OnPointerUp);
    engine->onClick.Connect(this, &ButtonBase::OnPointerClick);
  }
}

void ButtonBase::OnDisable() {
  // Clearing the flag makes a later OnPointerUp return early, so a press cut off by disabling does
  // not click.
  if (pointerDown) {
    pointerDown = false;
    node().SetLocalScale(originScale);
  }
}

void ButtonBase::SetState(bool enable, bool isSetNoti) {
  if (enable == interactable) return;
  interactable = enable;
  if (Node* cover = disable.get()) cover->SetActive(!enable);
  if (isSetNoti)
    if (Node* badge = noti.get()) badge->SetActive(enable);
}

void ButtonBase::SetEnabled(bool enabled) {
  interactable = enabled;
  if (ui::Button* engine = button.get()) engine->interactable = enabled;
}

void ButtonBase::AddListener(ButtonAction action, bool resetAll) {
  // Adding a keyed action again moves it to the end of the run order. A plain function matches
  // nothing, so adding it twice runs it twice.
  if (resetAll)
    onClick.Clear();
  else
    onClick.Remove(action);
  onClick.Add(std::move(action));
}

void ButtonBase::AddListenerDisable(ButtonAction action, bool resetAll) {
  if (resetAll)
    onClickDisable.Clear();
  else
    onClickDisable.Remove(action);
  onClickDisable.Add(std::move(action));
}

void ButtonBase::SetNoti(bool on) {
  if (Node* badge = noti.get()) badge->SetActive(on);
}

bool ButtonBase::IsNoti() const {
  const Node* badge = noti.get();
  return badge && badge->activeSelf();
}

void ButtonBase::Click() {
  if (interactable)
    onClick.Invoke();
  else
    onClickDisable.Invoke();
}

void ButtonBase::OnPointerDown() {
  pointerDown = true;
  StopRoutine(press_);
  // A kit button already sinks and springs back in the game's look; the shrink would fight it.
  if (!node().Get<kit::PressFeedback>()) press_ = StartRoutine(Press());
}

void ButtonBase::OnPointerUp() {
  if (!pointerDown) return;
  // The engine button also ends the press when it is switched off or hidden under the finger: that lets
  // go without a click.
  const ui::Button* engine = button.get();
  // SetEnabled(false) also switches the engine button off, so a release runs neither list.
  // SetState(false) leaves the engine button alone, so the release reaches Click and runs
  // onClickDisable.
  if (!invokeOnce && engine && engine->IsInteractable()) Click();
  pointerDown = false;
  StopRoutine(press_);
  if (!node().Get<kit::PressFeedback>()) node().SetLocalScale(originScale);
}

void ButtonBase::OnPointerClick() {
  if (invokeOnce) Click();
}

Routine ButtonBase::Press() {
  float held = 0;
  while (true) {
    held += Time::Get().deltaTime;
    // Held for 0.05 of the 0.1 seconds, t is 0.5 and a scale of 1 shows as 0.975. The routine then
    // ends at the full shrink, which stays until release.
    const float t = std::min(held / ZoomOutTime, 1.0f);
    node().SetLocalScale(glm::mix(originScale, originScale * clickScale, t));
    if (held >= ZoomOutTime) co_return;
    co_await NextFrame{};
  }
}

void TwoStateImage::SetState(State state) {
  // A new image is already Normal, so setting Normal first shows nothing; SetSprites draws
  // whatever the state is.
  if (state == _state) return;
  _state = state;
  ShowState();
}

void TwoStateImage::SetSprites(std::string normal, std::string active) {
  _spriteNormal = std::move(normal);
  _spriteActive = std::move(active);
  ShowState();
}

}  // namespace lf
