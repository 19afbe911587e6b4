/*
 * Shows one of four hands over a control, tilts and places it, and lets it step aside for a
 * spotlight. The last direction asked for is kept even while the hand is aside, so Update can
 * bring it back when the spotlight goes.
 */
#include "quests/tutorial/hand_focus.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
constexpr const char* kTapClip = "tap";

// Directions 1 to 4 become indices 0 to 3; none would give -1, so callers rule it out first.
int HandIndex(HandFocusDirection direction) { return static_cast<int>(direction) - 1; }
}  // namespace

// Turns count from a finger pointing up: left_down is 180 - 35 = 145 degrees, which swings it over
// the left side to point down and left.
float HandFocus::TiltOf(HandFocusDirection direction) {
  switch (direction) {
    // The hand's picture points up, its finger on the figure's origin and its wrist below.
    case HandFocusDirection::left_down:
      return 180.0f - kTiltDegrees;
    case HandFocusDirection::right_down:
      return kTiltDegrees - 180.0f;
    case HandFocusDirection::left_up:
      return kTiltDegrees;
    case HandFocusDirection::right_up:
      return -kTiltDegrees;
    case HandFocusDirection::none:
      break;
  }
  return 0.0f;
}

void HandFocus::SetHandFocus(HandFocusDirection direction) {
  direction_ = direction;
  for (const auto& hand : hands) hand->node().SetActive(false);
  if (direction == HandFocusDirection::none || aside_) return;
  CanvasFigure& hand = *hands[HandIndex(direction)];
  hand.node().SetActive(true);
  hand.State().SetClip(0, kTapClip, true);
}

void HandFocus::Update() {
  if (!yieldsToSpotlight) return;
  const TutDataManager* tutorials = TutDataManager::Find();
  const bool aside = tutorials && tutorials->IsShowShowTutFocus();
  if (aside == aside_) return;
  aside_ = aside;
  // Runs after aside_ changes, because SetHandFocus reads it to hide or show the hand.
  SetHandFocus(direction_);
}

void HandFocus::SetActiveAnim(bool isActive) {
  for (const auto& hand : hands) {
    if (isActive && hand->node().activeSelf()) {
      hand->State().SetClip(0, kTapClip, true);
    } else if (!isActive) {
      hand->State().ClearAll();
    }
  }
}

void HandFocus::Place(glm::vec2 centre, glm::vec2 size) {
  handFocusTransform->Place({0, 0}, centre - size * 0.5f, size);
  // The finger rests a little inside the control, towards the hand, so the label stays readable.
  const float reach = std::min(size.x, size.y) * kFingerInsetShare;
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    const float radians = glm::radians(TiltOf(static_cast<HandFocusDirection>(i + 1)));
    // This is the way from finger to wrist. For left_down it is about (0.57, 0.82), up and right;
    // a 200 by 100 control has a reach of 20, so the finger moves about (11, 16) from the centre.
    const glm::vec2 towardsHand{std::sin(radians), -std::cos(radians)};
    hands[i]->node().Get<ui::RectTransform>()->anchoredPosition = towardsHand * reach;
  }
}

}  // namespace lf
