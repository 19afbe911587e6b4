/*
 * Builds the hero tab's node tree in code and hands its parts to the components that drive them.
 * The helpers make single parts, such as a gear slot or a hero entry, attach the component and
 * fill its references; Build then stacks five sections in one column and links the results. Some
 * parts have several holders at once: the enhance controls are known to the button group, the hero
 * panel and the tab. A reference is copied when it is assigned, so a component has to be filled
 * before another one reads from it.
 */
#include <array>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sheet_controller.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/button_group_sheet_hero.h"
#include "progression/heroes/hero_layout_parts.h"
#include "progression/heroes/item_hero_owned_effect.h"
#include "progression/heroes/sheet_hero_infor.h"
#include "progression/heroes/skill_infor.h"

namespace lf {
namespace {

using hero_layout::Free;
using hero_layout::KeyedText;

constexpr float kGap = 10;
// A description or a gear name that runs long in some languages shrinks down to this size.
constexpr float kLongTextMinSize = 22;
// The sheet stands on the tab bar and leaves the top bar in sight, as the other tab sheets do.
constexpr float kSheetTop = 1500;
// With the four gaps of kGap the sections add up to 380 + 232 + 256 + 204 + 120 + 40 = 1232, so
// check that sum against the sheet's content area when one of these heights changes.
constexpr float kHeaderHeight = 380;
// The height equals kHeaderHeight, so the banner fills the header from top to foot; change the two
// together.
constexpr glm::vec2 kBannerSize{330, 380};
constexpr float kBannerScale = 0.74f;
constexpr float kMilestoneRows = 2;
constexpr glm::vec2 kMilestoneCell{156, 96};
constexpr int kMilestoneColumns = 6;
// Together with the ascension tile this makes 12, which is exactly kMilestoneRows by
// kMilestoneColumns. One more tile would start a third row, for which the well has no height.
constexpr int kMilestoneTiles = 11;
constexpr float kSkillRowHeight = 124;
// Five entries of 180 with four gaps of 10 take 940 across, so a wider entry or a sixth hero has
// to be weighed against the width of the page.
constexpr glm::vec2 kHeroEntry{180, 196};
constexpr int kHeroEntries = 5;
constexpr float kButtonRowHeight = 120;
constexpr glm::vec2 kButtonSize{300, 116};
constexpr float kGearTile = 132;
constexpr int kFloatingTexts = 4;

// Adds a band to a column: it asks for a fixed height and takes the width that is left. An empty
// panel name leaves the band without an Image, so it draws nothing of its own.
Node& Section(Node& parent, std::string name, float height, std::string_view panel = "ui/panel") {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ui::RectTransform>();
  if (!panel.empty()) node.Add<ui::Image>().SetPicture(panel);
  auto& element = node.Add<ui::LayoutElement>();
  element.preferredHeight = height;
  element.flexibleWidth = 1;
  return node;
}

// A gear slot: the worn item's icon on its frame with its level, and a badge.
GearButton& MakeGearSlot(Node& parent, std::string name, GearType type, std::string_view placeholder,
                         std::string_view key) {
  // No item is known while the layout is built, so the tile starts with a muted placeholder icon.
  const kit::ItemTile tile = kit::MakeItemTile(parent, std::move(name), kGearTile, false);
  tile.icon->SetPicture(placeholder);
  tile.icon->color = kit::palette::kMuted;
  // The component sits on the tile's button node and is filled completely here, because Build
  // copies gear.button into the tab's own references right after this returns.
  auto& gear = tile.button->node().Add<GearButton>();
  gear.gearType = type;
  gear.button = *tile.button;
  gear.icon = *tile.icon;
  gear.level = *tile.level;
  tile.level->style.minSize = kLongTextMinSize;
  // The level label doubles as the slot's name: it starts with the localized text of the key.
  tile.level->node().Add<ui::LocalizedLabel>().SetKey(key);
  gear.noti = kit::Badge(tile.button->node());
  return gear;
}

// Makes one skill row. The Button is on the row itself, so the whole row can be tapped for the
// skill's details and not just the icon.
SkillInfor& MakeSkillPanel(Node& parent, int index) {
  Node& row = Section(parent, "skillInfor" + std::to_string(index), kSkillRowHeight, "ui/panel-dim");
  auto& panel = row.Add<SkillInfor>();
  row.Add<ui::Button>();
  auto& info = row.Add<ButtonBase>();
  panel.btnInfoSkill = info;
  ui::Image& icon = kit::Picture(row, "ic", "icons/plus", {96, 96});
  // The icon covers 20 to 116 from the left, and the name, the description and the lock's message
  // begin at 136, leaving a gap of 20. Move those insets along with the icon.
  icon.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {20, 0}, {96, 96});
  panel.ic = icon;
  ui::Label& name = kit::Text(row, "txtNameSkill", kit::Role::Name, "", ui::Align::Left);
  name.node().Get<ui::RectTransform>()->Inset(136, 70, 24, 8);
  name.color = kit::palette::kLevel;
  panel.txtNameSkill = name;
  ui::Label& des = kit::Text(row, "txtDes", kit::Role::Label, "", ui::Align::Left);
  des.style.wrap = true;
  des.style.minSize = kLongTextMinSize;
  des.node().Get<ui::RectTransform>()->Inset(136, 4, 24, 48);
  panel.txtDes = des;
  const kit::LockCover lock = kit::MakeLockCover(row);
  // Keeps the padlock centred on the skill's icon: 36 + 32 and 20 + 48 both give 68 from the left.
  lock.root->Find("icon")->Get<ui::RectTransform>()->Place({0, 0.5f}, {36, 0}, {64, 64});
  lock.text->node().Get<ui::RectTransform>()->Inset(136, 0, 24, 0);
  lock.text->node().Get<ui::RectTransform>()->anchorMax = {1, 1};
  lock.text->color = kit::palette::kText;
  panel.message = *lock.text;
  panel.lockObj = *lock.root;
  return panel;
}

// Makes one hero of the list: a tappable face on top and the fragment bar below it. Only the face
// carries the Button, so a tap on the bar does not select the hero.
ItemSheetHero& MakeHeroEntry(Node& parent, int index) {
  Node& node = parent.AddChild("itemSheetHero" + std::to_string(index));
  node.Add<ui::RectTransform>();
  kit::Size(node, kHeroEntry);
  auto& entry = node.Add<ItemSheetHero>();
  // The 46 taken off the height leaves a face of 150 and room for the bar of 40 at the foot, with
  // 6 between them.
  Node& face = kit::Box(node, "face", {0.5f, 1}, {0, 0}, {kHeroEntry.x, kHeroEntry.y - 46});
  face.Add<ui::Image>().SetPicture("ui/slot-idle");
  auto& button = face.Add<ui::Button>();
  entry.btnSelectHero = button;
  ui::Image& portrait = kit::Picture(face, "icHero", "icons/plus", {136, 136});
  portrait.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {136, 136});
  entry.icHero = portrait;
  ui::Image& rank = kit::Picture(face, "rarity", "icons/rarity/d", {56, 56});
  rank.node().Get<ui::RectTransform>()->Place({0, 1}, {8, -8}, {56, 56});
  entry.rarity = rank;
  Node& equipped = kit::Box(face, "holderEquipped", {1, 0}, {-8, 8}, {52, 52});
  equipped.Add<ui::Image>().SetPicture("ui/equipped");
  entry.holderEquipped = equipped;
  const kit::LockCover lock = kit::MakeLockCover(face);
  // There is no room for a message on so small a face, so only the cover and its padlock remain.
  // The cover lets taps through, or a locked hero could not be selected and looked at.
  lock.text->node().SetActive(false);
  lock.root->Get<ui::Image>()->raycastTarget = false;
  entry.lockObj = *lock.root;
  // Negative insets push the ring 6 beyond the face on each side, to 192 by 162. It ignores taps,
  // since it would otherwise lie in the way of the face's button, and it stays hidden until the
  // entry is selected.
  Node& frame = kit::Fill(face, "selecting", -6, -6, -6, -6);
  auto& ring = frame.Add<ui::Image>();
  ring.SetPicture("ui/reveal-halo");
  ring.raycastTarget = false;
  frame.SetActive(false);
  entry.selecting = frame;
  entry.notiObj = kit::Badge(face);

