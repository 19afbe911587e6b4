#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_engine.h"
#include "engine/ui/canvas.h"

namespace lf::ui {

// Text over the node's rectangle: shaped, wrapped, aligned, optionally shrunk to fit, with outline,
// shadow and colour tags. Lays itself out again only when its text, style or rectangle changed; glyphs
// are worked out only for drawing.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  void SetText(std::string_view text);
  const std::string& text() const { return text_; }
  // The style; call Restyle after changing it in place.
  render::TextStyle style;
  void Restyle() { dirty_ = true; }

  // True when the text did not fit its rectangle at the last layout.
  bool clipped();
  // The font size it was set at, after shrinking.
  float shownSize();

  void Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  const render::TextLayout& LayoutFor(glm::vec2 box, float scale);
  void ForgetStaleMeasures();

  std::string text_;
  bool dirty_ = true;
  glm::vec2 laidBox_{-1, -1};
  float laidScale_ = 0;
  render::TextLayout layout_;
  // Measurements at the scale the label is drawn at, kept while the text, style and scale stay.
  float measuredScale_ = 0;
  float measuredWidth_ = -1;
  float measuredHeightWidth_ = -1;
  float measuredHeight_ = 0;
};

}  // namespace lf::ui
