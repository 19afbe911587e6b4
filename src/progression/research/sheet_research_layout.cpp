/*
 * Builds the nodes of the research sheet: an info panel at the top with texts, action buttons and
 * a timer plate, and below it a scrolling tree of research nodes joined by lines.
 * SheetResearch::Build lays out the frame and the panel, storing the parts in the sheet's fields,
 * then hands over to BuildTimer and BuildTree. The tree is worked out from the rows behind
 * sheet.tree, which must be set before Build runs because BuildTree dereferences it. Labels made
 * through Line start empty, to be filled when there is something to show.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/relics/relic_layout_parts.h"
#include "progression/research/research_rules.h"
#include "progression/research/sheet_research.h"

namespace lf {

namespace {
constexpr float kSheetTop = 1500;
constexpr float kWidth = 1032;
constexpr float kInfoHeight = 400;
constexpr float kIcon = 150;
constexpr float kNode = 104;
// A node's box is 104 + 36 = 140 high, so a row of 230 leaves 90 between the boxes of two rows for
// the links to run through.
constexpr float kRowHeight = 230;
constexpr float kTreeWidth = 990;
constexpr glm::vec2 kButton{300, 116};
// The timer plate's hourglass takes its left end.
constexpr float kPlateInset = 72;

ui::Label& Line(Node& parent, std::string name, kit::Role role, glm::vec2 at, glm::vec2 size) {
  ui::Label& label = kit::Text(parent, std::move(name), role, "", ui::Align::Left);
  label.node().Get<ui::RectTransform>()->Place({0, 1}, at, size);
  return label;
}

ItemResearch& BuildNode(Node& tree, const ItemResearchData& row, glm::vec2 centre) {
  // The centre is that of the square face, measured from the tree's top left with y growing
  // downwards, while the box is placed by its corner with y growing upwards. A centre of {495, 97}
  // gives the offset {443, -45}.
  Node& root = kit::Box(tree, fmt::format("itemResearches{}", static_cast<int32_t>(row.itemResearchType)),
                        {0, 1}, {centre.x - kNode / 2, -(centre.y - kNode / 2)}, {kNode, kNode + 36});
  auto& item = root.Add<ItemResearch>();
  // The node keeps the row's address, so the vector behind sheet.tree must outlive the nodes and
  // must not reallocate.
  item.itemResearchDataSo = &row;
  item.maxLevel = row.MaxLevel();
  Node& face = kit::Box(root, "bgLevel", {0.5f, 1}, {0, 0}, {kNode, kNode});
  item.bgLevel = face.Add<ui::Image>();
  item.btnSearchSelected = face.Add<ui::Button>();
  item.icItem = kit::Picture(face, "icItem", research_rules::IconOf(row.itemResearchType, false),
                             {kNode - 24, kNode - 24});
  // At 1.16 times the face, about 121 against 104, the frame sticks out some 8 units on each side
  // and stays visible around the picture.
  item.selected = kit::Picture(face, "selected", "frames/selected", {kNode * 1.16f, kNode * 1.16f}).node();
  item.selected->SetActive(false);
  Node& running = kit::Picture(face, "inProgress", "ui/hourglass", {44, 44}).node();
  running.Get<ui::RectTransform>()->Place({1, 1}, {8, 8}, {44, 44});
  item.inProgress = running;
  running.SetActive(false);
  ui::Label& amount = kit::Text(root, "txtAmount", kit::Role::Label, "");
  amount.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, -6}, {kNode + 40, 40});
  item.txtAmount = amount;
  return item;
}

void BuildTree(SheetResearch& sheet, Node& well) {
  const std::vector<ItemResearchData>& rows = *sheet.tree;
  const std::vector<research_rules::Place> places = research_rules::LayOut(rows);
  // Depth counts rows, so it is the highest row index plus one; an empty table leaves it at 0 and
  // the tree gets no height.
  int32_t depth = 0;
  for (const research_rules::Place& place : places) depth = std::max(depth, place.row + 1);
  const kit::List list = kit::MakeList(well, "scroll", 0);
  Node& tree = relic_layout::Block(*list.content, "tree", {kTreeWidth, depth * kRowHeight});
  // Turns a place into the centre of the node's face: across is a fraction of the width, row a
  // whole row index. Across 0.5 in row 0 gives {495, 97}. The 18 is half of the 36 strip below the
  // face, so face and strip together, from 45 to 185, sit in the middle of the 230 high row.
  const auto centre = [&places](std::size_t i) {
    return glm::vec2{places[i].across * kTreeWidth,
                     (static_cast<float>(places[i].row) + 0.5f) * kRowHeight - 18};
  };
  // Links first, so that the nodes lie over them: down from the parent, across, down to the child.
  std::vector<std::vector<Ref<ui::Image>>> links(rows.size());
  // The pieces of a link are filed under the parent's index, so a node ends up holding the lines
  // that lead down to the nodes requiring it, not those coming from its own requirements.
  for (std::size_t child = 0; child < rows.size(); ++child) {
    for (const ItemResearchType need : rows[child].itemResearchTypesNeedUnlock) {
      for (std::size_t parent = 0; parent < rows.size(); ++parent) {
        // Requirements name a type, not an index, so the parent is searched for by type. A
        // required type without a row matches nothing and draws no line.
        if (rows[parent].itemResearchType != need) continue;
        for (ui::Image* piece : relic_layout::TreeLink(tree, fmt::format("shape{}_{}", parent, child),
                                                       centre(parent), centre(child)))
          links[parent].emplace_back(*piece);
      }
    }
  }
  // Nodes are appended in row order, which keeps rows, places and links in step under the same
  // index i.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ItemResearch& item = BuildNode(tree, rows[i], centre(i));
    item.shape = links[i];
    sheet.itemResearches.emplace_back(item);
  }
}

void BuildTimer(SheetResearch& sheet, Node& info) {
  Node& panel = kit::Box(info, "timerProgressInfor", {0.5f, 0}, {0, 12}, {kWidth - 40, 140});
  panel.Add<ui::Image>().SetPicture("ui/timer-plate");
  auto& timer = panel.Add<TimerProgressInfor>();
  // Sheet and plate refer to each other: the plate gets the sheet here, and the sheet gets the
  // plate once its fields are filled.
  timer.sheetResearch = sheet;
  timer.txtName = Line(panel, "txtName", kit::Role::Label, {kPlateInset, -14}, {380, 44});
  timer.txtName->color = kit::palette::kMuted;
  timer.txtTimer = Line(panel, "txtTimer", kit::Role::Value, {kPlateInset, -64}, {380, 60});
  timer.txtTimer->color = kit::palette::kLevel;
  // Two buttons of 280 with a gap of 16 take 576 of the 600 width and are pushed to the right,
  // away from the texts.
  Node& buttons = kit::Box(panel, "buttons", {1, 0.5f}, {-16, 0}, {600, kButton.y});
  kit::Row(buttons, 16).align = ui::Align::Right;
  timer.btnSkip30Minutes = relic_layout::AdButton(buttons, "btnSkip30Minutes", "btn_Skip30",
                                                  AdLocation::SkipResearch, {280, kButton.y});
  timer.btnCompleteNow = relic_layout::CostButton(buttons, "btnCompleteNow", "btn_CompleteNow", ItemType::Gem,
                                                  "icons/gem", {280, kButton.y});
  sheet.timerProgressInfor = timer;
  // The plate starts hidden; whoever shows a running research has to activate it.
  panel.SetActive(false);
}

}  // namespace

void SheetResearch::Build(Node& root) {
  const kit::SheetFrame frame = kit::MakeSheetFrame(root, kSheetTop, 0);
  body = *frame.body->Get<ui::RectTransform>();
  frame.title->node().Add<ui::LocalizedLabel>().key = "title_Research";
  btnClose = *frame.close;
  Node& content = *frame.content;

  // The head supplies the background, icon and amount, and also textLeft, the left edge that the
  // texts below share so that they line up beside the icon.
  const relic_layout::InfoHead head =
      relic_layout::MakeInfoHead(content, "itemResearchPrefabInfor", {kWidth, kInfoHeight}, kIcon);
  Node& info = *head.info;
  imageBg = *head.imageBg;
  imgIcon = *head.imgIcon;
  txtAmount = *head.txtAmount;
  const float left = head.textLeft;
  txtName = Line(info, "txtName", kit::Role::Title, {left, -16}, {560, 60});
  txtDesCurrent = Line(info, "txtDesCurrent", kit::Role::Name, {left, -84}, {520, 48});
  const relic_layout::NextLine next = relic_layout::MakeNextLine(info, {left, -134});
  desNext = *next.line;
  txtDesNext = *next.text;
  Node& clock = kit::Box(info, "time", {0, 1}, {left, -190}, {400, 48});
  kit::Picture(clock, "hourglass", "ui/hourglass", {40, 40})
      .node()
      .Get<ui::RectTransform>()
      ->Place({0, 0.5f}, {0, 0}, {40, 40});
  txtTimer = kit::Text(clock, "txtTimer", kit::Role::Name, "", ui::Align::Left);
  txtTimer->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {52, 0}, {340, 48});

  // The upgrade button, the lock and the max level plate fill this same 300 by 116 area. Nothing
  // here hides any of them, so the code that shows an item must pick the one to leave active.
  Node& actions = kit::Box(info, "actions", {1, 1}, {-24, -150}, {kButton.x, kButton.y});
  btnUpgrade = relic_layout::CostButton(actions, "btnUpgrade", "btn_Upgrade", ItemType::MineCube,
                                        "icons/items/mine-cube", kButton);
  btnUpgrade->node().Get<ui::RectTransform>()->Stretch();
  Node& lock = kit::Box(actions, "btnLock", {0.5f, 0.5f}, {0, 0}, kButton);
  lock.Add<ui::Image>().SetPicture("ui/pill");
  ui::Label& locked = kit::Text(lock, "txtLock", kit::Role::Label, "");
  locked.node().Add<ui::LocalizedLabel>().SetKey("text_ResearchLocked");
  locked.node().Get<ui::RectTransform>()->Inset(12, 8, 12, 8);
  locked.style.wrap = true;
  locked.color = kit::palette::kMuted;
  btnLock = lock;
  Node& max = kit::Box(actions, "btnMaxLevel", {0.5f, 0.5f}, {0, 0}, kButton);
  max.Add<ui::Image>().SetPicture("ui/pill");
  ui::Label& top = kit::Text(max, "txtMax", kit::Role::Button);
  top.node().Add<ui::LocalizedLabel>().SetKey("btn_MaxLevel");
  top.node().Get<ui::RectTransform>()->Stretch();
  top.color = kit::palette::kLevel;
  btnMaxLevel = max;
  BuildTimer(*this, info);

  // The inset of 400 + 16 = 416 keeps the well clear of the info panel with a gap of 16; it
  // follows kInfoHeight if that changes.
  Node& well = kit::Fill(content, "well", 0, 0, 0, kInfoHeight + 16);
  well.Add<ui::Image>().SetPicture("ui/well");
  BuildTree(*this, well);
}

}  // namespace lf
