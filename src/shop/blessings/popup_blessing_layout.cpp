/*
 * Builds the blessing popup's node tree and hands the parts to the components that drive them.
 * Build makes the dialog, then the shrine, the three blessing cells, the VIP cell and the shop
 * link, in that order from top to bottom of the content. MakeCell and MakeVipCell each return the
 * component they filled, and Build keeps what the popup needs later. Which buttons, timers and
 * links are visible is settled when the popup is shown, not here.
 */
#include <array>
#include <string_view>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "shop/blessings/popup_blessing.h"

namespace lf {
namespace {

constexpr float kCellWidth = 860;
constexpr float kCellHeight = 176;
constexpr float kBoxSize = 140;
constexpr glm::vec2 kButtonSize{250, 110};
constexpr glm::vec2 kShrineSize{340, 300};
constexpr float kShrineLift = 250;

// Each blessing's icon, in the order the cells stand: attack, cooldown, gold.
struct CellArt {
  BlessingType type;
  std::string_view icon;
};
// The index here is also the index in the popup's items, and the tutorial points at items[0], so
// moving the attack row changes which blessing it lights.
constexpr std::array<CellArt, 3> kCells{{{BlessingType::Atk, "icons/blessings/atk"},
                                         {BlessingType::Cooldown, "icons/blessings/cooldown"},
                                         {BlessingType::Gold, "icons/blessings/gold"}}};

// Makes a child of fixed size for a layout to place. It is not kit::Row, which puts a horizontal
// layout on an existing node; several callers use one after the other.
Node& Row(Node& parent, std::string name, glm::vec2 size) {
  Node& row = parent.AddChild(std::move(name));
  row.Add<ui::RectTransform>();
  kit::Size(row, size);
  return row;
}

BlessingItem& MakeCell(Node& parent, const CellArt& art) {
  Node& cell = Row(parent, std::string(ToString(art.type)), {kCellWidth, kCellHeight});
  kit::Panel(cell, "bg", "ui/panel-dim").node().Get<ui::RectTransform>()->Stretch();
  auto& item = cell.Add<BlessingItem>();
  item.blessingType = art.type;
  item.spriteBoxActive = "ui/slot-ready";
  item.spriteBoxNormal = "ui/slot-idle";
  // Both states share one glow picture, so swapping between these two sprites changes nothing on
  // screen.
  item.spriteGlowActive = item.spriteGlowNormal = "fx/glow";

  ui::Image& glow = kit::Picture(cell, "imgGlow", "fx/glow", {kBoxSize + 60, kBoxSize + 60});
  // The glow is 60 larger than the box and starts 30 further left, which keeps them concentric: -2
  // + 200 / 2 and 28 + 140 / 2 are both 98. It is added before the box so that it lies behind it.
  glow.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {-2, 0}, {kBoxSize + 60, kBoxSize + 60});
  // At 200 high in a cell of 176 the glow reaches 12 past the top and bottom edges, so it must not
  // catch taps.
  glow.raycastTarget = false;
  item.imgGlow = glow;
  ui::Image& box = kit::Picture(cell, "imgBox", "ui/slot-idle", {kBoxSize, kBoxSize});
  box.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {28, 0}, {kBoxSize, kBoxSize});
  item.imgBox = box;
  ui::Image& icon = kit::Picture(box.node(), "icon", art.icon, {kBoxSize * 0.7f, kBoxSize * 0.7f});
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {kBoxSize * 0.7f, kBoxSize * 0.7f});

  // The middle: what it gives, its level and the progress toward the next.
  Node& middle = kit::Box(cell, "middle", {0, 0.5f}, {188, 0}, {400, kCellHeight - 24});
  kit::Column(middle, 6).align = ui::Align::Left;
  item.txtDes = kit::Text(middle, "txtDes", kit::Role::Label, "", ui::Align::Left);
  item.txtDes->style.minSize = 24;
  kit::Size(item.txtDes->node(), {400, 64});
  Node& level = Row(middle, "level", {400, 44});
  kit::Row(level, 12).align = ui::Align::Left;
  item.txtLevelBlessing = kit::Text(level, "txtLevelBlessing", kit::Role::Name, "Lv.0");
  kit::Size(item.txtLevelBlessing->node(), {110, 44});
  const kit::Bar bar = kit::MakeBar(level, "progress", "amber", {170, 28});
  item.imgFillProgress = *bar.fill;
  item.txtProgress = *bar.text;
  Node& timer = Row(middle, "timerObj", {400, 40});
  kit::Row(timer, 8).align = ui::Align::Left;
  kit::Picture(timer, "hourglass", "ui/hourglass", {36, 36});
  // The starting text is the full kActiveSeconds: 1200 seconds are 20 minutes.
  item.txtTimeActive = kit::Text(timer, "txtTimeActive", kit::Role::Label, "20m 0s", ui::Align::Left);
  kit::Size(item.txtTimeActive->node(), {220, 40});
  // The whole row is kept, not just the label, so the hourglass comes and goes with the time.
  item.timerObj = timer;

  // The button: free the first time, then for an advertisement.
  Node& right = kit::Box(cell, "buttons", {1, 0.5f}, {-24, 0}, kButtonSize);
  // Both buttons stretch over the same box, so just one of them should be active at a time. Their
  // labels start empty because the localisation key supplies the words.
  ui::Button& free = kit::Button(right, "btnReceiveNotAds", kit::Tone::Free, "", kButtonSize);
  kit::ButtonLabel(free).node().Add<ui::LocalizedLabel>().SetKey("btn_Free");
  free.node().Get<ui::RectTransform>()->Stretch();
  item.btnReceiveNotAds = free.node().Add<ButtonBase>();
  const AdsButtonParts ad = MakeButtonAdsBase(right, "btnReceive", "", kButtonSize, false);
  ad.kit.text->node().Add<ui::LocalizedLabel>().SetKey("btn_LightBlessing");
  ad.kit.button->node().Get<ui::RectTransform>()->Stretch();
  ad.ads->adLocation = AdLocation::PopupBlessing;
  item.btnReceive = *ad.ads;
  return item;
}

