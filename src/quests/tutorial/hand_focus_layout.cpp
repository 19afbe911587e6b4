/*
 * Makes the four hands in enum order, hidden and already tilted, so that index plus one is the
 * direction.
 */
#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"
#include "quests/tutorial/hand_focus.h"

namespace lf {

void HandFocus::Build(Node& root) {
  auto* own = root.Get<ui::RectTransform>();
  handFocusTransform = own ? *own : root.Add<ui::RectTransform>();
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    const auto direction = static_cast<HandFocusDirection>(i + 1);
    Node& node = root.AddChild("hand_" + std::string(ToString(direction)));
    // Centred and without size, so the position HandFocus::Place sets is an offset from the
    // control's centre.
    node.Add<ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    node.SetLocalEuler({0, 0, TiltOf(direction)});
    auto& figure = node.Add<CanvasFigure>();
    figure.SetRig("props/hand");
    hands[i] = figure;
    node.SetActive(false);
  }
}

}  // namespace lf
