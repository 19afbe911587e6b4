#pragma once

#include <array>
#include <cstdint>

#include "core/numbers/named_enum.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace lf {

class CanvasFigure;

// Where the pointing hand's finger points, seen from the control: left_down means the hand sits up and to
// the right and points down towards the left.
LF_NAMED_ENUM(HandFocusDirection, int32_t, (none, 0), (left_down, 1), (right_down, 2), (left_up, 3),
              (right_up, 4))

// The pointing hand of a spotlight or a stat tutorial: four tapping hands, one per direction, laid over
// `handFocusTransform`, the rectangle of the control pointed at. At most one shows. Interface units.
class HandFocus : public Behaviour {
 public:
  // The tilt of a hand from straight down, in degrees, and how far into the control the finger reaches.
  static constexpr float kTiltDegrees = 35.0f;
  static constexpr float kFingerInsetShare = 0.2f;

  // In the order left_down, right_down, left_up, right_up.
  std::array<Ref<CanvasFigure>, 4> hands;
  Ref<ui::RectTransform> handFocusTransform;
  // A hand of its own control, not of a spotlight: it steps aside while a spotlight shows, so the player
  // never sees two hands at once, and comes back when the spotlight goes.
  bool yieldsToSpotlight = false;

  ui::RectTransform& HandFocusTransform() const { return *handFocusTransform; }
  // Shows the hand of `direction` and hides the others; none hides them all.
  void SetHandFocus(HandFocusDirection direction);
  // Starts or stops the tapping; a stopped hand rests in its place.
  void SetActiveAnim(bool isActive);
  // Places the pointing rectangle on a control's rectangle, in the parent's units, and the finger in it.
  void Place(glm::vec2 centre, glm::vec2 size);

  // The hand's tilt for a direction, in degrees counter-clockwise: the hand lies opposite where it points.
  static float TiltOf(HandFocusDirection direction);

  void Build(Node& root);
  void Update() override;

 private:
  HandFocusDirection direction_ = HandFocusDirection::none;
  bool aside_ = false;
};

}  // namespace lf
