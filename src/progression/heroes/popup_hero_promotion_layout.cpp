/*
 * Builds the node trees of the promotion offer and of its result. Each Build makes a dialog, a
 * hero block, rows of labels and a footer button, and stores in the popup's references the parts
 * that SetUp writes to. Fixed captions get a localization key here, while labels that depend on
 * the hero start empty. Build has to run before SetUp, and before OnInit can attach the click to
 * btnPromotion.
 */
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/hero_layout_parts.h"
#include "progression/heroes/popup_hero_promotion.h"
#include "progression/heroes/popup_unlock_new_hero.h"

namespace lf {
namespace {
constexpr float kWidth = 880;
constexpr glm::vec2 kBlock{400, 380};
// The most prices the offer can display; SetUp hides the cells that a promotion does not use.
constexpr int kCostCells = 3;
// The length of the result's star row; SetUp lights as many of these as the promotions reached.
constexpr int kStars = 6;
constexpr float kStarSize = 72;

// "LV 100 ➜ LV 120" with the next level in the gain colour.
void LevelsRow(Node& parent, Ref<ui::Label>& from, Ref<ui::Label>& to) {
  // The labels on both sides are 240 wide, so the arrow stays in the middle of the three whatever
  // the number of digits. The two references are output parameters, through which the caller's
  // members receive the labels.
  Node& row = hero_layout::Row(parent, "levels", 64, 24);
  ui::Label& now = kit::Text(row, "levelCurrent", kit::Role::Value, "");
  kit::Size(now.node(), {240, 64});
  ui::Label& arrow = kit::Text(row, "arrow", kit::Role::Value, "➜");
  kit::Size(arrow.node(), {80, 64});
  ui::Label& next = kit::Text(row, "levelNext", kit::Role::Value, "");
  kit::Size(next.node(), {240, 64});
  next.color = kit::palette::kGain;
  from = now;
  to = next;
}
}  // namespace

void PopupHeroPromotion::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_Promotion");
  const HeroBlock block = MakeHeroBlock(*dialog.content, kBlock);
  animHelperUi = *block.banner;
  // The hero block comes with a rank label that SetUp does not fill, so it is switched off.
  block.rank->node().SetActive(false);
  txtNameHero = *block.name;
  LevelsRow(*dialog.content, levelCurrent, levelNext);
  Node& bonusRow = hero_layout::Row(*dialog.content, "bonus", 64, 16);
  // The icon is fixed because the bonus is to attack whatever the hero; just the percentage beside
  // it changes.
  ui::Image& attack = kit::Picture(bonusRow, "icAttack", "icons/attack", {56, 56});
  kit::Size(attack.node(), {56, 56});
  ui::Label& bonus = kit::Text(bonusRow, "txtOwnerEffect", kit::Role::Value, "");
  kit::Size(bonus.node(), {260, 64});
  bonus.color = kit::palette::kGain;
  txtOwnerEffect = bonus;
  Node& costs = hero_layout::Row(*dialog.content, "items", 100, 24);
  for (int i = 0; i < kCostCells; ++i) {
    Node& cell = costs.AddChild("item" + std::to_string(i));
    cell.Add<ui::RectTransform>();
    cell.Add<ui::Image>().SetPicture("ui/pill");
    kit::Size(cell, {230, 84});
    // The gem is a placeholder until SetUp puts in the sprite of the item that the price asks for.
    ui::Image& icon = kit::Picture(cell, "icon", "icons/gem", {60, 60});
    icon.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {42, 0}, {60, 60});
    ui::Label& amount = kit::Text(cell, "txtValue", kit::Role::Name, "");
    // The left inset of 76 keeps the amount clear of the 60-wide icon at that end of the cell.
    amount.node().Get<ui::RectTransform>()->Inset(76, 4, 12, 4);
    // SetUp matches cell i to price i, so the order of creation counts. Cells are appended without
    // clearing the list, so Build is meant to run once per popup.
    items.push_back({cell, icon, amount});
  }
  // The caption is left empty because the LocalizedLabel added next supplies it.
  ui::Button& buy = kit::Button(*dialog.footer, "btnPromotion", kit::Tone::Confirm, "", {360, 120});
  kit::ButtonLabel(buy).node().Add<ui::LocalizedLabel>().SetKey("btn_Promotion");
  // The ButtonBase joins the plain button to its lock cover. OnInit attaches the purchase to it,
  // and SetUp sets its state by whether the price can be paid.
  auto& base = buy.node().Add<ButtonBase>();
  base.button = buy;
  Node& cover = *kit::MakeLockCover(buy.node()).root;
  // The cover starts hidden, so the button looks available until SetUp decides.
  cover.SetActive(false);
  base.disable = cover;
  btnPromotion = base;
}

void PopupUnlockHeroPromotion::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_Promoted");
  const HeroBlock block = MakeHeroBlock(*dialog.content, kBlock);
  animHelperUi = *block.banner;
  // As in the offer, the rank label has no text to show here.
  block.rank->node().SetActive(false);
  txtNameHero = *block.name;
  Node& stars = hero_layout::Row(*dialog.content, "star", kStarSize + 8, 8);
  for (int i = 0; i < kStars; ++i) {
    ui::Image& mark =
        kit::Picture(stars, "star" + std::to_string(i), "icons/settings/star", {kStarSize, kStarSize});
    kit::Size(mark.node(), {kStarSize, kStarSize});
    // Stars are kept in row order because SetUp lights them from the first one on.
    star.emplace_back(mark.node());
  }
  // "Promotion 2" under the stars, then the attack bonus it brought.
  Node& level = hero_layout::Row(*dialog.content, "promotion", 64, 12);
  // The caption is right-aligned and the number after it left-aligned, in boxes of equal width, so
  // the two meet in the middle and read as one phrase.
  ui::Label& caption = kit::Text(level, "txtPromotion", kit::Role::Label, "", ui::Align::Right);
  caption.node().Add<ui::LocalizedLabel>().SetKey("txt_PromotionLV");
  caption.color = kit::palette::kMuted;
  kit::Size(caption.node(), {300, 64});
  ui::Label& promotions = kit::Text(level, "txtLevelStar", kit::Role::Value, "", ui::Align::Left);
  kit::Size(promotions.node(), {300, 64});
  promotions.color = kit::palette::kLevel;
  txtLevelStar = promotions;
  Node& row = hero_layout::Row(*dialog.content, "values", 64, 16);
  ui::Image& attack = kit::Picture(row, "icAttack", "icons/attack", {56, 56});
  kit::Size(attack.node(), {56, 56});
  ui::Label& value = kit::Text(row, "txtValue", kit::Role::Value, "", ui::Align::Left);
  kit::Size(value.node(), {200, 64});
  value.color = kit::palette::kGain;
  txtValue = value;
  ui::Button& ok = kit::Button(*dialog.footer, "btnOk", kit::Tone::Confirm, "", {320, 120});
  kit::ButtonLabel(ok).node().Add<ui::LocalizedLabel>().SetKey("btn_Ok");
  // The button just closes the popup: the price and the bonus were settled before it opened.
  ok.onClick.Connect(this, [this] { OnClosePopup(); });
}

}  // namespace lf
