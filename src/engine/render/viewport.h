#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace lf::render {

// The upright game rectangle inside the window, in pixels. The screen is 1080 canvas units across
// whatever its width, so a taller window shows more canvas height, and a wider one shows the game
// upright in its middle. Worked out by the device at the start of every frame.
struct Viewport {
  static constexpr float kCanvasWidth = 1080;   // canvas units
  static constexpr float kDesignHeight = 1920;  // canvas units of the 9:16 design

  glm::ivec2 origin{0, 0};      // pixels from the window's top left
  glm::ivec2 size{1080, 1920};  // pixels

  // Fits the upright game into a window of `window` pixels.
  static Viewport Fit(glm::ivec2 window);

  float PixelsPerCanvasUnit() const { return static_cast<float>(size.x) / kCanvasWidth; }
  float CanvasHeight() const { return static_cast<float>(size.y) / PixelsPerCanvasUnit(); }

  // Canvas units (origin bottom left, y up) to viewport pixels (origin top left, y down).
  glm::mat3 CanvasToScreen() const;
  glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;
  // A point of the window (a pointer) in viewport pixels.
  glm::vec2 FromWindow(glm::vec2 windowPixel) const { return windowPixel - glm::vec2(origin); }

  bool operator==(const Viewport&) const = default;
};

}  // namespace lf::render
