#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "quests/tutorial/tutorial_focus.h"

namespace lf {

void TutorialFocus::Build(Node& root) {
  auto* own = root.Get<ui::RectTransform>();
  (own ? *own : root.Add<ui::RectTransform>()).Stretch();
  Node& rim = root.AddChild("highlight");
  highlight = rim.Add<ui::RectTransform>();
  auto& image = rim.Add<ui::Image>();
  image.SetPicture("ui/spotlight-edge");
  // Every touch reaches the control under the rim.
  image.raycastTarget = false;
  rim.SetActive(false);
}

}  // namespace lf
