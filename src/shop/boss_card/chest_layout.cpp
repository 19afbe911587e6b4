/*
 * Builds the two pieces the boss card popups share, a full-screen body that closes on a tap and a
 * chest figure.
 */
#include "shop/boss_card/chest_layout.h"

#include "core/kit/kit.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lf::boss_card {
namespace {
constexpr glm::vec2 kChestSize{520, 520};
}  // namespace

Node& MakeTapAnywhereBody(Popup& popup, Node& root, std::optional<glm::vec4> closeArea) {
  root.Add<ui::RectTransform>().Stretch();
  kit::Backdrop(root);
  Node& body = kit::Fill(root, "body");
  popup.rootCanvas = body;
  // The close button is the body's first child, so whatever a popup adds later lies over it and
  // can take taps first.
  Node& close = closeArea ? kit::Box(body, "btnClose", {0.5f, 0.5f}, {closeArea->x, closeArea->y},
                                     {closeArea->z, closeArea->w})
                          : kit::Fill(body, "btnClose");
  // Fully transparent, the image is there to give the button an area to hit.
  close.Add<ui::Image>().color = {0, 0, 0, 0};
  popup.btnClose = close.Add<ui::Button>();
  return body;
}

AnimHelperUi& MakeChest(Node& body, glm::vec2 position) {
  Node& chest = kit::Box(body, "chest", {0.5f, 0.5f}, position, kChestSize);
  auto& figure = chest.Add<CanvasFigure>();
  figure.SetRig("props/chest", "a");
  // Taps on the chest pass through to the close button behind it.
  figure.raycastTarget = false;
  auto& helper = chest.Add<AnimHelperUi>();
  helper.skeletonAnimation = figure;
  return helper;
}

}  // namespace lf::boss_card
