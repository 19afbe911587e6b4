#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/graphics.h"
#include "engine/render/text_engine.h"

namespace lf::render {

// Text in the world at its node, such as the numbers that pop out of a fighter: set in a box of `box` SVG
// units centred on the node (so a size of 40 is as tall as 40 units of a picture), turned and scaled with
// the node, and drawn by the main camera in sorting layer, then order. It is set again only when its text,
// style or size on screen changes, at the resolution it is shown at.
class WorldText : public Drawable {
 public:
  TextStyle style{.align = TextAlign::Centre, .anchor = TextAnchor::Middle, .wrap = false};
  glm::vec2 box{400, 100};
  int sortingLayer = 0;
  int sortingOrder = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  void Draw(DrawContext& context) override;

 private:
  std::string text_;
  TextLayout layout_;
  TextStyle laidStyle_;
  glm::vec2 laidBox_{0, 0};
  float laidScale_ = 0;
  bool dirty_ = true;
};

}  // namespace lf::render
