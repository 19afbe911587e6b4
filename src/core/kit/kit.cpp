/*
 * Builds the common interface parts, from single labels and pictures to buttons, item tiles, bars,
 * counters and scrolling lists. Box and Fill create a child with its rectangle, Style and Text set
 * its lettering, and the larger builders combine these and then adjust the placement of the
 * pieces. They return references or plain pointers to nodes held by the tree, so the results must
 * not outlive those nodes. Some child names matter as well as the pointers: "txt" and "icon" are
 * looked up again after building.
 */
#include "core/kit/kit.h"

#include <array>

#include "core/kit/press_feedback.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

namespace lf::kit {
namespace {

struct RoleStyle {
  float size;
  float outline;
};

RoleStyle StyleOf(Role role) {
  switch (role) {
    case Role::Critical:
      return {64, 6};
    case Role::Title:
      return {52, 4};
    case Role::Value:
      return {44, 4};
    case Role::Button:
      return {40, 4};
    case Role::Name:
      return {34, 3};
    case Role::Label:
      return {28, 3};
  }
  // Reached only by a value outside the listed roles, which is styled like a Label.
  return {28, 3};
}

// Relies on ui::Align counting through a three by three grid row by row: the remainder is the
// column and the quotient, used in VerticalOf, is the row. Value 5 gives 5 % 3 = 2, right, and 5 /
// 3 = 1, middle. Reordering that enum would break both functions.
render::TextAlign HorizontalOf(ui::Align align) {
  switch (static_cast<int>(align) % 3) {
    case 0:
      return render::TextAlign::Left;
    case 2:
      return render::TextAlign::Right;
    default:
      return render::TextAlign::Centre;
  }
}

render::TextAnchor VerticalOf(ui::Align align) {
  switch (static_cast<int>(align) / 3) {
    case 0:
      return render::TextAnchor::Top;
    case 2:
      return render::TextAnchor::Bottom;
    default:
      return render::TextAnchor::Middle;
  }
}

std::string_view ButtonPicture(Tone tone) {
  switch (tone) {
    case Tone::Confirm:
      return "ui/button-green";
    case Tone::Bonus:
      return "ui/button-amber";
    case Tone::Free:
      return "ui/button-blue";
    case Tone::Danger:
      return "ui/button-red";
    case Tone::Neutral:
      return "ui/button-slate";
  }
  return "ui/button-slate";
}

// The names and colours share one index, so their order must match. The names also form the
// picture paths used by ItemTile::SetRarity, and a name left out would still compile as an empty
// string.
constexpr std::array<std::string_view, kRarityCount> kRarityNames = {"common",    "uncommon", "rare",  "epic",
                                                                     "legendary", "mythic",   "exotic"};
constexpr std::array<Color, kRarityCount> kRarityColors = {{{0.604f, 0.639f, 0.722f, 1},
                                                            {0.361f, 0.769f, 0.329f, 1},
                                                            {0.235f, 0.612f, 0.949f, 1},
                                                            {0.659f, 0.361f, 0.941f, 1},
                                                            {1.0f, 0.690f, 0.180f, 1},
                                                            {0.961f, 0.275f, 0.361f, 1},
                                                            {0.282f, 0.910f, 0.847f, 1}}};

// The button's tone picture lives on the button's own node; its label is the child "txt".
ui::Image& Face(ui::Button& button) { return *button.node().Get<ui::Image>(); }

}  // namespace

Color RarityColor(int rarity) {
  // Out-of-range rarities take the nearest end: -1 gets the colour of "common". RarityName clamps
  // the same way, so the colour and the frame agree.
  return kRarityColors[static_cast<std::size_t>(std::clamp(rarity, 0, kRarityCount - 1))];
}

std::string_view RarityName(int rarity) {
  return kRarityNames[static_cast<std::size_t>(std::clamp(rarity, 0, kRarityCount - 1))];
}

// --- layout helpers

Node& Box(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ui::RectTransform>().Place(anchor, position, size);
  return node;
}

// The four numbers are distances inward from the parent's edges, in the order left, bottom, right,
// top. The node therefore follows its parent when that is resized.
Node& Fill(Node& parent, std::string name, float left, float bottom, float right, float top) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ui::RectTransform>().Inset(left, bottom, right, top);
  return node;
}

ui::LinearLayout& Column(Node& node, float spacing, ui::Padding padding) {
  auto& layout = node.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
  layout.spacing = spacing;
  layout.padding = padding;
  layout.align = ui::Align::Top;
  return layout;
}

