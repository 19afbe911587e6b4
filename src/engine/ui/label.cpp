#include "engine/ui/label.h"

#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace lf::ui {
namespace {
// Pixels per canvas unit that the text is laid out and drawn at: what the window gives, or what a run
// without a window pretends it gives, so that measuring, drawing and reporting a clip agree.
float DrawScale() { return Screen::Get().pixelsPerUnit > 0 ? Screen::Get().pixelsPerUnit : 1.0f; }
}  // namespace

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  dirty_ = true;
}

const render::TextLayout& Label::LayoutFor(glm::vec2 box, float scale) {
  if (dirty_ || box != laidBox_ || scale != laidScale_) {
    style.color = color;
    layout_ = render::Graphics::Get().text().Layout(text_, style, box, scale);
    laidBox_ = box;
    laidScale_ = scale;
    if (dirty_) measuredWidth_ = measuredHeightWidth_ = -1;
    dirty_ = false;
  }
  return layout_;
}

bool Label::clipped() { return LayoutFor(rectTransform().size(), DrawScale()).clipped; }

float Label::shownSize() { return LayoutFor(rectTransform().size(), DrawScale()).fontSize; }

void Label::ForgetStaleMeasures() {
  const float scale = DrawScale();
  if (dirty_ || scale != measuredScale_) measuredWidth_ = measuredHeightWidth_ = -1;
  measuredScale_ = scale;
}

// Measured at the scale the text is drawn at, so that the room a layout gives it is the room it takes.
float Label::PreferredWidth() {
  ForgetStaleMeasures();
  if (measuredWidth_ < 0)
    measuredWidth_ = render::Graphics::Get().text().Measure(text_, style, 0, measuredScale_).x;
  return measuredWidth_;
}

float Label::PreferredHeight(float width) {
  ForgetStaleMeasures();
  if (measuredHeightWidth_ != width) {
    measuredHeight_ =
        render::Graphics::Get().text().Measure(text_, style, style.wrap ? width : 0, measuredScale_).y;
    measuredHeightWidth_ = width;
  }
  return measuredHeight_;
}

void Label::Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) {
  if (text_.empty()) return;
  const float scale = DrawScale();
  const render::Rect rect = rectTransform().rect();
  const render::TextLayout& laid = LayoutFor(rect.Size(), scale);
  render::TextStyle drawn = style;
  drawn.color = color.WithAlpha(color.a * alpha);
  drawn.outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * alpha);
  drawn.shadowColor = style.shadowColor.WithAlpha(style.shadowColor.a * alpha);
  render::Graphics& graphics = context.graphics;
  graphics.text().Draw(laid, drawn, rect, toScreen, context.NextKey(), context.list, *graphics.device());
}

}  // namespace lf::ui
