/*
 * Builds the pieces that the relic screens are put together from: tab frame, tiles, tree links,
 * information panels and priced or advertisement buttons. Each builder adds nodes under the given
 * parent and returns references or pointers to the parts that its caller fills or wires. The nodes
 * belong to the scene tree, so those pointers hold only as long as the nodes do. Fixed words get a
 * localization key here; changing texts start empty.
 */
#include "progression/relics/relic_layout_parts.h"

#include <cctype>

#include "core/sheet_controller.h"
#include "engine/ui/localized_label.h"

namespace lf::relic_layout {

namespace {
constexpr float kAdMarkWidth = 132;  // past the mark, which ends 128 in
// A hero tab stands on the tab bar as the hero sheet's other tabs do.
constexpr float kTabSheetTop = 1500;
constexpr float kLinkWidth = 8;

// Draws one straight piece as a plain image. The larger of length and kLinkWidth is taken on each
// axis, so a vertical run from (100, 50) to (100, 150) becomes 8 by 100, moved left by 4 to centre
// it on the line. The y is negated because the tree counts downwards and the canvas upwards.
// Pieces ignore touches, so they can't take a tap meant for a tree node.
ui::Image& Segment(Node& tree, std::string name, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 low = glm::min(from, to);
  const glm::vec2 size = glm::max(glm::abs(to - from), glm::vec2(kLinkWidth));
  Node& node =
      kit::Box(tree, std::move(name), {0, 1}, {low.x - kLinkWidth / 2, -low.y + kLinkWidth / 2}, size);
  auto& image = node.Add<ui::Image>();
  image.raycastTarget = false;
  return image;
}
}  // namespace

std::vector<ui::Image*> TreeLink(Node& tree, const std::string& name, glm::vec2 from, glm::vec2 to) {
  // The crossing lies halfway between the two nodes: from y 50 to y 250 it runs at 150. Nodes
  // straight above each other still get three pieces, the middle one being an 8 by 8 square.
  const float middle = (from.y + to.y) / 2;
  return {&Segment(tree, name + "a", from, {from.x, middle}),
          &Segment(tree, name + "b", {from.x, middle}, {to.x, middle}),
          &Segment(tree, name + "c", {to.x, middle}, to)};
}

kit::SheetFrame TabFrame(Sheet& sheet, Node& root, std::string_view titleKey) {
  const kit::SheetFrame frame = kit::MakeSheetFrame(root, kTabSheetTop, 0);
  sheet.body = *frame.body->Get<ui::RectTransform>();
  frame.title->node().Add<ui::LocalizedLabel>().SetKey(titleKey);
  // Pressing the attack button runs its usual way back to the battle; closing the sheet directly
  // is the fallback when there is no sheet controller or attack button. The handler keeps a
  // reference to the sheet and is connected with the sheet as its owner.
  frame.close->onClick.Connect(&sheet, [&sheet] {
    if (SheetController* sheets = SheetController::Instance(); sheets && sheets->AttackButton()) {
      sheets->AttackButton()->OnClick();
    } else {
      sheet.Close();
    }
  });
  return frame;
}

Node& Block(Node& parent, std::string name, glm::vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ui::RectTransform>();
  kit::Size(node, size);
  return node;
}

InfoHead MakeInfoHead(Node& content, std::string name, glm::vec2 size, float iconSize) {
  constexpr float kInset = 24;
  Node& info = kit::Box(content, std::move(name), {0.5f, 1}, {0, 0}, size);
  info.Add<ui::Image>().SetPicture("ui/panel-dim");
  Node& face = kit::Box(info, "imageBg", {0, 1}, {kInset, -20}, {iconSize, iconSize});
  ui::Image& back = face.Add<ui::Image>();
  ui::Image& icon = kit::Picture(face, "imgIcon", "", {iconSize - 30, iconSize - 30});
  ui::Label& amount = kit::Text(info, "txtAmount", kit::Role::Name, "");
  amount.node().Get<ui::RectTransform>()->Place({0, 1}, {kInset, -iconSize - kInset}, {iconSize, 44});
  amount.color = kit::palette::kLevel;
  return {&info, &back, &icon, &amount, iconSize + 52};
}

// The localized word takes the first 120 of the line and the bonus begins 4 after it. The bonus
// stays empty until the caller writes it.
NextLine MakeNextLine(Node& info, glm::vec2 at) {
  constexpr glm::vec2 kLine{520, 48};
  constexpr float kWordWidth = 120;
  Node& next = kit::Box(info, "desNext", {0, 1}, at, kLine);
  ui::Label& word = kit::Text(next, "arrow", kit::Role::Name, "", ui::Align::Left);
  word.node().Add<ui::LocalizedLabel>().SetKey("text_Next");
  word.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {0, 0}, {kWordWidth, kLine.y});
  word.color = kit::palette::kMuted;
  ui::Label& bonus = kit::Text(next, "txtDesNext", kit::Role::Name, "", ui::Align::Left);
  bonus.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {kWordWidth + 4, 0},
                                               {kLine.x - kWordWidth, kLine.y});
  bonus.color = kit::palette::kGain;
  return {&next, &bonus};
}