  const kit::Bar bar = kit::MakeBar(node, "sliderFragment", "blue", {kHeroEntry.x - 8, 40});
  bar.root->Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {kHeroEntry.x - 8, 40});
  // The size and its upper limit are set together, so the count cannot grow past 28 and out of the
  // bar of 40.
  bar.text->style.size = bar.text->style.maxSize = 28;
  entry.sliderFragment = *bar.root;
  entry.imgSliderFill = *bar.fill;
  entry.txtAmountFragment = *bar.text;
  bar.text->node().SetName("txtAmountFragment");
  // The fragment icon hangs 6 over the left end of the bar and is slightly taller than it, 44
  // against 40.
  ui::Image& piece = kit::Picture(*bar.root, "icHeroFragment", "icons/items/hero-piece", {44, 44});
  piece.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {-6, 0}, {44, 44});
  entry.icHeroFragment = piece;
  return entry;
}

// Makes a button without a price. The kit gets an empty text because the LocalizedLabel supplies
// the wording from the key. The component's button is set here, and Build relies on that when it
// copies the rank-up button's reference.
ButtonBase& MakePlainButton(Node& parent, std::string name, kit::Tone tone, std::string_view key) {
  ui::Button& button = kit::Button(parent, std::move(name), tone, "", kButtonSize);
  kit::ButtonLabel(button).node().Add<ui::LocalizedLabel>().SetKey(key);
  auto& base = button.node().Add<ButtonBase>();
  base.button = button;
  base.noti = kit::Badge(button.node());
  return base;
}

