#include "quests/tutorial/tut_focus.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_manager.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/layout.h"

namespace lf {

namespace {

// The control's rectangle in the space of `space`'s rectangle, pivot-relative like a child's.
render::Rect RectIn(const ui::RectTransform& target, const ui::RectTransform& space) {
  const render::Rect canvas = target.CanvasRect();
  const render::Rect origin = space.CanvasRect();
  return {canvas.min - origin.min, canvas.max - origin.min};
}

void SetPlay() {
  if (auto* game = GameManager::Find()) game->gameState = GameState::Play;
}

}  // namespace

void TutFocus::StartShowTut(HandFocusDirection direction, std::function<void()> clickAction,
                            std::function<void()> animDone, ui::Button* button, ui::RectTransform* target) {
  if (!button && !target) throw std::invalid_argument("nothing to spotlight");
  ui::RectTransform* focused = button ? button->node().Get<ui::RectTransform>() : target;
  if (!focused) throw std::invalid_argument("the control has no rectangle");
  handFocus->SetHandFocus(direction);
  node().SetActive(true);
  Show();
  if (button) {
    focusButton_ = button;
    FocusOn(*focused, std::move(animDone));
    // Hidden before the action runs, so that an action that spotlights the next control keeps it.
    Setup([this, clickAction = std::move(clickAction)] {
      HideTut();
      if (clickAction) clickAction();
    });
  } else {
    FocusOn(*focused, std::move(animDone));
  }
}

void TutFocus::Show() {
  blockRaycast->SetActive(true);
  outline->node().SetActive(true);
}

void TutFocus::FocusOn(ui::RectTransform& target, std::function<void()> animDone) {
  if (currentRoutine_) StopRoutine(currentRoutine_);
  currentRoutine_ = StartRoutine(AnimateFocus(target, std::move(animDone)));
}

void TutFocus::Setup(std::function<void()> action) {
  ui::Button& button = *focusButton_;
  clickConnection_ = button.onClick.Connect(this, [this, action = std::move(action)] {
    if (focusButton_) focusButton_->onClick.Disconnect(clickConnection_);
    SetPlay();
    action();
  });
}

Routine TutFocus::AnimateFocus(Ref<ui::RectTransform> target, std::function<void()> animDone) {
  // Measured once it stands still: after this frame's layout, and after a sheet that carries it has risen.
  co_await EndOfFrame{};
  for (int frame = 0; target && frame < kSettleFrames; ++frame) {
    const render::Rect before = target->CanvasRect();
    co_await NextFrame{};
    co_await EndOfFrame{};
    if (!target) break;
    const render::Rect after = target->CanvasRect();
    if (before.min == after.min && before.max == after.max) break;
  }
  if (!target) {
    HideTut();
    if (onFailed) onFailed();
    co_return;
  }
  const render::Rect rect = RectIn(*target, *canvasRect);
  const glm::vec2 origin = canvasRect->CanvasRect().min;
  const glm::vec2 size = rect.Size();
  const glm::vec2 restSize = size * kRimSizeFactor;
  const glm::vec2 startSize = size * kStartSizeFactor;
  const glm::vec2 centre = rect.Centre();
  // The hole follows the soft rim, whose clear middle holds the control and whose rim fades into the dark.
  const auto placeRim = [&](glm::vec2 now) {
    // Pivoted on its middle, so that the pulse grows it evenly round the hole.
    outline->Place({0, 0}, centre, now);
    outline->pivot = {0.5f, 0.5f};
    mask->hole = {origin + centre - now * 0.5f + kSeamUnits, origin + centre + now * 0.5f - kSeamUnits};
  };
  unmasked->Place({0, 0}, rect.min, size);
  placeRim(startSize);
  handFocus->Place(centre, size);
  MoveButtonOutSafely(*target, unmasked->node());

  for (float t = 0; t < 1.0f;) {
    const float c = std::clamp(Evaluate(easeCurve, t), 0.0f, 1.0f);
    placeRim(startSize + (restSize - startSize) * c);
    t += Time::Get().deltaTime / animationDuration;
    co_await NextFrame{};
    if (!target) {
      // The control went while the rim closed in: nothing is left to tap.
      currentRoutine_ = {};
      HideTut();
      if (onFailed) onFailed();
      co_return;
    }
  }
  placeRim(restSize);
  blockRaycast->SetActive(false);
  StartDoScale();
  currentRoutine_ = {};
  if (animDone) {
    animDone();
    SetPlay();
  }
}

void TutFocus::StartDoScale() {
  // The rim's rest rectangle, from the hole that lies just inside it.
  const render::Rect rest{mask->hole.min - kSeamUnits, mask->hole.max + kSeamUnits};
  pulse_ = tween::Scale(outline->node(), kPulseScale, kPulseSeconds)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo)
               .OnUpdate([this, rest] {
                 // The hole breathes with the rim, so the rim's dark edge always meets the cover.
                 const glm::vec2 half = rest.Size() * 0.5f * outline->node().localScale().x;
                 mask->hole = {rest.Centre() - half + kSeamUnits, rest.Centre() + half - kSeamUnits};
               });
}

void TutFocus::MoveButtonOutSafely(ui::RectTransform& target, Node& newParent) {
  Node& node = target.node();
  Node* parent = node.parent();
  if (!parent || parent == &newParent) return;
  Place place{target,           *parent,          nullptr,      node.siblingIndex(),
              target.anchorMin, target.anchorMax, target.pivot, target.anchoredPosition,
              target.sizeDelta};
  // A layout group closes ranks when a child leaves; a stand-in of the same size keeps the others still.
  if (parent->Get<ui::LinearLayout>() || parent->Get<ui::GridLayout>()) {
    Node& standIn = parent->AddChild(node.name() + "_place");
    standIn.Add<ui::RectTransform>();
    auto& element = standIn.Add<ui::LayoutElement>();
    const glm::vec2 size = target.size();
    element.preferredWidth = element.minWidth = size.x;
    element.preferredHeight = element.minHeight = size.y;
    standIn.SetSiblingIndex(place.siblingIndex);
    place.standIn = standIn;
  }
  original_ = place;
  node.SetParent(&newParent, true);
  target.Place({0.5f, 0.5f}, {0, 0}, target.size());
}

void TutFocus::PutBack() {
  if (!original_) return;
  const Place place = *original_;
  original_.reset();
  if (place.standIn) place.standIn->Destroy();
  if (!place.target || !place.parent) return;
  ui::RectTransform& target = *place.target;
  target.node().SetParent(place.parent.get(), true);
  target.node().SetSiblingIndex(place.siblingIndex);
  target.anchorMin = place.anchorMin;
  target.anchorMax = place.anchorMax;
  target.pivot = place.pivot;
  target.anchoredPosition = place.anchoredPosition;
  target.sizeDelta = place.sizeDelta;
}

void TutFocus::Update() {
  if (!focusButton_ || focusButton_->node().activeSelf()) return;
  HideTut();
  if (onFailed) onFailed();
}

void TutFocus::HideTut() {
  if (focusButton_ && clickConnection_) focusButton_->onClick.Disconnect(clickConnection_);
  clickConnection_ = {};
  PutBack();
  pulse_.Kill();
  if (outline) outline->node().SetLocalScale({1, 1, 1});
  if (currentRoutine_) StopRoutine(currentRoutine_);
  node().SetActive(false);
  focusButton_ = nullptr;
}

}  // namespace lf
