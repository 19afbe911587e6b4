/*
 * Builds the message as two nested columns, a panel body around a plate, both fitted to their
 * content so that the box follows the length of the text.
 */
#include "core/kit/kit.h"
#include "core/message_popup.h"
#include "engine/ui/layout.h"

namespace lf {
namespace {
constexpr float kWidth = 840;
}  // namespace

void MessagePopup::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  Node& body = kit::Box(root, "body", {0.5f, 0.5f}, {0, 120}, {kWidth, 200});
  body.Add<ui::SizeFitter>();
  body.Add<ui::Image>().SetPicture("ui/panel");
  kit::Column(body, 0, {40, 40, 36, 36});
  rootCanvas = body;

  Node& plate = body.AddChild("plate");
  plate.Add<ui::RectTransform>();
  plate.Add<ui::SizeFitter>();
  kit::Column(plate, 0, {32, 32, 24, 24});
  ui::Image& cream = kit::Panel(plate, "_image", "ui/tooltip");
  // Kept out of the column, the picture takes no row of its own beside the text.
  cream.node().Add<ui::LayoutElement>().ignoreLayout = true;
  _image = cream;
  _text = kit::Paragraph(plate, "_text");
}

}  // namespace lf
