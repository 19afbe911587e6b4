/*
 * Shows a short-lived icon and amount that rises from a point on the canvas, fades and removes
 * itself. Spawn builds the nodes under the given layer and records the starting height; Update
 * then derives position and opacity from age_ alone and destroys the node at the end of its life.
 */
#include "mine/ores/amount_fly.h"

#include <algorithm>
#include <string>

#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace lf {
namespace {

constexpr glm::vec2 kSize{300, 130};
constexpr float kIconSize = 64;
constexpr float kFadeFrom = 0.6f;  // of the life, when the fade starts
constexpr float kEdge = 16;        // the screen's margin

}  // namespace

AmountFly& AmountFly::Spawn(Node& layer, glm::vec2 canvasPoint, std::string_view picture,
                            std::string_view amount) {
  Node& root = layer.AddChild("AmountFly");
  auto& rect = root.Add<ui::RectTransform>();
  const auto* parent = layer.Get<ui::RectTransform>();
  const glm::vec2 origin = parent ? parent->CanvasRect().min : glm::vec2(0);
  // Kept whole on the screen, also over the edge columns.
  const float width = parent ? parent->CanvasRect().Size().x : kSize.x;
  // Turns the canvas point into the layer's own coordinates and centres the box on it.
  glm::vec2 corner = canvasPoint - origin - kSize * 0.5f;
  // On a layer 1080 wide the corner stays between 16 and 1080 - 300 - 16 = 764. The inner max
  // keeps the upper limit from falling below the lower on a narrow layer, which std::clamp
  // requires.
  corner.x = std::clamp(corner.x, kEdge, std::max(kEdge, width - kSize.x - kEdge));
  rect.Place({0, 0}, corner, kSize);
  rect.pivot = {0, 0};
  auto& fly = root.Add<AmountFly>();
  ui::Image& image = kit::Picture(root, "icon", picture, {kIconSize, kIconSize});
  image.raycastTarget = false;
  image.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {20, 0}, {kIconSize, kIconSize});
  ui::Label& label = kit::Text(root, "txtAmount", kit::Role::Value, amount, ui::Align::Left);
  label.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {20 + kIconSize + 8, 0}, {200, kSize.y});
  fly.icon = image;
  fly.text = label;
  // Read after Place, so the rise starts from the final position.
  fly.startY_ = rect.anchoredPosition.y;
  return fly;
}

void AmountFly::Update() {
  age_ += Time::Get().deltaTime;
  if (age_ >= kSeconds) {
    node().Destroy();
    return;
  }
  const float t = age_ / kSeconds;
  // Eases out, fast at first and slowing towards the top: halfway through its life it has covered
  // 1 - 0.5 * 0.5 = 0.75 of kRise.
  if (auto* rect = node().Get<ui::RectTransform>())
    rect->anchoredPosition.y = startY_ + kRise * (1 - (1 - t) * (1 - t));
  // Opaque for the first 0.6 of the life, then linear down to 0: at t = 0.8 the alpha is 1 - 0.2 /
  // 0.4 = 0.5.
  const float alpha = t < kFadeFrom ? 1.0f : std::max(0.0f, 1 - (t - kFadeFrom) / (1 - kFadeFrom));
  if (ui::Image* shown = icon.get()) shown->color.a = alpha;
  if (ui::Label* shown = text.get()) shown->color.a = alpha;
}

}  // namespace lf
