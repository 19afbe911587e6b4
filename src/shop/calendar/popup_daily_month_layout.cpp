/*
 * Builds the node tree of the daily login popup in code and hands the popup and its items
 * references to the parts they work with. Build stacks three blocks in the dialog's content: a
 * timer row, a week grid with arrows, and a streak track. The week grid comes from MakeDay and the
 * track's gifts from MakeStreak, and both fill their reward slots through MakeIcon. The result is
 * a starting state, with previews, touch areas and unused button labels switched off and sample
 * texts in the labels.
 */
#include <glm/gtc/quaternion.hpp>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "shop/calendar/popup_daily_month.h"

namespace lf {
namespace {

// Sizes are in canvas units and the week block is derived from them. Four columns with three
// 12-unit gaps make a grid 4 * 200 + 36 = 836 wide, and two rows with one gap make it 2 * 236 + 12
// = 484 high. Changing a cell therefore resizes the grid, its touch area and the week block
// together.
constexpr glm::vec2 kDayCell{200, 236};
constexpr glm::vec2 kStreakCell{170, 190};
constexpr float kIconSize = 96;
constexpr float kTrackWidth = 760;

// The node is 30 units taller than the icon to leave a strip for the amount below it, so a size of
// 96 gives a 96 by 126 slot. MakeDay's icon row uses the same 30 for its height, so the two must
// change together.
ItemDailyValue& MakeIcon(Node& parent, std::string name, float size) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ui::RectTransform>();
  kit::Size(node, {size, size + 30});
  auto& value = node.Add<ItemDailyValue>();
  ui::Image& icon = kit::Picture(node, "imgIcon", "icons/gem", {size, size});
  icon.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, 0}, {size, size});
  value.imgIcon = icon;
  ui::Label& amount = kit::Text(node, "txtValue", kit::Role::Label, "x1");
  amount.node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {size + 40, 34});
  value.txtValue = amount;
  // One touch area over the icon per kind of preview; the reward shows the one of its kind.
  const auto area = [&icon = icon.node()](std::string name) -> Node& {
    Node& node = kit::Fill(icon, std::move(name));
    // Zero alpha keeps the area invisible while its image still gives the button a surface to be
    // touched on.
    node.Add<ui::Image>().color = {1, 1, 1, 0};
    node.Add<ui::Button>();
    // Both areas cover the same icon, so they start inactive; otherwise one would lie over the
    // other.
    node.SetActive(false);
    return node;
  };
  value.triggerPreviewItem = area("previewItem").Add<TriggerPreviewItem>();
  value.triggerPreviewHero = area("previewHero").Add<TriggerPreviewHero>();
  return value;
}

// Day numbers count from 1 and are kept in the item, while Build stores the item at day - 1. The
// button fills the whole cell and serves as its background, which is why its own label is hidden
// and the texts and icons are separate children of the cell.
ItemDailyMonth& MakeDay(Node& grid, int day, PopupDailyMonth& popup) {
  Node& cell = grid.AddChild("day" + std::to_string(day));
  cell.Add<ui::RectTransform>();
  auto& item = cell.Add<ItemDailyMonth>();
  item.day = day;
  item.popupDailyMonth = popup;
  ui::Image& glow = kit::Picture(cell, "glowBoder", "ui/quest-glow", kDayCell + glm::vec2(24, 24));
  glow.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kDayCell + glm::vec2(24, 24));
  // The glow is 24 units larger than the cell, 12 on each side, and would otherwise catch taps
  // meant for the button or a neighbouring day.
  glow.raycastTarget = false;
  item.glowBoder = glow.node();
  ui::Button& press = kit::Button(cell, "btnReward", kit::Tone::Neutral, "", kDayCell);
  press.node().Get<ui::RectTransform>()->Stretch();
  kit::ButtonLabel(press).node().SetActive(false);
  item.btnReward = press.node().Add<ButtonBase>();
  item.txtDay = kit::Text(cell, "txtDay", kit::Role::Label, "Day");
  item.txtDay->node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -8}, {kDayCell.x, 36});
  Node& icons = kit::Box(cell, "icons", {0.5f, 0.5f}, {0, -14}, {kDayCell.x - 20, kIconSize + 30});
  kit::Row(icons, 4).align = ui::Align::Centre;
  item.itemDailyValues.emplace_back(MakeIcon(icons, "itemDailyValue", kIconSize));
  ui::Image& done = kit::Picture(cell, "complete", "icons/check", {110, 110});
  done.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, -10}, {110, 110});
  done.raycastTarget = false;
  item.complete = done.node();
  return item;
}

