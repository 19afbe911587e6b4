/*
 * Builds the node tree of the gem, gold and relic dungeon door inside a kit dialog and keeps the
 * nodes the popup works with in its Ref fields. The banner, level row, reward well, key line and
 * auto-continue row go into the dialog's content in that order, and the action buttons go into its
 * footer. The pictures and the level text given here suit a single dungeon, while the popup serves
 * three, so whatever differs between them has to be reachable through a field.
 */
#include "battle/dungeons/dungeon_layout_parts.h"
#include "battle/dungeons/popup_dungeon_level_select.h"
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

namespace {
constexpr float kWidth = 960;
// At a width of 880 the height is 400 * 880 / 960 = 366.7, kept as 366. Change both numbers
// together or the picture loses its shape.
constexpr glm::vec2 kBannerSize{880, 366};  // the 960 x 400 banner, scaled
constexpr glm::vec2 kLeftBannerSize{140, 208};
constexpr glm::vec2 kLineSize{880, 110};
constexpr glm::vec2 kFooterButton{300, 120};
constexpr float kArrowSize = 104;
}  // namespace

void PopupDungeonLevelSelect::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  // rootCanvas and btnClose are inherited from Popup, so they have to be filled here along with
  // the fields this class declares.
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  txtTitle = dialog.title;

  Node& banner = dialog.content->AddChild("banner");
  banner.Add<ui::RectTransform>();
  kit::Size(banner, kBannerSize);
  ui::Image& main = kit::Picture(banner, "imgBannerDungeon", "banners/dungeon-gem", kBannerSize);
  main.node().Get<ui::RectTransform>()->Stretch();
  imgBannerDungeon = main;
  ui::Image& left = kit::Picture(banner, "imgBannerDungeonLeft", "banners/dungeon-gem-left", kLeftBannerSize);
  // The banner gets no row or column, so its children are placed by hand: {0, 1} is the top left
  // corner and the offset moves the picture 16 inwards on both axes.
  left.node().Get<ui::RectTransform>()->Place({0, 1}, {16, -16}, kLeftBannerSize);
  imgBannerDungeonLeft = left;
  btnPreview = kit::Button(banner, "btnPreview", kit::Tone::Free, "?", {96, 96});
  btnPreview->node().Get<ui::RectTransform>()->Place({1, 1}, {-16, -16}, {96, 96});

  // The level shown, between its arrows, and the mark of a level already beaten.
  Node& levels = dungeon_layout::CentredRow(*dialog.content, "levels", kLineSize, 24);
  btnBack = kit::Button(levels, "btnBack", kit::Tone::Neutral, "<", {kArrowSize, kArrowSize});
  kit::Size(btnBack->node(), {kArrowSize, kArrowSize});
  ui::Label& level = kit::Text(levels, "txtLevelSelect", kit::Role::Title, "Level 1");
  level.color = kit::palette::kLevel;
  kit::Size(level.node(), {420, 80});
  txtLevelSelect = level;
  // The mark is a child of the level label, not of the row, so showing or hiding it does not shift
  // the arrows.
  ui::Image& done = kit::Picture(level.node(), "completed", "icons/check", {64, 64});
  done.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {0, 0}, {64, 64});
  completed = done.node();
  btnNext = kit::Button(levels, "btnNext", kit::Tone::Neutral, ">", {kArrowSize, kArrowSize});
  kit::Size(btnNext->node(), {kArrowSize, kArrowSize});

  // What the level pays, and the keys left.
  Node& well = dialog.content->AddChild("rewardWell");
  well.Add<ui::RectTransform>();
  well.Add<ui::Image>().SetPicture("ui/well");
  // The height is the sum of what the column holds: the 36 label, the 72 reward line, the gap of 8
  // between them and 12 of padding above and below, 140 in all. A further line needs its height
  // and one more gap added.
  kit::Size(well, {kLineSize.x, 36 + 72 + 8 + 24});
  kit::Column(well, 8, {.left = 24, .right = 24, .top = 12, .bottom = 12});
  ui::Label& rewardLabel = kit::Text(well, "rewardLabel", kit::Role::Label);
  rewardLabel.node().Add<ui::LocalizedLabel>().SetKey("dungeon_Reward");
  rewardLabel.color = kit::palette::kMuted;
  kit::Size(rewardLabel.node(), {800, 36});
  const dungeon_layout::IconValue reward =
      dungeon_layout::MakeIconValue(well, "txtReward", "icons/gem", {800, 72}, 72);
  icReward = *reward.icon;
  txtReward = *reward.value;
  txtReward->color = kit::palette::kGain;
  const dungeon_layout::IconValue keys = dungeon_layout::MakeIconValue(
      *dialog.content, "txtKey", "icons/items/evil-hunt-key", {kLineSize.x, 80}, 72);
  iconKey = *keys.icon;
  txtKey = *keys.value;

  // Auto-continue: the next level starts by itself after a win while keys last.
  Node& autoRow = dungeon_layout::CentredRow(*dialog.content, "autoSweep", {kLineSize.x, 96}, 16);
  btnAutoSweep = kit::IconButton(autoRow, "btnAutoSweep", "ui/radio-off", kit::Tone::Neutral, 96);
  kit::Size(btnAutoSweep->node(), {96, 96});
  // The "on" picture lies over the button's own "off" picture, so toggling this one node is enough
  // to show the state.
  ui::Image& on = kit::Picture(btnAutoSweep->node(), "autoSweepOn", "ui/radio-on", {64, 64});
  autoSweepOn = on;
  ui::Label& autoLabel = kit::Text(autoRow, "autoSweepLabel", kit::Role::Name, "", ui::Align::Left);
  autoLabel.node().Add<ui::LocalizedLabel>().SetKey("dungeon_AutoContinue");
  kit::Size(autoLabel.node(), {520, 60});

  btnSweep = dungeon_layout::GameButton(*dialog.footer, "btnSweep", kit::Tone::Free, "dungeon_BtnSweep",
                                        kFooterButton);
  btnBattle = dungeon_layout::GameButton(*dialog.footer, "btnBattle", kit::Tone::Confirm, "dungeon_BtnBattle",
                                         kFooterButton);
  btnAds = *MakeButtonAdsBase(*dialog.footer, "btnAds", "", kFooterButton, true).ads;
}

}  // namespace lf
