/*
 * Builds the VIP details dialog: a description, one line for each bonus and a progress bar, whose
 * changing parts are kept for SetUp to fill.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "shop/blessings/popup_blessing_vip_infor.h"

namespace lf {

void PopupBlessingVipInfor::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 760});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  // The dialog's title doubles as the rank label, so it gets no localisation key; SetUp writes it.
  txtLevel = dialog.title;
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_VipDes");
  // Returns just the value label, since the name beside it is set by its key. The parts need 64 +
  // 300 + 200 plus two gaps of 16, 596 of the 640 width.
  const auto line = [&](const char* name, const char* icon, const char* key) -> ui::Label& {
    Node& row = dialog.content->AddChild(name);
    row.Add<ui::RectTransform>();
    kit::Row(row, 16).align = ui::Align::Centre;
    kit::Size(row, {640, 72});
    kit::Picture(row, "icon", icon, {64, 64});
    ui::Label& label = kit::Text(row, "name", kit::Role::Name, "", ui::Align::Left);
    label.node().Add<ui::LocalizedLabel>().SetKey(key);
    kit::Size(label.node(), {300, 64});
    ui::Label& value = kit::Text(row, "value", kit::Role::Value, "0%");
    kit::Size(value.node(), {200, 64});
    return value;
  };
  txtPercentOwnedAtk = line("attack", "icons/attack", "text_VipAttack");
  txtPercentOwnedHp = line("health", "icons/health", "text_VipHealth");
  const kit::Bar bar = kit::MakeBar(*dialog.content, "progress", "blue", {600, 48});
  kit::Size(*bar.root, {600, 48});
  imgLevelProgress = *bar.fill;
  txtLevelProgress = *bar.text;
}

}  // namespace lf