// The x given is the wanted centre of the gift on the track. Half the cell's width is taken off
// because the box is placed from the track's left edge. The item's day field receives the entry
// number, not the number of login days the gift stands for.
ItemConsecutiveMonth& MakeStreak(Node& track, int entry, float x) {
  Node& cell =
      kit::Box(track, "streak" + std::to_string(entry), {0, 0.5f}, {x - kStreakCell.x / 2, 60}, kStreakCell);
  auto& item = cell.Add<ItemConsecutiveMonth>();
  item.day = entry;
  ui::Image& glow = kit::Picture(cell, "glowBoder", "fx/glow", kStreakCell + glm::vec2(40, 40));
  glow.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 10}, kStreakCell + glm::vec2(40, 40));
  glow.raycastTarget = false;
  item.glowBoder = glow.node();
  ui::Button& press = kit::Button(cell, "btnReward", kit::Tone::Neutral, "", {120, 120});
  press.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -4}, {120, 120});
  // The button keeps its touch surface but is not drawn, so the chest picture alone is seen.
  press.node().Get<ui::Image>()->color = {1, 1, 1, 0};
  kit::ButtonLabel(press).node().SetActive(false);
  item.btnReward = press.node().Add<ButtonBase>();
  item.imgGift = kit::Picture(press.node(), "imgGift", "icons/chest", {110, 110});
  item.txtDay = kit::Text(cell, "txtDay", kit::Role::Label, "3 days");
  item.txtDay->node().Get<ui::RectTransform>()->Place({0.5f, 0}, {0, 0}, {kStreakCell.x + 30, 34});
  // What the streak holds, shown in a bubble while it is locked.
  Node& bubble = kit::Box(cell, "previewReward", {0.5f, 1}, {0, 150}, {260, 170});
  kit::Panel(bubble, "bg", "ui/tooltip").node().Get<ui::RectTransform>()->Stretch();
  Node& icons = kit::Fill(bubble, "icons", 12, 12, 12, 12);
  kit::Row(icons, 8).align = ui::Align::Centre;
  // Two slots are made for each streak gift, against one for a day. At 84 units each with a gap of
  // 8 they take 176 units, which fits the 260-unit bubble with its margins of 12.
  for (int i = 0; i < 2; ++i) item.itemDailyValues.emplace_back(MakeIcon(icons, "itemDailyValue", 84));
  item.previewReward = bubble.Add<PreviewGift>();
  bubble.SetActive(false);
  return item;
}

}  // namespace

