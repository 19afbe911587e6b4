/*
 * Resolves a picture by name or id and draws it over the node's rectangle. `Paint` first fits the
 * rectangle to the picture's proportions, then adds the mirror and the border scale to the
 * transform, and finally draws by `kind`. The preferred sizes feed the layout step.
 */
#include "engine/ui/image.h"

#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace lf::ui {

void Image::SetPicture(std::string_view name) {
  name_ = name;
  picture_ = name.empty() ? render::PictureId{} : render::Graphics::Get().pictures().Find(name);
  // Only Simple is switched, so a Filled image keeps its kind even if the picture has insets. The
  // overload taking an id leaves `kind` alone.
  if (picture_ && kind == Kind::Simple && render::Graphics::Get().pictures().Info(picture_).sliced)
    kind = Kind::Sliced;
}

void Image::SetPicture(render::PictureId picture) {
  picture_ = picture;
  name_ = picture ? render::Graphics::Get().pictures().Name(picture) : std::string();
}

void Image::SetNativeSize() {
  if (!picture_) return;
  rectTransform().sizeDelta = render::Graphics::Get().pictures().Info(picture_).size;
}

float Image::PreferredWidth() {
  // Sliced and filled pictures stretch to any size, so they report 0 and layout falls back to the
  // rectangle's own width.
  return picture_ && kind == Kind::Simple ? render::Graphics::Get().pictures().Info(picture_).size.x : 0.0f;
}

float Image::PreferredHeight(float width) {
  if (!picture_ || kind != Kind::Simple) return 0.0f;
  const glm::vec2 size = render::Graphics::Get().pictures().Info(picture_).size;
  // A 200 by 100 picture at width 300 asks for 150; without `preserveAspect` it asks for its own
  // 100.
  return preserveAspect && size.x > 0 ? width * size.y / size.x : size.y;
}

void Image::Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) {
  render::Rect rect = rectTransform().rect();
  const render::Tint tint{color.WithAlpha(color.a * alpha), additive};
  // Leaves before taking a sort key. The hit test doesn't look at alpha, so an invisible image can
  // still receive touches.
  if (tint.color.a <= 0.0f) return;
  render::Graphics& graphics = context.graphics;
  render::Painter painter(context.list, graphics.pictures(), *graphics.device());
  if (!picture_) {
    painter.Solid(rect, toScreen, context.NextKey(), tint.color);
    return;
  }
  const glm::vec2 size = graphics.pictures().Info(picture_).size;
  if (preserveAspect && size.x > 0 && size.y > 0) {
    const glm::vec2 box = rect.Size();
    // The tighter side decides: 200 by 100 in a 300 square gives k = 1.5, shown as 300 by 150
    // about the centre.
    const float k = std::min(box.x / size.x, box.y / size.y);
    const glm::vec2 shown = size * k;
    const glm::vec2 centre = rect.Centre();
    rect = render::Rect{centre - shown * 0.5f, centre + shown * 0.5f};
  }
  glm::mat3 transform = toScreen;
  if (flipX) {
    const float cx = rect.Centre().x;
    // Maps x to 2 * cx - x, so a rectangle from 10 to 30 mirrors onto itself.
    transform = toScreen * glm::mat3(-1, 0, 0, 0, 1, 0, 2 * cx, 0, 1);
  }
  if (sliceScale != 1.0f && kind != Kind::Simple) {
    // Borders scale with the shape: draw a rect `1/sliceScale` as large, scaled up about its centre.
    const glm::vec2 centre = rect.Centre();
    // At `sliceScale` 0.5 a 100 wide shape is built 200 wide and drawn at half size: the same
    // outline with borders half as thick.
    const glm::vec2 half = rect.Size() * (0.5f / sliceScale);
    const float s = sliceScale;
    // The translation centre * (1 - s) keeps the centre fixed under the scale.
    transform = transform * glm::mat3(s, 0, 0, 0, s, 0, centre.x * (1 - s), centre.y * (1 - s), 1);
    rect = render::Rect{centre - half, centre + half};
  }
  switch (kind) {
    case Kind::Simple:
      painter.Stretched(picture_, rect, transform, context.NextKey(), tint);
      break;
    case Kind::Sliced:
      painter.Sliced(picture_, rect, transform, context.NextKey(), tint);
      break;
    case Kind::Filled:
      painter.Filled(picture_, rect, fill, graphics.pictures().Info(picture_).sliced, transform,
                     context.NextKey(), tint);
      break;
  }
}

}  // namespace lf::ui
