/*
 * Builds the node trees of the surge popup and its explanation page in code and stores the nodes
 * in the fields that the popups use later. PopupPowerSurge::Build lays out the timer, the bar and
 * the footer buttons, and calls MakeChest for each table row, then SetData to fill the chest in.
 * The order of creation matters: chests are appended in row order, which OnInit turns into
 * saved-state indexes, and the explanation steps are appended in the order they are handed to the
 * pop-in routine.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "shop/power_surge/popup_power_surge.h"

namespace lf {
namespace {

constexpr float kTrackWidth = 820;
constexpr glm::vec2 kChestSize{130, 120};
constexpr int kIconsPerChest = 4;
constexpr float kChestScale = 0.55f;

// Makes one chest with placeholder text and icons, which SetData replaces. The caller passes x as
// the chest's centre; half the width, 65, is taken off to place the cell by its left edge.
ItemRewardPowerSurge& MakeChest(Node& track, int index, float x) {
  Node& cell = kit::Box(track, "chest" + std::to_string(index), {0, 0.5f}, {x - kChestSize.x / 2, 10},
                        {kChestSize.x, 220});
  auto& chest = cell.Add<ItemRewardPowerSurge>();
  ui::Image& glow = kit::Picture(cell, "lightObj", "fx/glow", {200, 200});
  glow.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 125}, {200, 200});
  // The glow is larger than the chest, 200 against 130 by 120, so it must not take the taps meant
  // for the chest.
  glow.raycastTarget = false;
  chest.lightObj = glow.node();
  Node& figureNode = kit::Box(cell, "chest", {0.5f, 1}, {0, 0}, kChestSize);
  auto& figure = figureNode.Add<CanvasFigure>();
  figure.SetRig("props/chest");
  // The chest is drawn for the reward popup's stage; here it stands in a row of six.
  figureNode.SetLocalScale({kChestScale, kChestScale, 1});
  // The figure is what the player taps, as the button components sit on this same node.
  figure.raycastTarget = true;
  chest.animHelper = figure;
  figureNode.Add<ui::Button>();
  chest.btnReward = figureNode.Add<ButtonBase>();
  chest.txtPowerSurgeMilliStone = kit::Text(cell, "txtPowerSurgeMilliStone", kit::Role::Name, "0");
  chest.txtPowerSurgeMilliStone->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0},
                                                                        {kChestSize.x, 40});
  // What it holds, above it for a moment after a tap.
  Node& bubble = kit::Box(cell, "rewardObj", {0.5f, 1}, {0, 170}, {300, 110});
  kit::Panel(bubble, "bg", "ui/tooltip").node().Get<ui::RectTransform>()->Stretch();
  Node& icons = kit::Fill(bubble, "icons", 12, 12, 12, 12);
  ui::LinearLayout& row = kit::Row(icons, 6);
  row.align = ui::Align::Centre;
  row.controlCross = false;
  // Four slots is the most a chest can show: SetData hides the spare ones, and a fifth icon would
  // have no place.
  for (int i = 0; i < kIconsPerChest; ++i) {
    ui::Image& icon = kit::Picture(icons, "icReward", "icons/gem", {64, 64});
    kit::Size(icon.node(), {64, 64});
    chest.icReward.emplace_back(icon);
  }
  // The bubble starts hidden and appears when ShowReward activates it.
  bubble.SetActive(false);
  chest.rewardObj = bubble;
  return chest;
}

}  // namespace

// tables must be set before this runs. Without it the dialog is still built, but with no chests.
void PopupPowerSurge::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 940});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_PowerSurge");
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey("text_PowerSurgeDes");

  Node& timer = dialog.content->AddChild("timer");
  timer.Add<ui::RectTransform>();
  kit::Size(timer, {860, 52});
  kit::Row(timer, 12).align = ui::Align::Centre;
  kit::Size(kit::Picture(timer, "hourglass", "ui/hourglass", {40, 40}).node(), {40, 40});
  txtTimer = kit::Text(timer, "txtTimer", kit::Role::Name, "");
  kit::Size(txtTimer->node(), {240, 52});

  // The chests stand over the bar of views, each at its own count.
  Node& track = dialog.content->AddChild("track");
  track.Add<ui::RectTransform>();
  kit::Size(track, {kTrackWidth + 40, 360});
  Node& rail = kit::Box(track, "rail", {0.5f, 0}, {0, 20}, {kTrackWidth, 320});
  const kit::Bar bar = kit::MakeBar(rail, "progress", "blue", {kTrackWidth, 40});
  bar.root->Get<ui::RectTransform>()->Place({0, 0}, {0, 0}, {kTrackWidth, 40});
  imgFill = *bar.fill;
  txtCountAds = *bar.text;
  // The conditional yields a temporary copy of the rows, which this reference keeps alive until
  // Build returns. Nothing may keep a pointer into it; SetData copies the row it is given.
  const auto& rows = tables ? tables->powerSurge : std::vector<PowerSurgeReward>{};
  // The chests stand evenly along the bar, each over its own count.
  const float step = rows.empty() ? 0.0f : kTrackWidth / static_cast<float>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The half step centres each chest in its own share of the bar. The position follows from the
    // row's index and not its countAds: six rows give a step of about 136.7, with centres from
    // 68.3 to 751.7.
    const float x = step * (static_cast<float>(i) + 0.5f);
    ItemRewardPowerSurge& chest = MakeChest(rail, static_cast<int>(i), x);
    chest.SetData(rows[i].countAds, tables->GetSpriteItem(rows[i].rewardTypes), rows[i]);
    itemRewardPowerSurges.emplace_back(chest);
  }

  ui::Button& info = kit::IconButton(*dialog.footer, "btnTut", "icons/quests", kit::Tone::Neutral, 110);
  btnTut = info.node().Add<ButtonBase>();
  ui::Button& claim = kit::Button(*dialog.footer, "btnClaim", kit::Tone::Confirm, "", {380, 120});
  kit::ButtonLabel(claim).node().Add<ui::LocalizedLabel>().SetKey("btn_Claim");
  auto& claimButton = claim.node().Add<ButtonBase>();
  claimButton.noti = kit::Badge(claim.node());
  Node& cover = *kit::MakeLockCover(claim.node()).root;
  // The cover starts hidden; CheckStateButtonClaim sets the button's real state when the popup is
  // shown.
  cover.SetActive(false);
  claimButton.disable = cover;
  btnClaim = claimButton;
}

void PopupTutPowerSurge::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 820});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_PowerSurge");
  // Adds one row with an icon and a localized text. Every row also goes into tutObjects, which
  // Show scales to zero and passes on for the pop-in, so a row added without this helper would not
  // take part.
  const auto step = [&](const char* name, const char* icon, const char* key) {
    Node& row = dialog.content->AddChild(name);
    row.Add<ui::RectTransform>();
    kit::Size(row, {740, 130});
    ui::LinearLayout& line = kit::Row(row, 20);
    line.align = ui::Align::Left;
    line.controlCross = false;
    kit::Size(kit::Picture(row, "icon", icon, {100, 100}).node(), {100, 100});
    Node& words = row.AddChild("words");
    words.Add<ui::RectTransform>();
    kit::Size(words, {600, 120});
    kit::Paragraph(words, "txt").node().Add<ui::LocalizedLabel>().SetKey(key);
    tutObjects.emplace_back(row);
  };
  step("step1", "icons/advert", "text_PowerSurgeTut1");
  step("step2", "icons/chest", "text_PowerSurgeTut2");
  step("step3", "icons/power-surge", "text_PowerSurgeTut3");
}

}  // namespace lf