// The file name is the enum's name in lower case, so renaming a RelicType value also means
// renaming its picture. The cast to unsigned char is needed because std::tolower is undefined for
// negative values.
std::string TypePicture(RelicType type) {
  std::string name(ToString(type));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "icons/relics/" + name;
}

// The cover doesn't take touches, so a tile still reacts to a tap while its relic is not found.
// The arrow sits in the bottom right corner and starts hidden; whoever owns the tile turns it on.
Tile MakeTile(Node& parent, std::string name, float size) {
  Tile parts{};
  parts.tile = kit::MakeItemTile(parent, std::move(name), size, false);
  parts.cover = kit::MakeLockCover(*parts.tile.frame->node().parent()).root;
  parts.cover->Get<ui::Image>()->raycastTarget = false;
  ui::Image& up = kit::Picture(parts.tile.frame->node(), "arrow", "icons/upgrade", {kArrowSize, kArrowSize});
  up.node().Get<ui::RectTransform>()->Place({1, 0}, {-12, 12}, {kArrowSize, kArrowSize});
  parts.arrow = &up.node();
  parts.arrow->SetActive(false);
  return parts;
}

ButtonBaseItemValue& StoneButton(Node& parent, std::string name, std::string_view key, glm::vec2 size) {
  return CostButton(parent, std::move(name), key, ItemType::RelicStone, "icons/items/relic-stone", size);
}

// The kit button is made with an empty title because the LocalizedLabel supplies it.
// ButtonBaseItemValue then gets the item, price text and icon, but no price: the caller sets the
// amount.
ButtonBaseItemValue& CostButton(Node& parent, std::string name, std::string_view key, ItemType item,
                                std::string_view icon, glm::vec2 size) {
  const kit::CostButton cost =
      kit::MakeCostButton(parent, std::move(name), kit::Tone::Confirm, "", icon, size);
  cost.title->node().Add<ui::LocalizedLabel>().SetKey(key);
  auto& price = cost.button->node().Add<ButtonBaseItemValue>();
  price.itemType = item;
  price.txtValue = *cost.price;
  price.icValue = *cost.icon;
  price.toneFollowsWallet = true;
  return price;
}

ButtonAdsBase& AdButton(Node& parent, std::string name, std::string_view key, AdLocation location,
                        glm::vec2 size) {
  const kit::AdButton ad = kit::MakeAdButton(parent, std::move(name), "", size);
  ad.text->node().Add<ui::LocalizedLabel>().SetKey(key);
  // The text starts past the advertisement mark.
  ad.text->node().Get<ui::RectTransform>()->Inset(kAdMarkWidth, 30, 16, 12);
  // The component drives the kit's button and count text. The placement is set here, so one button
  // stands for one AdLocation.
  auto& button = ad.button->node().Add<ButtonAdsBase>();
  button.btn = *ad.button;
  button.txtValue = *ad.count;
  ad.count->node().SetActive(true);
  button.adLocation = location;
  return button;
}

}  // namespace lf::relic_layout
