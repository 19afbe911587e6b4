/*
 * Builds the node trees of the mastery sheet and its tooltip popup, and hands the parts that
 * change at run time to the members declared on those classes. The sheet is an information panel
 * with its buttons above a scrolling well that holds the tree. Each table row becomes one node
 * placed by its index, and links between nodes are made from the same positions. masteryData has
 * to be set before the sheet is built, because both the number of nodes and the links come from
 * it.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sheet_controller.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/mastery/sheet_mastery.h"
#include "progression/relics/relic_layout_parts.h"

namespace lf {

namespace {
constexpr float kWidth = 1032;
constexpr float kInfoHeight = 330;
constexpr float kIcon = 150;
constexpr float kNode = 116;
constexpr float kRowHeight = 200;
constexpr int kColumns = 4;
constexpr float kTreeWidth = 960;
// The tab row of the hero sheet lies over the sheet's foot.
constexpr float kTabRowHeight = 120;
constexpr glm::vec2 kButton{300, 116};

// The path of the tree: rows of four, each row going back the way the last came.
glm::vec2 CentreOf(int32_t id) {
  const int32_t row = id / kColumns;
  const int32_t column = row % 2 == 0 ? id % kColumns : kColumns - 1 - id % kColumns;
  const float cell = kTreeWidth / kColumns;
  return {(static_cast<float>(column) + 0.5f) * cell, (static_cast<float>(row) + 0.5f) * kRowHeight - 16};
}

// The item keeps a pointer to its table row, so the table must stay in place for as long as the
// node lives.
ItemMastery& BuildNode(Node& tree, const ItemMasteryData& row, int32_t id) {
  const glm::vec2 centre = CentreOf(id);
  // The box hangs from the tree's top left corner, so the downward y of CentreOf is negated. It is
  // 36 taller than the face to leave room for the amount below, and the face is pinned to its top,
  // which puts the face's centre, not the box's, on CentreOf.
  Node& root = kit::Box(tree, fmt::format("itemMasteries{}", id), {0, 1},
                        {centre.x - kNode / 2, -(centre.y - kNode / 2)}, {kNode, kNode + 36});
  auto& item = root.Add<ItemMastery>();
  item.itemMasteryDataSo = &row;
  item.slot = id;
  Node& face = kit::Box(root, "bgLevel", {0.5f, 1}, {0, 0}, {kNode, kNode});
  item.bgLevel = face.Add<ui::Image>();
  item.btnSearchSelected = face.Add<ui::Button>();
  item.icItem = kit::Picture(face, "icItem", "", {kNode - 28, kNode - 28});
  item.selected = kit::Picture(face, "selected", "frames/selected", {kNode * 1.16f, kNode * 1.16f}).node();
  item.selected->SetActive(false);
  ui::Label& amount = kit::Text(root, "txtAmount", kit::Role::Label, "");
  amount.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, -6}, {kNode + 40, 40});
  item.txtAmount = amount;
  return item;
}
}  // namespace

void PopupMasteryTooltip::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 860});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("tab_Mastery");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_MasteryTooltip");
}

void SheetMastery::Build(Node& root) {
  const kit::SheetFrame frame = relic_layout::TabFrame(*this, root, "tab_Mastery");
  Node& content = *frame.content;

  const relic_layout::InfoHead head =
      relic_layout::MakeInfoHead(content, "itemMasteryInfor", {kWidth, kInfoHeight}, kIcon);
  Node& info = *head.info;
  imageBg = *head.imageBg;
  imgIcon = *head.imgIcon;
  txtAmount = *head.txtAmount;
  const float left = head.textLeft;
  // Texts that depend on the selected node are made empty here, while fixed wording gets a
  // LocalizedLabel with its key.
  txtDesCurrent = kit::Text(info, "txtDesCurrent", kit::Role::Title, "", ui::Align::Left);
  txtDesCurrent->node().Get<ui::RectTransform>()->Place({0, 1}, {left, -20}, {520, 64});
  const relic_layout::NextLine next = relic_layout::MakeNextLine(info, {left, -100});
  desNext = *next.line;
  txtDesNext = *next.text;
  btnNoti = kit::IconButton(info, "btnNoti", "icons/hero-stats", kit::Tone::Neutral, 96);
  btnNoti->node().Get<ui::RectTransform>()->Place({1, 1}, {-20, -20}, {96, 96});

  Node& actions = kit::Box(info, "actions", {0.5f, 0}, {0, 20}, {kWidth - 48, kButton.y});
  kit::Row(actions, 24).align = ui::Align::Right;
  btnReset = ActionButton(actions, "btnReset", kit::Tone::Danger, "btn_Reset", kButton);
  // The upgrade button and the top level mark share this one slot, so the row keeps its layout
  // whichever of the two is shown.
  Node& slot = relic_layout::Block(actions, "upgradeSlot", kButton);
  btnUpgrade = relic_layout::CostButton(slot, "btnUpgrade", "btn_Upgrade", ItemType::CommonMasteryPoint,
                                        "icons/items/common-mastery-point", kButton);
  btnUpgrade->node().Get<ui::RectTransform>()->Stretch();
  btnUpgrade->noti = kit::Badge(btnUpgrade->node());
  Node& max = kit::Box(slot, "btnMaxLevel", {0.5f, 0.5f}, {0, 0}, kButton);
  max.Add<ui::Image>().SetPicture("ui/pill");
  ui::Label& top = kit::Text(max, "txtMax", kit::Role::Button);
  top.node().Add<ui::LocalizedLabel>().SetKey("btn_MaxLevel");
  top.node().Get<ui::RectTransform>()->Stretch();
  top.color = kit::palette::kLevel;
  btnMaxLevel = max;

  // The well leaves 120 free at the foot for the tab row and 346 at the head, which is the
  // information panel's 330 and a gap of 16.
  Node& well = kit::Fill(content, "well", 0, kTabRowHeight, 0, kInfoHeight + 16);
  well.Add<ui::Image>().SetPicture("ui/well");
  const kit::List list = kit::MakeList(well, "scroll", 0);
  const auto count = static_cast<int32_t>(masteryData->size());
  // Rounds up so that a part-filled last row still gets its height: 23 nodes give (23 + 3) / 4 = 6
  // rows, a tree 1200 high.
  const int32_t rows = (count + kColumns - 1) / kColumns;
  Node& tree = relic_layout::Block(*list.content, "tree", {kTreeWidth, rows * kRowHeight});
  // Collects the link pieces by the node they start from. They are made in a pass of their own, so
  // they come before the nodes among the tree's children.
  std::vector<std::vector<Ref<ui::Image>>> links(masteryData->size());
  for (int32_t id = 0; id < count; ++id) {
    for (const int32_t next : (*masteryData)[id].itemMasteryUnlock) {
      // An id outside the table has no node to lead to, so no link is drawn for it.
      if (next < 0 || next >= count) continue;
      for (ui::Image* piece :
           relic_layout::TreeLink(tree, fmt::format("shape{}_{}", id, next), CentreOf(id), CentreOf(next)))
        links[id].emplace_back(*piece);
    }
  }
  // Nodes are added in id order, which keeps an item's slot equal to its index in itemMasteries.
  // The item takes only the links that lead out of it, not those that lead to it.
  for (int32_t id = 0; id < count; ++id) {
    ItemMastery& item = BuildNode(tree, (*masteryData)[id], id);
    item.shape = links[id];
    itemMasteries.emplace_back(item);
  }
}

}  // namespace lf
