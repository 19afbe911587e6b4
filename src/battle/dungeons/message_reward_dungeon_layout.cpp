/*
 * Builds the reward popup's node tree and stores the parts that the popup's logic changes later.
 * From top to bottom these are the reward row, the countdown and the footer with the key and
 * advertisement buttons. Build() must run before OnInit(), which connects the close, key and
 * advertisement buttons without checking them.
 */
#include "battle/dungeons/dungeon_layout_parts.h"
#include "battle/dungeons/message_reward_dungeon.h"
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

namespace {
constexpr glm::vec2 kButtonSize{340, 120};
constexpr glm::vec2 kTimerSize{600, 40};
}  // namespace

void MessageRewardDungeon::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 860});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("dungeon_RewardTitle");

  // Frame and amount take 176 + 420 = 596 of the row's 760 width, so a longer number has to fit
  // the label's 420.
  Node& cell = dungeon_layout::CentredRow(*dialog.content, "reward", {760, 200}, 24);
  ui::Image& frame = kit::Picture(cell, "frame", "frames/rare", {176, 176});
  kit::Size(frame.node(), {176, 176});
  ui::Image& icon = kit::Picture(frame.node(), "icRewardImage", "icons/gem", {128, 128});
  icRewardImage = icon;
  // The "+0", like the gem icon above, holds the place until SetUp() writes the real reward.
  ui::Label& value = kit::Text(cell, "txtValue", kit::Role::Critical, "+0");
  value.color = kit::palette::kGain;
  kit::Size(value.node(), {420, 96});
  txtValue = value;

  // The countdown to the next level, while auto-continue runs: its words above the bar, clear of it.
  Node& timer = dialog.content->AddChild("timerObj");
  timer.Add<ui::RectTransform>();
  kit::Size(timer, {760, 100});
  ui::Label& label = kit::Text(timer, "countdownLabel", kit::Role::Label);
  label.node().Add<ui::LocalizedLabel>().SetKey("dungeon_NextLevelIn");
  label.color = kit::palette::kMuted;
  label.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {-80, -4}, {460, 40});
  ui::Label& count = kit::Text(timer, "countdownText", kit::Role::Name, "5.0");
  count.color = kit::palette::kLevel;
  count.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {220, -2}, {140, 44});
  countdownText = count;
  Node& track = kit::Box(timer, "track", {0.5f, 0}, {0, 10}, kTimerSize);
  track.Add<ui::Image>().SetPicture("ui/bar-track");
  // The inset of 4 on each side leaves the track's edge visible: 592 by 32 inside 600 by 40.
  auto& fill = kit::Fill(track, "fillTimer", 4, 4, 4, 4).Add<ui::Image>();
  fill.SetPicture("ui/bar-amber");
  // SetFillAmount() drives the bar during the countdown, so the image has to be of the Filled
  // kind. The starting 0 matches the countdown's first value, 1 - 5/5.
  fill.kind = ui::Image::Kind::Filled;
  fill.SetFillAmount(0);
  fillTimer = fill;
  timerObj = timer;
  // Hidden from the start; OnShowDone() switches it on only when the next level is to start by
  // itself.
  timer.SetActive(false);

  ButtonBase& next = dungeon_layout::GameButton(*dialog.footer, "key", kit::Tone::Confirm, "", kButtonSize);
  // The face lies over the button and carries text, key icon and count in one row. They are 180,
  // 56 and 70 wide, 306 of the button's 340, which leaves 34 for gaps and margins.
  Node& face = kit::Fill(next.node(), "face", 0, 6, 0, 0);
  ui::LinearLayout& faceRow = kit::Row(face, 8);
  faceRow.align = ui::Align::Centre;
  // Keeps the row from setting the children's height, so each keeps the size given below.
  faceRow.controlCross = false;
  ui::Label& nextText = kit::Text(face, "txtNext", kit::Role::Button);
  nextText.node().Add<ui::LocalizedLabel>().SetKey("dungeon_BtnNextLevel");
  kit::Size(nextText.node(), {180, 60});
  ui::Image& keyIcon = kit::Picture(face, "icKey", "icons/items/evil-hunt-key", {56, 56});
  kit::Size(keyIcon.node(), {56, 56});
  icKey = keyIcon;
  ui::Label& keys = kit::Text(face, "txtKey", kit::Role::Label, "1/2");
  kit::Size(keys.node(), {70, 48});
  txtKey = keys;
  // The button's built-in label is switched off because the face already shows the text.
  kit::ButtonLabel(*next.Button()).node().SetActive(false);
  key = next;
  // Same size as the key button, since SetUp() shows one or the other in the footer.
  btnAds = *MakeButtonAdsBase(*dialog.footer, "btnAds", "", kButtonSize, true).ads;
}

}  // namespace lf