ui::LinearLayout& Row(Node& node, float spacing, ui::Padding padding) {
  auto& layout = node.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
  layout.spacing = spacing;
  layout.padding = padding;
  layout.align = ui::Align::Centre;
  // Children keep their own heights instead of being set to the height of the row.
  layout.controlCross = false;
  return layout;
}

// Writes the size twice: the layout element informs a parent layout, and the rectangle serves a
// node that no layout places. An existing layout element is reused, so calling this again just
// changes the size.
void Size(Node& node, glm::vec2 size) {
  auto* element = node.Get<ui::LayoutElement>();
  if (!element) element = &node.Add<ui::LayoutElement>();
  element->preferredWidth = size.x;
  element->preferredHeight = size.y;
  if (auto* rect = node.Get<ui::RectTransform>()) rect->sizeDelta = size;
}

// --- text

void Style(ui::Label& label, Role role, ui::Align align) {
  const RoleStyle style = StyleOf(role);
  label.style.size = style.size;
  label.style.maxSize = style.size;
  // Text that shrinks to fit can go no lower than this. A Title may shrink from 52 to 28, while a
  // Label starts at 28 and has no room to shrink.
  label.style.minSize = 28;
  label.style.outline = style.outline;
  label.style.outlineColor = palette::kInk;
  // Thicker outlines get a deeper shadow: an outline of 4 drops it by 3 units, an outline of 3 by
  // 2.
  label.style.shadowOffset = {0, -(style.outline > 3 ? 3.0f : 2.0f)};
  label.style.shadowColor = palette::kInk.WithAlpha(0.7f);
  label.style.align = HorizontalOf(align);
  label.style.anchor = VerticalOf(align);
  label.color = palette::kText;
  // Comes after the style fields are written so that the label picks up all of them.
  label.Restyle();
}

ui::Label& Text(Node& parent, std::string name, Role role, std::string_view text, ui::Align align) {
  Node& node = parent.AddChild(std::move(name));
  // The label covers its whole parent at first; callers narrow it afterwards with Inset.
  node.Add<ui::RectTransform>().Stretch();
  auto& label = node.Add<ui::Label>();
  Style(label, role, align);
  // One line that shrinks instead of wrapping. Style leaves these two settings alone, so restyling
  // a label later keeps them.
  label.style.wrap = false;
  label.style.shrinkToFit = true;
  label.SetText(text);
  return label;
}

ui::Label& Paragraph(Node& parent, std::string name, std::string_view text) {
  Node& node = parent.AddChild(std::move(name));
  auto& rect = node.Add<ui::RectTransform>();
  // Spans the parent's width and hangs from its top edge. With the pivot at the top, the height
  // that the size fitter derives from the wrapped text grows downwards.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  node.Add<ui::SizeFitter>();
  auto& label = node.Add<ui::Label>();
  Style(label, Role::Name, ui::Align::Top);
  label.style.wrap = true;
  label.SetText(text);
  return label;
}

// --- pictures and panels

ui::Image& Picture(Node& parent, std::string name, std::string_view picture, glm::vec2 size) {
  Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
  auto& image = node.Add<ui::Image>();
  image.SetPicture(picture);
  image.preserveAspect = true;
  // Pictures lie on top of buttons and tiles, so they must let touches through to what is beneath.
  image.raycastTarget = false;
  return image;
}

ui::Image& Panel(Node& parent, std::string name, std::string_view picture) {
  Node& node = Fill(parent, std::move(name));
  auto& image = node.Add<ui::Image>();
  image.SetPicture(picture);
  return image;
}

ui::Image& Backdrop(Node& parent) {
  Node& node = Fill(parent, "backdrop");
  auto& image = node.Add<ui::Image>();
  // No picture is set, only a flat colour. The raycast setting is left alone, unlike in Picture,
  // because the cover has to catch touches.
  image.color = palette::kBackdrop;
  return image;
}

// --- buttons

ui::Button& Button(Node& parent, std::string name, Tone tone, std::string_view text, glm::vec2 size) {
  Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
  // Box sets only the rectangle; this also reports the size to a row or column that holds the
  // button.
  Size(node, size);
  auto& face = node.Add<ui::Image>();
  face.SetPicture(ButtonPicture(tone));
  auto& button = node.Add<ui::Button>();
  node.Add<PressFeedback>();
  // ButtonLabel finds this child by the name "txt", so the two must change together.
  ui::Label& label = Text(node, "txt", Role::Button, text);
  label.node().Get<ui::RectTransform>()->Inset(24, 18, 24, 12);
  return button;
}

