/*
 * Builds one still page that shows the interface kit's widgets in their various states, filled
 * with fixed sample values. BuildKitPage makes the canvas and its background, and each helper then
 * adds one group at a hand-set place. The helpers share nothing but the canvas and do not look at
 * each other's size, so moving or enlarging one group means checking its neighbours by eye.
 */
#include "tools/gallery/kit_page.h"

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace lf::gallery {
namespace {

using kit::Role;
using kit::Tone;

// The box is 1048 wide, which on a canvas of 1080 leaves 16 at each side. The three counters take
// 900 of it.
void TopBar(Node& canvas) {
  Node& bar = kit::Box(canvas, "top", {0.5f, 1}, {0, -48}, {1048, 80});
  kit::Row(bar, 16);
  kit::MakeCounter(bar, "power", "icons/power", 300).value->SetText("48.6A");
  kit::MakeCounter(bar, "coins", "icons/coin", 300).value->SetText("12.5A");
  kit::MakeCounter(bar, "gems", "icons/gem", 300).value->SetText("1.2A");
}

void Buttons(Node& canvas) {
  // Five buttons of 190 take 950 of the 1048, leaving 98 for the gaps; a sixth would not fit.
  Node& row = kit::Box(canvas, "tones", {0.5f, 1}, {0, -170}, {1048, 120});
  kit::Row(row, 16);
  kit::Button(row, "ok", Tone::Confirm, "OK", {190, 110});
  kit::Button(row, "bonus", Tone::Bonus, "Bonus", {190, 110});
  kit::Button(row, "free", Tone::Free, "Free", {190, 110});
  kit::Button(row, "close", Tone::Danger, "Close", {190, 110});
  kit::Button(row, "neutral", Tone::Neutral, "Later", {190, 110});

  Node& row2 = kit::Box(canvas, "special", {0.5f, 1}, {0, -300}, {1048, 120});
  kit::Row(row2, 24);
  kit::CostButton cost = kit::MakeCostButton(row2, "enhance", Tone::Confirm, "Enhance", "icons/coin");
  cost.price->SetText("2.4A");
  // The same label and icon as the button before it, but marked as not affordable, so both states
  // can be compared side by side.
  kit::CostButton dear = kit::MakeCostButton(row2, "dear", Tone::Neutral, "Enhance", "icons/coin");
  dear.price->SetText("15.8A");
  dear.SetAffordable(false);
  kit::AdButton ad = kit::MakeAdButton(row2, "ad", "Claim x2", {400, 110});
  ad.count->node().SetActive(true);
  ad.count->SetText("3/5");
  kit::Badge(ad.button->node()).SetActive(true);
}

void Tiles(Node& canvas) {
  Node& row = kit::Box(canvas, "tiles", {0.5f, 1}, {0, -520}, {1048, 230});
  kit::Row(row, 12);
  // One tile for each rarity, with figures derived from it: rarity 2 shows "LV 11" and progress 4
  // of 8, rarity 4 shows "LV 19" and a full 8 of 8, and rarity 5 goes past the end with 10 of 8.
  for (int rarity = 0; rarity < kit::kRarityCount; ++rarity) {
    kit::ItemTile tile = kit::MakeItemTile(row, "tile", 136);
    tile.SetRarity(rarity);
    tile.icon->SetPicture(rarity % 2 ? "weapons/blade-silver" : "icons/skills/meteor-disaster");
    tile.level->SetText("LV " + std::to_string(3 + rarity * 4));
    tile.SetProgress(rarity * 2, 8);
    // The equipped, selected and badge marks go on different tiles, so each is seen by itself.
    if (rarity == 2) tile.equipped->SetActive(true);
    if (rarity == 4) tile.selected->SetActive(true);
    if (rarity == 5) tile.badge->SetActive(true);
  }
}

void Bars(Node& canvas) {
  Node& column = kit::Box(canvas, "bars", {0, 1}, {290, -760}, {520, 170});
  kit::Column(column, 16);
  kit::Bar amber = kit::MakeBar(column, "amber", "amber", {520, 40});
  // The fill and the text are set apart and nothing ties them together, so 0.7 and "7/10" must be
  // kept in step by hand. The red bar is given no text.
  amber.Set(0.7f);
  amber.text->SetText("7/10");
  kit::Bar red = kit::MakeBar(column, "red", "red", {520, 40});
  red.Set(0.3f);
  kit::Bar blue = kit::MakeBar(column, "blue", "blue", {520, 40});
  blue.Set(1.0f);
  blue.text->SetText("Full");
  Node& lockHolder = kit::Box(canvas, "lockHolder", {1, 1}, {-170, -760}, {290, 124});
  kit::Panel(lockHolder, "face", "ui/panel");
  kit::MakeLockCover(lockHolder, "Unlocks at LV 20");
}

void List(Node& canvas) {
  Node& holder = kit::Box(canvas, "listHolder", {0.5f, 0}, {-270, 420}, {500, 500});
  kit::Panel(holder, "well", "ui/well");
  kit::List list = kit::MakeList(holder, "list", 8);
  // The inset of 12 on each side leaves the view 476 high within the well of 500.
  list.view->node().Get<ui::RectTransform>()->Inset(12, 12, 12, 12);
  // Eight rows of 96 need 768 even without gaps, more than the view's height, so the page shows
  // how the list deals with content that does not fit.
  for (int i = 0; i < 8; ++i) {
    Node& row = kit::Box(*list.content, "row", {0, 1}, {0, 0}, {0, 96});
    kit::Size(row, {0, 96});
    kit::Panel(row, "face", "ui/panel");
    kit::Text(row, "txt", Role::Name, "Quest " + std::to_string(i + 1), ui::Align::Left)
        .node()
        .Get<ui::RectTransform>()
        ->Inset(24, 0, 24, 0);
  }
}

// A whole dialog with title, paragraph, two reward cells and a button. It has no backdrop, as it
// shares the page with the other samples.
void Popup(Node& canvas) {
  Node& root = kit::Fill(canvas, "PopupConfirm", 540, 0, 0, 1000);
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 500, .backdrop = false});
  dialog.title->SetText("Stage Cleared!");
  kit::Paragraph(*dialog.content, "txtDes", "The lanterns of Normal 2 - 3 burn again.");
  Node& cells = kit::Box(*dialog.content, "cells", {0.5f, 1}, {0, 0}, {400, 190});
  kit::Row(cells, 16);
  kit::RewardCell coins = kit::MakeRewardCell(cells, "coins", 120);
  coins.icon->SetPicture("icons/coin-pile");
  coins.amount->SetText("24.8A");
  coins.name->SetText("Coins");
  kit::RewardCell gems = kit::MakeRewardCell(cells, "gems", 120);
  // This cell gets a back picture of its own, while the coins cell keeps the one it was made with.
  gems.back->SetPicture("frames/rare");
  gems.icon->SetPicture("icons/gem-pile");
  gems.amount->SetText("120");
  gems.name->SetText("Gems");
  kit::Button(*dialog.footer, "btnOk", Tone::Confirm, "OK", {200, 110});
}

}  // namespace

// The scene builder that the gallery registers under "KitPage"; it runs on a scene that has no
// canvas yet and adds the root itself.
void BuildKitPage(Scene& scene) {
  Node& canvas = scene.AddRoot("Canvas");
  canvas.Add<ui::RectTransform>();
  canvas.Add<ui::Canvas>();
  // The background is added before the groups, so that they are drawn over it.
  ui::Image& sky = kit::Panel(canvas, "back", "ui/panel-dim");
  sky.color = render::Color{0.106f, 0.094f, 0.282f, 1};
  sky.kind = ui::Image::Kind::Simple;
  sky.SetPicture(std::string_view{});
  TopBar(canvas);
  Buttons(canvas);
  Tiles(canvas);
  Bars(canvas);
  List(canvas);
  Popup(canvas);
}

}  // namespace lf::gallery
