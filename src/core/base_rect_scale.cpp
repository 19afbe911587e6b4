/*
 * Fits pictures to the screen's shape, tells tablets from phones, turns nodes, and offers small
 * layout and visibility switches. The components share no state; each acts on its own node, and
 * the two device functions depend only on their arguments.
 */
#include "core/base_rect_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace lf {
namespace {
constexpr float kDesignScale = 1.5f;
}  // namespace

float ScreenRatioScale(glm::vec2 screenPixels, glm::vec2 referenceResolution) {
  // Compares height over width with the design's. For a 1080x1920 design, 1080x2400 gives r = 1.25
  // and a scale of 1.875; 1536x2048 gives r = 0.75, which is inverted to 1.333 and a scale of 2.
  const float r = (screenPixels.y / screenPixels.x) / (referenceResolution.y / referenceResolution.x);
  return kDesignScale * (r > 1 ? r : 1 / r);
}

void BaseRectScale::AdjustScale() {
  if (!node().Get<ui::RectTransform>()) return;
  const ui::Screen& screen = ui::Screen::Get();
  const float scale = ScreenRatioScale(screen.size * screen.pixelsPerUnit, referenceResolution);
  node().SetLocalScale({scale, scale, 1});
}

float BaseCanvasAdjuster::DeviceDiagonalSizeInInches(glm::vec2 screenPixels, float dotsPerInch) {
  const glm::vec2 inches = screenPixels / dotsPerInch;
  return std::sqrt(inches.x * inches.x + inches.y * inches.y);
}

BaseCanvasAdjuster::ENUM_Device_Type BaseCanvasAdjuster::GetDeviceType(glm::vec2 screenPixels,
                                                                       float dotsPerInch) {
  const int longSide = static_cast<int>(std::max(screenPixels.x, screenPixels.y));
  const int shortSide = std::max(1, static_cast<int>(std::min(screenPixels.x, screenPixels.y)));
  const bool large = DeviceDiagonalSizeInInches(screenPixels, dotsPerInch) > kTabletFromInches;
  // Integer division makes 1 mean any ratio below 2: 2048/1536 passes, 2400/1080 does not. The
  // short side is at least 1, so this never divides by zero.
  return large && longSide / shortSide == 1 ? ENUM_Device_Type::Tablet : ENUM_Device_Type::Phone;
}

void BaseRotate::FixedStep() {
  // The angle is kept here and not read back from the node, so each step replaces any other
  // rotation set on it.
  angle_ -= value * Time::Get().fixedDeltaTime;
  node().SetLocalEuler({0, 0, angle_});
}

void BaseRotate::OnDisable() {
  angle_ = 0;
  node().SetLocalEuler({0, 0, 0});
}

void BaseForceBuildLayout::OnEnable() {
  if (!rectTransform)
    if (auto* own = node().Get<ui::RectTransform>()) rectTransform = *own;
  if (auto* canvas = node().GetInParent<ui::Canvas>()) canvas->Layout();
}

void BaseSetActiveGameObject::SetActiveTrue() { node().SetActive(true); }
void BaseSetActiveGameObject::SetActiveFalse() { node().SetActive(false); }

}  // namespace lf