// The whole cell is one button, with the rank and bonuses laid out inside it. The component keeps
// a pointer to the table, not a copy, so the table must outlive the cell.
ItemVip& MakeVipCell(Node& parent, const std::vector<VipBlessingItem>& table) {
  Node& cell = Row(parent, "vipItem", {kCellWidth, 120});
  ui::Button& press = kit::Button(cell, "btnVipItem", kit::Tone::Neutral, "", {kCellWidth, 120});
  press.node().Get<ui::RectTransform>()->Stretch();
  // The button's own label is not used; the line below takes its place.
  kit::ButtonLabel(press).node().SetActive(false);
  auto& item = cell.Add<ItemVip>();
  item.dataBlessingVipSo = &table;
  item.btnNoti = press.node().Add<ButtonBase>();
  // The 28 margins leave 804 of the 860 width. The six children take 646 and their five gaps of 20
  // another 100, 746 in all, so a wider label has 58 to spare.
  Node& line = kit::Fill(press.node(), "line", 28, 0, 28, 0);
  ui::LinearLayout& row = kit::Row(line, 20);
  row.align = ui::Align::Left;
  row.controlCross = false;
  item.imgRank = kit::Picture(line, "imgRank", "ui/vip-0", {84, 84});
  kit::Size(item.imgRank->node(), {84, 84});
  item.txtLevel = kit::Text(line, "txtLevel", kit::Role::Value, "Vip 0", ui::Align::Left);
  kit::Size(item.txtLevel->node(), {170, 84});
  kit::Size(kit::Picture(line, "attackIcon", "icons/attack", {56, 56}).node(), {56, 56});
  item.txtPercentOwnedAtk = kit::Text(line, "txtPercentOwnedAtk", kit::Role::Name, "0%", ui::Align::Left);
  kit::Size(item.txtPercentOwnedAtk->node(), {140, 84});
  kit::Size(kit::Picture(line, "healthIcon", "icons/health", {56, 56}).node(), {56, 56});
  item.txtPercentOwnedHp = kit::Text(line, "txtPercentOwnedHp", kit::Role::Name, "0%", ui::Align::Left);
  kit::Size(item.txtPercentOwnedHp->node(), {140, 84});
  return item;
}

}  // namespace

// The VIP table must be set before this runs, because it is dereferenced for the VIP cell.
void PopupBlessing::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 940});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("nav_PopupBlessing");

  // The shrine rises behind the ribbon.
  Node& shrine = kit::Box(*dialog.body, "shrine", {0.5f, 1}, {0, kShrineLift}, kShrineSize);
  // With the pivot in the middle, kShrineLift is measured to the shrine's centre and not to an
  // edge.
  shrine.Get<ui::RectTransform>()->pivot = {0.5f, 0.5f};
  // The shrine hangs outside the dialog's flow, so a layout on the body must not give it a place.
  shrine.Add<ui::LayoutElement>().ignoreLayout = true;
  auto& figure = shrine.Add<CanvasFigure>();
  figure.SetRig("props/blessing-popup");
  animHelperUi = figure;
  // First among its siblings, it is drawn behind the rest of the body, although it was added after
  // the dialog's own parts.
  shrine.SetSiblingIndex(0);

  for (std::size_t i = 0; i < kCells.size(); ++i) items[i] = MakeCell(*dialog.content, kCells[i]);
  const ItemVip& vip = MakeVipCell(*dialog.content, *vipTable);
  // The same button that opens the VIP details, kept here so that the tutorial's second step can
  // focus it.
  btnVipItem = vip.btnNoti;

  Node& link = Row(*dialog.content, "navPackBlessing", {kCellWidth, 110});
  kit::Row(link, 16).align = ui::Align::Centre;
  Node& pitchBox = Row(link, "pitch", {560, 100});
  ui::Label& pitch = kit::Paragraph(pitchBox, "txtAuto");
  pitch.node().Add<ui::LocalizedLabel>().SetKey("textDes_Autoblessing");
  ui::Button& obtain = kit::Button(link, "btnObtain", kit::Tone::Bonus, "", {240, 100});
  ui::Label& obtainLabel = kit::ButtonLabel(obtain);
  obtainLabel.style.minSize = 28;  // the pack's name is longer than a button word in some languages
  obtainLabel.node().Add<ui::LocalizedLabel>().SetKey("package_pkblessing");
  btnObtain = obtain.node().Add<ButtonBase>();
  // Keeping the row lets Show hide the text and the button together once the auto-blessing is
  // owned.
  navPackBlessing = link;
}

}  // namespace lf
