/*
 * Builds the announcement window: the framed relic icon over a halo, its name, its effect and an
 * OK button. The icon, name and effect are created empty and stored in the popup's fields for
 * SetUp to fill.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/relics/popup_unlock_new_relic.h"
#include "progression/relics/relic_layout_parts.h"

namespace lf {

namespace {
constexpr float kHaloSize = 380;
constexpr float kIconSize = 220;
}  // namespace

void PopupUnlockNewRelic::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 820});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_NewRelic");
  Node& stage = relic_layout::Block(*dialog.content, "stage", {760, kHaloSize});
  kit::Picture(stage, "halo", "ui/reveal-halo", {kHaloSize, kHaloSize});
  Node& frame = kit::Box(stage, "frame", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
  frame.Add<ui::Image>().SetPicture("frames/epic");
  icon = kit::Picture(frame, "icon", "", {kIconSize - 40, kIconSize - 40});
  txtName = kit::Text(*dialog.content, "txtName", kit::Role::Title);
  kit::Size(txtName->node(), {760, 64});
  txtName->color = kit::palette::kLevel;
  txtDes = kit::Paragraph(*dialog.content, "txtDes");
  // OK goes through the popup's own OnClosePopup, so confirming during the relic tutorial also
  // leads on to the equip step.
  kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "OK", {320, 120}).onClick.Connect(this, [this] {
    OnClosePopup();
  });
}

}  // namespace lf
