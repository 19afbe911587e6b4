/*
 * Builds the spotlight's nodes under `root` and fills the Refs that TutFocus animates. The order
 * of the children matters: the lifted control goes into "unmasked", above the rim, and the blocker
 * comes last so that it covers them all.
 */
#include "engine/scene/node.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/image.h"
#include "quests/tutorial/tut_focus.h"

namespace lf {

void TutFocus::Build(Node& root) {
  auto* own = root.Get<ui::RectTransform>();
  auto& rect = own ? *own : root.Add<ui::RectTransform>();
  rect.Stretch();
  // The rectangle against which AnimateFocus measures the control and places rim, hole and hand.
  canvasRect = rect;
  mask = root.Add<ui::HoleMask>();

  Node& rim = root.AddChild("outline");
  outline = rim.Add<ui::RectTransform>();
  auto& rimImage = rim.Add<ui::Image>();
  rimImage.SetPicture("ui/spotlight-edge");
  // Touches on the rim beside the control stop here; the control, drawn above it, takes its own.

  Node& hole = root.AddChild("unmasked");
  unmasked = hole.Add<ui::RectTransform>();

  Node& hand = root.AddChild("handFocus");
  hand.Add<ui::RectTransform>();
  auto& handFocusComponent = hand.Add<HandFocus>();
  handFocusComponent.Build(hand);
  handFocus = handFocusComponent;

  Node& blocker = root.AddChild("blockRaycast");
  blocker.Add<ui::RectTransform>().Stretch();
  auto& swallow = blocker.Add<ui::Image>();
  // Fully transparent: the image is there only to catch touches while the rim closes in. Show
  // switches it on and AnimateFocus switches it off at the end.
  swallow.color = render::Color{0, 0, 0, 0};
  blockRaycast = blocker;
  blocker.SetActive(false);
}

}  // namespace lf