ui::Label& ButtonLabel(ui::Button& button) {
  Node* txt = button.node().Find("txt");
  // Buttons made by IconButton end up here, as their only child is an icon.
  if (!txt) throw std::logic_error(button.node().name() + " has no label");
  return *txt->Get<ui::Label>();
}

// Needs the button's image on the button's own node, as Button and IconButton place it. An item
// tile keeps its image on the child "face", so it cannot be passed here.
void SetTone(ui::Button& button, Tone tone) { Face(button).SetPicture(ButtonPicture(tone)); }

ui::Button& IconButton(Node& parent, std::string name, std::string_view icon, Tone tone, float size) {
  Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size});
  Size(node, {size, size});
  auto& face = node.Add<ui::Image>();
  face.SetPicture(ButtonPicture(tone));
  // Scales the picture's borders with the button: a size of 96 gives 0.75, so small buttons do not
  // get oversized corners.
  face.sliceScale = size / 128.0f;
  auto& button = node.Add<ui::Button>();
  node.Add<PressFeedback>();
  // At size 96 the icon is about 60 units wide and sits about 3 above the centre.
  Picture(node, "icon", icon, {size * 0.62f, size * 0.62f})
      .node()
      .Get<ui::RectTransform>()
      ->anchoredPosition = {0, size * 0.03f};
  return button;
}

ui::Button& CloseButton(Node& parent) {
  return IconButton(parent, "btnClose", "icons/close", Tone::Danger, 96);
}

// Changes only the price colour. The button still accepts presses, so the click handler has to
// check the cost itself.
void CostButton::SetAffordable(bool affordable) const {
  price->color = affordable ? palette::kText : palette::kUnaffordable;
}

CostButton MakeCostButton(Node& parent, std::string name, Tone tone, std::string_view title,
                          std::string_view icon, glm::vec2 size) {
  ui::Button& button = Button(parent, std::move(name), tone, title, size);
  ui::Label& label = ButtonLabel(button);
  // The title takes the upper half and the price row the lower. At a height of 120 the title
  // starts at 60 and the row spans 18 to 64.
  label.node().Get<ui::RectTransform>()->Inset(16, size.y * 0.5f, 16, 10);
  // Drops the label from the Button role's 40 to 34, since it now has half the height.
  Style(label, Role::Name);
  Node& priceRow = Fill(button.node(), "price", 16, 18, 16, size.y * 0.5f - 4);
  ui::Image& coin = Picture(priceRow, "icon", icon, {40, 40});
  coin.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {-size.x * 0.22f, 0}, {40, 40});
  ui::Label& amount = Text(priceRow, "txtPrice", Role::Name, "", ui::Align::Centre);
  // The left inset matches the coin's shift from the centre, so the amount is centred in the space
  // that remains. At a width of 300 both are 66.
  amount.node().Get<ui::RectTransform>()->Inset(size.x * 0.22f, 0, 0, 0);
  return {&button, &label, &coin, &amount};
}

AdButton MakeAdButton(Node& parent, std::string name, std::string_view text, glm::vec2 size) {
  ui::Button& button = Button(parent, std::move(name), Tone::Bonus, text, size);
  ui::Label& label = ButtonLabel(button);
  // The mark covers 20 to 92 from the left edge, so the text starts at 96.
  label.node().Get<ui::RectTransform>()->Inset(96, 18, 20, 12);
  ui::Image& mark = Picture(button.node(), "icon", "icons/advert", {72, 72});
  mark.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {20, 3}, {72, 72});
  ui::Label& count = Text(button.node(), "txtCount", Role::Label, "", ui::Align::Right);
  // Whatever the button's height, this leaves a strip 34 units high, from 6 to 40 above the bottom
  // edge.
  count.node().Get<ui::RectTransform>()->Inset(20, 6, 20, size.y - 40);
  // Hidden until the caller has a count to show and activates the node.
  count.node().SetActive(false);
  return {&button, &label, &count};
}

// --- marks

Node& Badge(Node& owner) {
  Node& node = Box(owner, "badge", {1, 1}, {-10, -10}, {44, 44});
  auto& dot = node.Add<ui::Image>();
  dot.SetPicture("ui/badge");
  dot.raycastTarget = false;
  node.Add<BadgeHop>();
  // A badge starts hidden, so owners turn it on only when there is something to mark.
  node.SetActive(false);
  return node;
}

// Lower than the 28 that Style sets as the minimum for other labels.
constexpr float kLockTextMinSize = 20;

