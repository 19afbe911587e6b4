/*
 * Fits the canvas into a window and converts points between canvas units and pixels, flipping y
 * both ways.
 */
#include "engine/render/viewport.h"

#include <algorithm>
#include <cmath>

namespace lf::render {

Viewport Viewport::Fit(glm::ivec2 window) {
  // A 1920 by 1080 window allows 1080 * 1080 / 1920 = 607.5, rounded to 608, leaving 656 pixels on
  // the left.
  const int widest = static_cast<int>(std::lround(window.y * kCanvasWidth / kDesignHeight));
  const int width = std::clamp(window.x, 1, std::max(widest, 1));
  const int height = std::max(window.y, 1);
  return {{(window.x - width) / 2, 0}, {width, height}};
}

glm::mat3 Viewport::CanvasToScreen() const {
  const float scale = PixelsPerCanvasUnit();
  return {{scale, 0, 0}, {0, -scale, 0}, {0, static_cast<float>(size.y), 1}};
}

glm::vec2 Viewport::ScreenToCanvas(glm::vec2 pixel) const {
  const float scale = PixelsPerCanvasUnit();
  return {pixel.x / scale, (static_cast<float>(size.y) - pixel.y) / scale};
}

}  // namespace lf::render