// Makes a button that shows a price and the icon of what is paid. The amount is left to whoever
// drives the button; just the icon and the title are fixed here.
ButtonBaseItemValue& MakePriceButton(Node& parent, std::string name, std::string_view key,
                                     std::string_view icon) {
  const kit::CostButton cost =
      kit::MakeCostButton(parent, std::move(name), kit::Tone::Confirm, "", icon, kButtonSize);
  cost.title->node().Add<ui::LocalizedLabel>().SetKey(key);
  auto& price = cost.button->node().Add<ButtonBaseItemValue>();
  price.txtValue = *cost.price;
  price.icValue = *cost.icon;
  price.toneFollowsWallet = true;
  return price;
}

}  // namespace

// Run this once for a root, since every call would add another set of children and components.
// SheetHero goes on the root before the sections are made, because each section stores its parts
// in it.
void SheetHeroInfor::Build(Node& root) {
  // The tab stands on the tab bar as every sheet does; the hero sheet's tab row lies over its foot.
  const kit::SheetFrame frame = kit::MakeSheetFrame(root, kSheetTop, 0);
  body = *frame.body->Get<ui::RectTransform>();
  frame.title->node().Add<ui::LocalizedLabel>().SetKey("sheet_Hero");
  // Closing the tab acts as a press on the attack button, so leaving goes through the same path as
  // changing tabs. Both pointers are tested at the time of the tap, and without them the tap does
  // nothing.
  frame.close->onClick.Connect(this, [] {
    if (SheetController* sheets = SheetController::Instance(); sheets && sheets->AttackButton())
      sheets->AttackButton()->OnClick();
  });
  Node& page = *frame.content;
  kit::Column(page, kGap);
  auto& hero = root.Add<SheetHero>();
  sheetHero = hero;

  // --- the hero: banner, name, rank, level and experience, gear
  Node& header = Section(page, "header", kHeaderHeight, "");
  kit::Row(header, 16).controlCross = true;
  CanvasFigure& banner = hero_layout::Banner(header, "bannerHero", kBannerSize, kBannerScale);
  hero.bannerHero = banner;
  // The rank hangs on the node two levels above the banner's figure, not on the figure itself. It
  // ignores layout so that it keeps its place in the top left corner, 12 in from both edges.
  ui::Image& rank =
      kit::Picture(*banner.node().parent()->parent(), "icHeroRarity", "icons/rarity/d", {96, 96});
  rank.node().Add<ui::LayoutElement>().ignoreLayout = true;
  rank.node().Get<ui::RectTransform>()->Place({0, 1}, {12, -12}, {96, 96});
  hero.icHeroRarity = rank;

  Node& side = header.AddChild("side");
  side.Add<ui::RectTransform>();
  side.Add<ui::Image>().SetPicture("ui/panel");
  auto& sideSize = side.Add<ui::LayoutElement>();
  sideSize.flexibleWidth = 1;
  auto& sideColumn = kit::Column(side, 8, {24, 24, 20, 20});
  sideColumn.align = ui::Align::Top;
  ui::Label& name = kit::Text(side, "txtNameHero", kit::Role::Title, "");
  kit::Size(name.node(), {560, 64});
  hero.txtNameHero = name;
  ui::Label& level = kit::Text(side, "txtLevelHero", kit::Role::Value, "");
  kit::Size(level.node(), {560, 56});
  level.color = kit::palette::kLevel;
  hero.txtLevelHero = level;
  // The bar runs from 8 to 508 in a row of 560 and the star from 492 to 556, so the star covers
  // the last 16 of the bar.
  Node& barRow = side.AddChild("processBar");
  barRow.Add<ui::RectTransform>();
  kit::Size(barRow, {560, 56});
  const kit::Bar bar = kit::MakeBar(barRow, "bar", "blue", {500, 48});
  bar.root->Get<ui::RectTransform>()->Place({0, 0.5f}, {8, 0}, {500, 48});
  hero.processBar = barRow;
  hero.processFill = *bar.fill;
  hero.txtFragment = *bar.text;
  bar.text->node().SetName("txtFragment");
  ui::Image& star = kit::Picture(barRow, "starSlider", "icons/settings/star-empty", {64, 64});
  star.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-4, 0}, {64, 64});
  hero.starSlider = star;
  // A fixed set of hidden labels for experience gains, all in the same place above the bar's
  // middle. Having several allows a new gain to appear while earlier ones are still in sight.
  for (int i = 0; i < kFloatingTexts; ++i) {
    ui::Label& gain = kit::Text(barRow, "txtHeroExpReward" + std::to_string(i), kit::Role::Name, "");
    gain.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 40}, {300, 48});
    gain.color = kit::palette::kGain;
    gain.node().SetActive(false);
    hero.txtHeroExpRewards.emplace_back(gain);
  }

  Node& gearRow = side.AddChild("gear");
  gearRow.Add<ui::RectTransform>();
  // The row is 148 high, 16 more than a tile. Its two tiles of 132, the stats button of 120 and
  // two gaps of 24 use 432 of the 560 across.
  kit::Size(gearRow, {560, kGearTile + 16});
  kit::Row(gearRow, 24);
  GearButton& weapon = MakeGearSlot(gearRow, "btnWeapon", GearType::Weapon, "icons/attack", "text_Weapon");
  GearButton& armor = MakeGearSlot(gearRow, "btnArmor", GearType::Armor, "icons/health", "text_Armor");
  gearButtonWeapon = weapon;
  gearButtonArmor = armor;
  // The tab's own button references are taken from the finished slots, so these lines must stay
  // below the two MakeGearSlot calls.
  btnWeapon = weapon.button;
  btnArmor = armor.button;
  ui::Button& stats = kit::IconButton(gearRow, "btnStatsInfo", "icons/hero-stats", kit::Tone::Free, 120);
  kit::Size(stats.node(), {120, 120});
  auto& statsBase = stats.node().Add<ButtonBase>();
  statsBase.button = stats;
  btnStatsInfo = statsBase;

  // --- milestones
  Node& milestones = Section(page, "itemsHeroOwnedEffects",
                             kMilestoneRows * kMilestoneCell.y + (kMilestoneRows - 1) * 8 + 32, "ui/well");
  // The inset of 16 at the top and the foot is the 32 in the well's height: two rows of 96, a gap
  // of 8 and 32 give 232.
  Node& grid = kit::Fill(milestones, "grid", 16, 16, 16, 16);
  auto& gridLayout = grid.Add<ui::GridLayout>();
  gridLayout.cellSize = kMilestoneCell;
  gridLayout.columns = kMilestoneColumns;
  gridLayout.spacing = {8, 8};
  gridLayout.align = ui::Align::Centre;
  for (int i = 0; i < kMilestoneTiles; ++i)
    hero.itemsHeroOwnedEffects.emplace_back(MakeMilestoneTile(grid, i, false));
  // The ascension tile takes index 11, straight after the milestones 0 to 10, and so fills the
  // last cell of the second row. It is kept apart from the list, so code that walks the milestones
  // does not meet it.
  hero.itemAscension = MakeMilestoneTile(grid, kMilestoneTiles, true);

  // --- unique skills
  Node& skills = page.AddChild("objSkillInfor");
  skills.Add<ui::RectTransform>();
  auto& skillsSize = skills.Add<ui::LayoutElement>();
  // Two rows of 124 and the gap of 8 give 256. A third skill panel would need both this sum and
  // the loop below changed.
  skillsSize.preferredHeight = 2 * kSkillRowHeight + 8;
  skillsSize.flexibleWidth = 1;
  kit::Column(skills, 8);
  for (int i = 0; i < 2; ++i) hero.skillInfor.emplace_back(MakeSkillPanel(skills, i));
  objSkillInfor = skills;

  // --- the heroes
  Node& heroes = Section(page, "objSelectHero", kHeroEntry.y + 8, "");
  kit::Row(heroes, 10);
  // The list component sits on the row that holds its entries and refers back to the hero panel.
  // The entries are made once here, and their order in items is their order on screen.
  auto& list = heroes.Add<ListHeroItemSheet>();
  list.sheet = hero;
  for (int i = 0; i < kHeroEntries; ++i) list.items.emplace_back(MakeHeroEntry(heroes, i));
  listHeroItemSheet = list;
  objSelectHero = heroes;

  // --- the buttons
  Node& buttons = Section(page, "btnGrSelectHero", kButtonRowHeight, "");
  kit::Row(buttons, 16);
  btnGrSelectHero = buttons;
  // The group and the hero panel refer to each other, so either can reach the other once Build is
  // done.
  auto& group = buttons.Add<ButtonGroupSheetHero>();
  group.item = hero;
  hero.buttonGroupHero = group;

  // The buttons for all states of a hero are made side by side in this row. Build does not choose
  // between them, since no hero is known yet.
  ButtonBaseItemValue& unlock =
      MakePriceButton(buttons, "btnUnlock", "btn_UnlockHero", "icons/items/hero-piece");
  group.btnUnlock = unlock;
  ButtonBaseItemValue& purchase = MakePriceButton(buttons, "btnPurchase", "btn_BuyHero", "icons/gem");
  group.btnPurchase = purchase;
  group.btnObtain = MakePlainButton(buttons, "btnObtain", kit::Tone::Free, "btn_ObtainHero");
  group.btnEquip = MakePlainButton(buttons, "btnEquip", kit::Tone::Free, "btn_EquipHero");

  // One slot in the row holds three things in the same place: the enhance button with its price,
  // the advertisement button and the mark for the last level. The last two start hidden, so the
  // row keeps its width whichever of them is shown.
  Node& enhanceSlot = buttons.AddChild("enhanceSlot");
  enhanceSlot.Add<ui::RectTransform>();
  kit::Size(enhanceSlot, kButtonSize);
  auto& enhance = enhanceSlot.Add<ButtonEnhance>();
  const kit::CostButton enhanceButton = kit::MakeCostButton(enhanceSlot, "btnEnhance", kit::Tone::Confirm, "",
                                                            "icons/items/exp-shard", kButtonSize);
  enhanceButton.title->node().Add<ui::LocalizedLabel>().SetKey("btn_Enhance");
  enhanceButton.button->node().Get<ui::RectTransform>()->Stretch();
  enhance.btn = *enhanceButton.button;
  enhance.txtCost = *enhanceButton.price;
  const kit::LockCover cover = kit::MakeLockCover(enhanceButton.button->node());
  // Here the lock cover serves as a plain dimming layer: its padlock and text are hidden and it is
  // drawn at 45 % opacity. Taps pass through it, so the button below still receives them while it
  // looks disabled.
  cover.root->Get<ui::Image>()->color = render::Color{1, 1, 1, 0.45f};
  cover.root->Get<ui::Image>()->raycastTarget = false;
  cover.root->Find("icon")->SetActive(false);
  cover.text->node().SetActive(false);
  enhance.disable = *cover.root;
  const kit::AdButton ad = kit::MakeAdButton(enhanceSlot, "btnAds", "", kButtonSize);
  ad.text->node().Add<ui::LocalizedLabel>().SetKey("btn_Enhance");
  // A narrower button than the kit's: the text starts past the advertisement mark.
  ad.text->node().Get<ui::RectTransform>()->Inset(132, 30, 16, 12);
  ad.button->node().Get<ui::RectTransform>()->Stretch();
  auto& adButton = ad.button->node().Add<ButtonAdsBase>();
  adButton.btn = *ad.button;
  adButton.txtValue = *ad.count;
  ad.count->node().SetActive(true);
  adButton.adLocation = AdLocation::EnhanceHero;
  ad.button->node().SetActive(false);
  enhance.btnAds = adButton;
  // The same advertisement button is given to the enhance component and to the group; there is no
  // second one to keep in step.
  group.btnAds = adButton;
  Node& maxMark = kit::Box(enhanceSlot, "enhanceMax", {0.5f, 0.5f}, {0, 0}, kButtonSize);
  maxMark.Add<ui::Image>().SetPicture("ui/pill");
  KeyedText(maxMark, "txtMax", kit::Role::Button, "text_MaxLevel").color = kit::palette::kLevel;
  maxMark.SetActive(false);
  enhance.enhanceMax = maxMark;
  group.btnEnhance = enhance;
  hero.buttonEnhance = enhance;
  // This copies enhance.btn, which was set above; the tutorials' reference would be empty if it
  // were taken earlier.
  btnEnhance = enhance.btn;

  group.btnPromotion = MakePlainButton(buttons, "btnPromotion", kit::Tone::Bonus, "btn_Promotion");
  group.btnUpgradeRank = MakePlainButton(buttons, "btnUpgradeRank", kit::Tone::Bonus, "btn_RankUp");
  btnUpRankHero = group.btnUpgradeRank->button;
}

}  // namespace lf
