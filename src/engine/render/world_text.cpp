#include "engine/render/world_text.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/ortho_camera.h"
#include "engine/scene/node.h"

namespace lf::render {
namespace {

// Screens show text in steps of this much scale, so a slow zoom does not set it again every frame.
constexpr float kScaleStep = 1.0f / 16;

}  // namespace

void WorldText::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void WorldText::Draw(DrawContext& context) {
  if (text_.empty()) return;
  // From the text's own units (SVG units, y up) to viewport pixels.
  const glm::mat3 art{{kWorldUnitsPerSvgUnit, 0, 0}, {0, kWorldUnitsPerSvgUnit, 0}, {0, 0, 1}};
  const glm::mat3 toScreen = context.worldToScreen * Flatten(node().worldMatrix()) * art;
  const float shown = glm::length(glm::vec2(toScreen[1]));
  if (shown <= 0) return;
  const float scale = std::max(kScaleStep, std::round(shown / kScaleStep) * kScaleStep);
  if (dirty_ || scale != laidScale_ || box != laidBox_ || style != laidStyle_) {
    layout_ = context.text.Layout(text_, style, box, scale);
    laidScale_ = scale;
    laidBox_ = box;
    laidStyle_ = style;
    dirty_ = false;
  }
  const Rect rect{-box * 0.5f, box * 0.5f};
  context.text.Draw(layout_, style, rect, toScreen, Key(sortingLayer, sortingOrder), context.world,
                    context.device);
}

}  // namespace lf::render
