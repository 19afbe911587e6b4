/*
 * Lays out the milestone announcement from top to bottom as banner, level and name line, then a
 * row with the stat icon and bonus text, and binds the refs that SetUp fills later.
 */
#include "core/kit/dialog.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/hero_layout_parts.h"
#include "progression/heroes/popup_unlock_hero_stats.h"

namespace lf {

void PopupUnlockHeroStats::Build(Node& root) {
  constexpr glm::vec2 kBlock{360, 340};
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 820});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_Milestone");
  // The scale is the block's height over the banner's own height, so the figure fits the 340-high
  // block.
  ic = hero_layout::Banner(*dialog.content, "ic", kBlock, kBlock.y / hero_layout::kBannerHeight, false);
  ui::Label& title = kit::Text(*dialog.content, "txtLvAndNameHero", kit::Role::Name, "");
  kit::Size(title.node(), {720, 56});
  title.color = kit::palette::kLevel;
  txtLvAndNameHero = title;
  Node& row = hero_layout::Row(*dialog.content, "stat", 96, 16);
  ui::Image& icon = kit::Picture(row, "icStats", "icons/attack", {88, 88});
  kit::Size(icon.node(), {88, 88});
  icStats = icon;
  ui::Label& value = kit::Text(row, "desValue", kit::Role::Name, "", ui::Align::Left);
  kit::Size(value.node(), {560, 64});
  desValue = value;
  ui::Button& ok = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "", {320, 120});
  kit::ButtonLabel(ok).node().Add<ui::LocalizedLabel>().SetKey("btn_Ok");
  // OnInit is empty in this class, so the OK button has to be connected here.
  ok.onClick.Connect(this, [this] { OnClosePopup(); });
}

}  // namespace lf
