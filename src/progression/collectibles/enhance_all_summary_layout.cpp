/*
 * Lays out the enhance-all summary and its rows. The popup's Build runs once per popup and binds
 * the list, the close button and the hint, while the row's Build runs for each result, before its
 * Init writes into the labels made here.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/enhance_all_summary.h"

namespace lf {

namespace {
constexpr glm::vec2 kListSize{760, 600};
constexpr glm::vec2 kRowSize{740, 120};
// Fills the row's height exactly with the padding of 8 above and below: 104 + 8 + 8 = 120.
constexpr float kIconSize = 104;
}  // namespace

// The parts take 104 + 180 + 80 + 180 = 544 across; three gaps of 24 and the side padding of 48
// bring that to 664 of the 740 available.
void EnhanceAllRow::Build(Node& root) {
  root.Add<ui::RectTransform>().sizeDelta = kRowSize;
  kit::Size(root, kRowSize);
  root.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Row(root, 24, {24, 24, 8, 8});
  _icon = kit::Picture(root, "icon", "icons/plus", {kIconSize, kIconSize});
  kit::Size(_icon->node(), {kIconSize, kIconSize});
  _prevLevelText = kit::Text(root, "txtPrevLevel", kit::Role::Value, "");
  kit::Size(_prevLevelText->node(), {180, 96});
  ui::Label& to = kit::Text(root, "to", kit::Role::Value, "➜");
  kit::Size(to.node(), {80, 96});
  _newLevelText = kit::Text(root, "txtNewLevel", kit::Role::Value, "");
  _newLevelText->color = kit::palette::kGain;
  kit::Size(_newLevelText->node(), {180, 96});
}

void EnhanceAllSummary::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().key = "text_EnhanceAll";
  Node& area = kit::Box(*dialog.content, "area", {0.5f, 0.5f}, {0, 0}, kListSize);
  kit::Size(area, kListSize);
  area.Add<ui::Image>().SetPicture("ui/well");
  kit::List list = kit::MakeList(area, "list", 8);
  _scrollRect = *list.view;
  _gridLayoutGroup = *list.content;
  ui::Label& tap = kit::Text(*dialog.content, "tapToClose", kit::Role::Label, "");
  tap.node().Add<ui::LocalizedLabel>().key = "text_TapCrossToClose";
  tap.color = kit::palette::kMuted;
  kit::Size(tap.node(), {760, 48});
  // More than a hint: closable() reads this node's active state, so hiding or showing it elsewhere
  // changes whether the popup counts as closable.
  _tapToClose = tap.node();
}

}  // namespace lf