LockCover MakeLockCover(Node& owner, std::string_view text) {
  Node& node = Fill(owner, "lock");
  auto& shade = node.Add<ui::Image>();
  shade.SetPicture("ui/panel-dim");
  shade.color = Color{1, 1, 1, 0.92f};
  ui::Image& lock = Picture(node, "icon", "icons/lock", {64, 64});
  lock.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 20}, {64, 64});
  ui::Label& label = Text(node, "txtLock", Role::Label, text);
  label.style.minSize = kLockTextMinSize;  // a long requirement shrinks to fit a small tile
  label.node().Get<ui::RectTransform>()->Inset(12, 8, 12, 0);
  // Keeps the text in the lower 42% of the cover. On a cover 200 high the text ends at 84, just
  // under the padlock, which spans 88 to 152.
  label.node().Get<ui::RectTransform>()->anchorMax = {1, 0.42f};
  label.color = palette::kMuted;
  return {&node, &label};
}

// For wide owners whose own label should stay readable: as first sibling the cover is drawn
// beneath the label, and the padlock moves from the middle to the right edge. It finds the padlock
// by its name "icon" and leaves it alone if there is none.
void LockBesideLabel(const LockCover& cover) {
  constexpr float kLockSize = 56;
  constexpr float kLockInset = 20;
  cover.root->SetAsFirstSibling();
  if (Node* icon = cover.root->Find("icon"))
    icon->Get<ui::RectTransform>()->Place({1, 0.5f}, {-kLockInset, 0}, {kLockSize, kLockSize});
}

// --- items

void ItemTile::SetRarity(int rarity) const {
  // Rarity 2 gives "frames/rare"; RarityName clamps the number, so the path always uses a listed
  // name.
  frame->SetPicture(std::string("frames/") + std::string(RarityName(rarity)));
}

void ItemTile::SetProgress(int value, int max) const {
  // Tiles built without a bar have null bar pointers, so the call does nothing for them.
  if (!bar) return;
  const float fraction =
      max > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
  // The fill is clamped but the text is not: 12 of 10 shows a full green bar reading "12/10". A
  // maximum of 0 gives an empty blue bar and avoids a division by zero.
  barFill->SetFillAmount(fraction);
  barFill->SetPicture(fraction >= 1.0f ? "ui/bar-green" : "ui/bar-blue");
  barText->SetText(std::to_string(value) + "/" + std::to_string(max));
}

ItemTile MakeItemTile(Node& parent, std::string name, float size, bool withBar) {
  // With a bar, a tile of size 160 is 160 + 40 + 8 = 208 high: the face at the top, the bar at the
  // bottom and a gap of 8.
  const float barHeight = withBar ? 40.0f : 0.0f;
  Node& node =
      Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size + barHeight + (withBar ? 8 : 0)});
  Size(node, {size, size + barHeight + (withBar ? 8 : 0)});
  // The braces set the pointers to null, which SetProgress relies on when there is no bar.
  ItemTile tile{};
  Node& face = Box(node, "face", {0.5f, 1}, {0, 0}, {size, size});
  tile.frame = &face.Add<ui::Image>();
  tile.frame->SetPicture("frames/common");
  // The button is on the outer node rather than the face, so it belongs to the whole tile, bar
  // included.
  tile.button = &node.Add<ui::Button>();
  node.Add<PressFeedback>();
  tile.icon = &Picture(face, "icon", "icons/plus", {size * 0.62f, size * 0.62f});
  tile.icon->node().Get<ui::RectTransform>()->anchoredPosition = {0, size * 0.06f};
  tile.level = &Text(face, "txtLevel", Role::Label, "", ui::Align::Bottom);
  tile.level->node().Get<ui::RectTransform>()->Inset(8, 10, 8, 0);
  if (withBar) {
    Bar bar = MakeBar(node, "bar", "blue", {size - 12, barHeight});
    bar.root->Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {size - 12, barHeight});
    bar.text->style.size = bar.text->style.maxSize = 28;
    tile.bar = bar.root;
    tile.barFill = bar.fill;
    tile.barText = bar.text;
  }
  tile.equipped = &Picture(face, "equipped", "ui/equipped", {48, 48}).node();
  tile.equipped->Get<ui::RectTransform>()->Place({0, 1}, {20, -20}, {48, 48});
  tile.equipped->SetActive(false);
  // Larger than the face so that it shows around it: on a tile of 160 it extends about 11 units
  // past each side.
  tile.selected = &Picture(face, "selected", "frames/selected", {size * 1.14f, size * 1.14f}).node();
  tile.selected->SetActive(false);
  tile.badge = &Badge(face);
  return tile;
}

