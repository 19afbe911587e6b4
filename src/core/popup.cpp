/*
 * Runs a popup's life in tasks and tweens. Show and Close share one tween slot, animation_, and
 * each kills what runs there before starting its own, which also ends the other's wait. openings_
 * then tells an overtaken Close to stop before it hides anything. The close button and the root's
 * CanvasGroup are separate locks: the first wakes when an opening ends, the second shuts every
 * control while closing.
 */
#include "core/popup.h"

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace lf {
namespace {
constexpr float kTutPopSeconds = 0.3f;
constexpr float kTutOvershoot = 1.1f;
constexpr float kTutRiseShare = 0.7f;
}  // namespace

// btnClose is read after OnInit, so a button assigned there is wired too; a popup without one is
// left to wire its own closing.
void Popup::OnCreate() {
  Guarded("popup set-up", [&] { OnInit(); });
  if (ui::Button* close = btnClose.get()) {
    close->onClick.Connect(this, [this] { OnClosePopup(); });
    close->interactable = false;  // pressable once the first opening ends
  }
}

void Popup::SetClosePressable(bool pressable) {
  if (ui::Button* close = btnClose.get()) close->interactable = pressable && !holdClose_;
}

void Popup::HoldCloseButton(bool hold) {
  holdClose_ = hold;
  // Releasing the hold before the opening has ended wakes nothing here; the end of the opening
  // does it.
  if (!hold && opened_ && !closing_) SetClosePressable(true);
  if (hold) SetClosePressable(false);
}

void Popup::SetPressable(bool pressable) {
  // A group on the popup's root switches every control below it at once.
  auto* group = node().Get<ui::CanvasGroup>();
  if (!group) group = &node().Add<ui::CanvasGroup>();
  group->interactable = pressable;
}

Task Popup::Show() {
  Node* body = rootCanvas.get();
  if (!body) co_return;
  animation_.Kill();
  ++openings_;
  closing_ = false;
  opened_ = false;
  // Lifts the lock of a Close that this opening overtook, since that Close returns without
  // reaching Hide.
  SetPressable(true);
  body->SetLocalScale(glm::vec3(0.0f));
  OnBeforeShow();
  bool finished = false;
  animation_ = tween::Scale(*body, 1.0f, kAnimationSeconds).SetUnscaled().OnComplete([this, &finished] {
    finished = true;
    // Runs before the button wakes, so a hold placed in OnShowDone still keeps it off.
    OnShowDone();
    opened_ = true;
    SetClosePressable(true);
  });
  // Waits on a copy, because animation_ may hold another tween by the time this one is killed.
  const Tween running = animation_;
  co_await WaitUntil{[running, &finished] { return finished || !running.IsActive(); }};
}

void Popup::OnClosePopup() { StartTask(Close(nullptr, true)); }

void Popup::OnClosePopup(std::function<void()> then) { StartTask(Close(std::move(then), false)); }

Task Popup::Close(std::function<void()> then, bool plain) {
  const int opening = openings_;
  SetClosePressable(false);
  closing_ = true;
  SetPressable(false);
  animation_.Kill();
  Node* body = rootCanvas.get();
  if (body) {
    bool finished = false;
    animation_ = tween::Scale(*body, 0.0f, kAnimationSeconds).SetUnscaled().OnComplete([&finished] {
      finished = true;
    });
    const Tween running = animation_;
    co_await WaitUntil{[running, &finished] { return finished || !running.IsActive(); }};
  }
  // A close begun in opening 1 finds 2 here if Show ran meanwhile, and leaves the popup alone.
  if (opening != openings_) co_return;
  closing_ = false;
  if (plain) {
    Hide();
    if (ActionOnClose) {
      // Emptied before the call, so the action can set a new one for the next close.
      auto action = std::exchange(ActionOnClose, nullptr);
      action();
    }
  } else {
    if (then) then();
    Hide();
  }
}

void Popup::Hide() {
  if (Node* body = rootCanvas.get()) body->SetLocalScale(glm::vec3(1.0f));
  closing_ = false;
  SetPressable(true);
  node().SetActive(false);
}

Routine Popup::IE_ShowTut(std::vector<Ref<Node>> nodes) {
  if (nodes.empty()) co_return;
  SetClosePressable(false);
  // All go to zero first, so later nodes stay hidden while earlier ones pop.
  for (auto& ref : nodes)
    if (Node* n = ref.get()) n->SetLocalScale(glm::vec3(0.0f));
  const float rise = kTutPopSeconds * kTutRiseShare;
  const float settle = kTutPopSeconds - rise;
  for (auto& ref : nodes) {
    float t = 0;
    while (t < kTutPopSeconds) {
      Node* n = ref.get();
      if (!n) break;
      // At t = 0.105 the scale is 0.55, at 0.21 it peaks at 1.1, and at 0.255 it is back to 1.05.
      const float s = t < rise ? kTutOvershoot * (t / rise)
                               : kTutOvershoot + (1.0f - kTutOvershoot) * ((t - rise) / settle);
      n->SetLocalScale(glm::vec3(s));
      co_await NextFrame{};
      t += Time::Get().deltaTime;
    }
    if (Node* n = ref.get()) n->SetLocalScale(glm::vec3(1.0f));
  }
  SetClosePressable(true);
}

}  // namespace lf
