#pragma once

#include <string>
#include <string_view>

#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"

namespace lf::ui {

// A picture over the node's rectangle: whole, nine-sliced (when the picture has insets) or partly filled
// (bars, cooldowns). Without a picture it is a plain colour, which also serves as an invisible touch area.
class Image : public Graphic {
 public:
  enum class Kind { Simple, Sliced, Filled };
  Kind kind = Kind::Simple;
  render::Fill fill;
  bool preserveAspect = false;
  bool flipX = false;
  bool additive = false;
  // Borders of a nine-slice drawn this many times their size (a small button from a large picture).
  float sliceScale = 1.0f;

  // By name below art/ ("ui/panel"); empty for none. Sliced when the picture has nine-slice insets.
  void SetPicture(std::string_view name);
  void SetPicture(render::PictureId picture);
  render::PictureId picture() const { return picture_; }
  const std::string& pictureName() const { return name_; }
  void SetFillAmount(float amount) { fill.amount = amount; }
  // Sizes the rectangle to the picture's own size.
  void SetNativeSize();

  void Paint(PaintContext& context, const glm::mat3& toScreen, float alpha) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  render::PictureId picture_;
  std::string name_;
};

}  // namespace lf::ui
