/*
 * Builds the loading cover under one canvas group, so that a single alpha fades the coloured panel
 * and the picture together.
 */
#include "core/kit/kit.h"
#include "core/shell/loading_scene_controller.h"

namespace lf {

void LoadingSceneController::Build(Node& root) {
  root.Add<ui::RectTransform>();
  auto& canvas = root.Add<ui::Canvas>();
  canvas.sortingOrder = 1000;  // over everything, popups included
  _canvasGroup = root.Add<ui::CanvasGroup>();
  ui::Image& cover = kit::Panel(root, "cover", "");
  cover.color = kit::Color{0.106f, 0.094f, 0.282f, 1};
  ui::Image& logo = kit::Picture(root, "logo", "splash/splash", {1080, 1920});
  logo.node().Get<ui::RectTransform>()->Stretch();
  // The picture takes the root's shape and not its own 1080 by 1920 ratio, so it leaves no bars.
  logo.preserveAspect = false;
  _logo = logo.node();
}

}  // namespace lf
