/*
 * Builds the parts of the campaign panel in code and stores them in CampaignLevel's references.
 * Positions are written as distances from the top left of the screen and turned into anchored
 * positions, whose y grows upward. The boss bar, timer, loop mark and attack button all start
 * inactive, and CampaignLevel's methods show them when the battle calls for them.
 */
#include "battle/fighters/heath_bar.h"
#include "battle/modes/campaign_level.h"
#include "battle/modes/time_count_boss.h"
#include "core/kit/kit.h"
#include "core/shell/ui_main_menu.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/rect_transform.h"

namespace lf {
namespace {

// The stage zone of battle.png, canvas units from the top left.
constexpr float kTrackY = 244;
// The boss bar takes this same span, 740 - 340 = 400 units, because it stands in the track's
// place.
constexpr float kTrackLeft = 340;
constexpr float kTrackRight = 740;
constexpr float kBarHeight = 34;
constexpr float kTimerY = 292;
constexpr glm::vec2 kTimerSize{300, 40};
constexpr glm::vec2 kBossIcon{84, 84};
constexpr glm::vec2 kLoopIcon{64, 64};
constexpr glm::vec2 kAttackBossSize{320, 104};
constexpr float kAttackBossY = 346;
constexpr float kHintBobUnits = 14;
constexpr float kHintBobSeconds = 0.5f;
constexpr float kHintAbove = 76;

// Takes y as a distance down from the top edge and negates it, since the anchor {0, 1} is the top
// left corner and y grows upward.
Node& TopLeft(Node& parent, std::string name, float x, float y, glm::vec2 size) {
  return kit::Box(parent, std::move(name), {0, 1}, {x, -y}, size);
}

// The boss's bar: a track and a red fill that shrinks toward its left end.
HeathBar& MakeBossBar(Node& root) {
  const float width = kTrackRight - kTrackLeft;
  // kTrackY is the bar's middle line, so its top edge is at 244 - 17 = 227.
  Node& total = TopLeft(root, "heathBarBoss", kTrackLeft, kTrackY - kBarHeight / 2, {width, kBarHeight});
  total.Add<ui::Image>().SetPicture("ui/bar-track");
  // The fill is inset 4 units on each side: 392 x 26 inside the 400 x 34 track.
  Node& pivot = kit::Box(total, "fill", {0, 0.5f}, {4, 0}, {width - 8, kBarHeight - 8});
  pivot.Add<ui::Image>().SetPicture("ui/bar-red");
  ui::Image& icon = kit::Picture(total, "icon", "icons/boss", kBossIcon);
  icon.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {kBossIcon.x / 2, 0}, kBossIcon);
  auto& bar = total.AddChild("HeathBar").Add<HeathBar>();
  bar.heathTotal = &total;
  bar.imageHeath = &pivot;
  total.SetActive(false);
  return bar;
}

TimeCountBoss& MakeTimer(Node& root) {
  // Centred under the track: the left edge is at (340 + 740 - 300) / 2 = 390 and the top at 292 -
  // 20 = 272.
  Node& timer = TopLeft(root, "timeCountBoss", (kTrackLeft + kTrackRight - kTimerSize.x) / 2,
                        kTimerY - kTimerSize.y / 2, kTimerSize);
  timer.Add<ui::Image>().SetPicture("ui/bar-track");
  Node& fillNode = kit::Fill(timer, "fill", 4, 4, 4, 4);
  auto& fill = fillNode.Add<ui::Image>();
  fill.SetPicture("ui/bar-amber");
  fill.kind = ui::Image::Kind::Filled;
  // Starts full, to match the 30 in the label, until TimeCountBoss takes both over.
  fill.SetFillAmount(1);
  ui::Image& glass = kit::Picture(timer, "hourglass", "ui/hourglass", {48, 48});
  glass.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {-30, 0}, {48, 48});
  ui::Label& seconds = kit::Text(timer, "txtTime", kit::Role::Label, "30");
  auto& count = timer.Add<TimeCountBoss>();
  count.imgTimeCount = fill;
  count.txtTime = seconds;
  timer.SetActive(false);
  return count;
}

}  // namespace

// Must run once per panel: it appends to waveTrack, and a second run would list the same nodes
// twice and add a second set of parts.
void CampaignLevel::Build(Node& root, UiMainMenu& menu) {
  mainMenu = menu;
  for (std::size_t i = 0; i < menu.node().childCount(); ++i) {
    Node& part = menu.node().child(i);
    // Only direct children of the menu are matched, and by name, so renaming these nodes there
    // would leave them on screen during a boss fight.
    if (part.name() == "waveTrack" || part.name() == "wave" || part.name() == "bossMark")
      waveTrack.emplace_back(part);
  }
  heathBarBoss = MakeBossBar(root);
  timeCountBoss = MakeTimer(root);

  ui::Image& loop = kit::Picture(root, "iconLoopWave", "ui/auto-arrows", kLoopIcon);
  // Sits left of the track at x 340 - 96 = 244, with its top at 244 - 32 = 212 so that its middle
  // is on the track's line.
  loop.node().Get<ui::RectTransform>()->Place({0, 1}, {kTrackLeft - 96, -(kTrackY - kLoopIcon.y / 2)},
                                              kLoopIcon);
  iconLoopWave = loop.node();
  loop.node().SetActive(false);

  btnAttackBoss = kit::Button(root, "btnAttackBoss", kit::Tone::Danger, "", kAttackBossSize);
  btnAttackBoss->node().Get<ui::RectTransform>()->Place(
      {0.5f, 1}, {0, -(kAttackBossY - kAttackBossSize.y / 2)}, kAttackBossSize);
  kit::ButtonLabel(*btnAttackBoss).node().Add<ui::LocalizedLabel>().SetKey("btn_AttackBoss");
  btnAttackBoss->node().SetActive(false);

  // As a child of the button the hint appears and disappears with it.
  ui::Image& hint = kit::Picture(btnAttackBoss->node(), "firstTapBossTutorial", "ui/pointer-arrow", {72, 72});
  ui::RectTransform& hintRect = *hint.node().Get<ui::RectTransform>();
  hintRect.Place({0.5f, 1}, {0, kHintAbove}, {72, 72});
  // Bobs toward the button, so the eye finds it.
  tween::Value(hint, kHintAbove, kHintAbove - kHintBobUnits, kHintBobSeconds, [&hintRect](float y) {
    hintRect.anchoredPosition.y = y;
  }).SetLoops(-1, LoopType::Yoyo);
  firstTapBossTutorial = hint.node();
}

}  // namespace lf