RewardCell MakeRewardCell(Node& parent, std::string name, float size) {
  Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {size, size + 48});
  // The extra 48 units below the face hold the name.
  Size(node, {size, size + 48});
  RewardCell cell{};
  cell.root = &node;
  Node& face = Box(node, "face", {0.5f, 1}, {0, 0}, {size, size});
  cell.back = &face.Add<ui::Image>();
  cell.back->SetPicture("frames/common");
  cell.back->raycastTarget = false;
  cell.icon = &Picture(face, "icon", "icons/coin", {size * 0.66f, size * 0.66f});
  cell.amount = &Text(face, "txtAmount", Role::Name, "", ui::Align::Bottom);
  cell.amount->node().Get<ui::RectTransform>()->Inset(6, 10, 6, 0);
  cell.name = &Text(node, "txtName", Role::Label, "", ui::Align::Bottom);
  // A top inset of `size` confines the name to the strip under the face, and the negative sides
  // let it run 20 units past the cell.
  cell.name->node().Get<ui::RectTransform>()->Inset(-20, 0, -20, size);
  return cell;
}

// --- bars and counters

void Bar::Set(float fraction) const { fill->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f)); }

Bar MakeBar(Node& parent, std::string name, std::string_view color, glm::vec2 size) {
  Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
  Size(node, size);
  auto& track = node.Add<ui::Image>();
  track.SetPicture("ui/bar-track");
  track.raycastTarget = false;
  // The inset of 4 leaves the track visible as a rim around the fill.
  Node& fillNode = Fill(node, "fill", 4, 4, 4, 4);
  auto& fill = fillNode.Add<ui::Image>();
  // `color` is the end of a picture name, not a colour value: "blue" loads "ui/bar-blue".
  fill.SetPicture(std::string("ui/bar-") + std::string(color));
  // The Filled kind lets Bar::Set show progress through the fill amount without resizing the node.
  fill.kind = ui::Image::Kind::Filled;
  fill.raycastTarget = false;
  ui::Label& text = Text(node, "txt", Role::Label, "");
  return {&node, &fill, &text};
}

Counter MakeCounter(Node& parent, std::string name, std::string_view icon, float width) {
  Node& node = Box(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {width, 64});
  Size(node, {width, 64});
  auto& pill = node.Add<ui::Image>();
  pill.SetPicture("ui/pill");
  // The icon sits on the pill's rounded end, a little outside it, and the value fills the rest.
  constexpr float kIcon = 72;
  constexpr float kIconOut = 6;
  ui::Image& mark = Picture(node, "icon", icon, {kIcon, kIcon});
  mark.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {-kIconOut, 0}, {kIcon, kIcon});
  ui::Label& value = Text(node, "txtValue", Role::Value, "0");
  // The icon ends at 72 - 6 = 66, so the value starts at 70, 4 units after it.
  value.node().Get<ui::RectTransform>()->Inset(kIcon - kIconOut + 4, 4, 16, 4);
  return {&node, &mark, &value};
}

// --- lists

namespace {
// Builds the part that lists and grids share: a clipped view and a content node that is still
// without a layout. The caller must add one, because the size fitter takes the content's height
// from it.
List MakeScrolling(Node& parent, std::string name) {
  Node& view = Fill(parent, std::move(name));
  auto& hit = view.Add<ui::Image>();
  hit.color = Color{0, 0, 0, 0};  // catches drags between rows
  view.Add<ui::RectClip>();
  auto& scroll = view.Add<ui::ScrollView>();
  Node& content = view.AddChild("content");
  auto& rect = content.Add<ui::RectTransform>();
  // Pinned to the top of the view at full width, so added rows extend the content downwards and
  // the first row stays at the top.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  content.Add<ui::SizeFitter>();
  scroll.viewport = *view.Get<ui::RectTransform>();
  scroll.content = rect;
  return {&scroll, &content};
}
}  // namespace

List MakeList(Node& parent, std::string name, float spacing) {
  List list = MakeScrolling(parent, std::move(name));
  // The padding leaves 8 units before the first row and after the last.
  Column(*list.content, spacing, {0, 0, 8, 8});
  return list;
}

List MakeGrid(Node& parent, std::string name, glm::vec2 cell, int columns, glm::vec2 spacing) {
  List list = MakeScrolling(parent, std::move(name));
  auto& grid = list.content->Add<ui::GridLayout>();
  grid.cellSize = cell;
  // The column count is fixed, so more cells mean more rows: 10 cells in 4 columns take 3 rows.
  grid.columns = columns;
  grid.spacing = spacing;
  grid.padding = {0, 0, 12, 12};
  grid.align = ui::Align::Top;
  return list;
}

}  // namespace lf::kit