// The member references assigned here are what the rest of the popup works through, so a part that
// is renamed or moved must still be assigned to its member.
void PopupDailyMonth::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 980});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtTitle = dialog.title;

  Node& timer = dialog.content->AddChild("timer");
  timer.Add<ui::RectTransform>();
  kit::Size(timer, {900, 52});
  kit::Row(timer, 12).align = ui::Align::Centre;
  kit::Size(kit::Picture(timer, "hourglass", "ui/hourglass", {40, 40}).node(), {40, 40});
  ui::Label& resets = kit::Text(timer, "txtResets", kit::Role::Label);
  // This label gets its text from the localization key, so none is passed when it is made.
  resets.node().Add<ui::LocalizedLabel>().SetKey("text_LoginResets");
  kit::Size(resets.node(), {280, 52});
  txtTimer = kit::Text(timer, "txtTimer", kit::Role::Name, "0d 00h");
  kit::Size(txtTimer->node(), {180, 52});

  // The week: arrows either side of a grid of seven days, with the touch area over it.
  Node& week = dialog.content->AddChild("week");
  week.Add<ui::RectTransform>();
  kit::Size(week, {940, 2 * kDayCell.y + 24});
  Node& grid = kit::Box(week, "grid", {0.5f, 0.5f}, {0, 0}, {4 * kDayCell.x + 3 * 12, 2 * kDayCell.y + 12});
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = kDayCell;
  layout.columns = 4;
  layout.spacing = {12, 12};
  layout.align = ui::Align::Centre;
  // Cells are added in day order and the grid lays them out four to a row, so days 1 to 4 fill the
  // first row and 5 to 7 the second.
  for (int day = 1; day <= kDaysAWeek; ++day) itemWeek[day - 1] = MakeDay(grid, day, *this);
  Node& area = kit::Box(week, "triggerRecieveDaily", {0.5f, 0.5f}, {0, 0}, {4 * kDayCell.x, 2 * kDayCell.y});
  auto& raycast = area.Add<ui::Image>();
  raycast.color = {1, 1, 1, 0};
  // The touch area lies over the day cells, so it starts out letting touches through to them. The
  // trigger gets a reference to this image so that the setting can be reached later.
  raycast.raycastTarget = false;
  auto& trigger = area.Add<TriggerRecieveDaily>();
  trigger.button = area.Add<ui::Button>();
  trigger.imgRaycast = raycast;
  trigger.popupDailyMonth = *this;
  triggerRecieveDaily = trigger;
  ui::Button& left = kit::IconButton(week, "btnLeft", "ui/pointer-arrow", kit::Tone::Neutral, 84);
  left.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {0, 0}, {84, 84});
  // The arrow picture points down: turned a quarter either way.
  left.node().Find("icon")->SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
  btnLeft = left.node().Add<ButtonBase>();
  ui::Button& right = kit::IconButton(week, "btnRight", "ui/pointer-arrow", kit::Tone::Neutral, 84);
  right.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {0, 0}, {84, 84});
  right.node().Find("icon")->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  btnRight = right.node().Add<ButtonBase>();

  // The streak track: a bar to sixteen days with a gift at 3, 8 and 16.
  Node& streaks = dialog.content->AddChild("streaks");
  streaks.Add<ui::RectTransform>();
  kit::Size(streaks, {940, 300});
  Node& track = kit::Box(streaks, "track", {0.5f, 0}, {0, 30}, {kTrackWidth, 260});
  const kit::Bar bar = kit::MakeBar(track, "progressConsecutive", "amber", {kTrackWidth, 32});
  bar.root->Get<ui::RectTransform>()->Place({0, 0.5f}, {0, -70}, {kTrackWidth, 32});
  bar.text->node().SetActive(false);
  progressConsecutive = *bar.fill;
  // The last milestone sets the scale of the bar, so the list must be ascending and end with a
  // value above zero.
  const float last = static_cast<float>(countConsecutiveLogin.back());
  for (std::size_t j = 0; j < countConsecutiveLogin.size(); ++j) {
    // On the 760-unit bar, day 3 of 16 lands at 142.5, day 8 at 380 and day 16 at 760. The last is
    // pulled back to 700 by the limit below, so that the final gift does not hang far over the
    // bar's end.
    const float x = kTrackWidth * static_cast<float>(countConsecutiveLogin[j]) / last;
    itemConsecutiveLogin[j] =
        MakeStreak(track, kFirstStreakEntry + static_cast<int>(j), std::min(x, kTrackWidth - 60));
  }
}

}  // namespace lf
