/*
 * Lays out the dungeon overlay in code, from one Build that serves each dungeon type. Build asks
 * Dungeon() which parts to make, places them at fixed canvas positions and stores them in the
 * screen's fields; parts a dungeon lacks stay null. The helpers make the timer, the boss bar and
 * the versus band, and the timer and the band start switched off, to be shown later by the run.
 */
#include "battle/dungeons/screen_dungeon.h"
#include "battle/dungeons/versus_intro.h"
#include "battle/fighters/heath_bar.h"
#include "battle/modes/time_count_boss.h"
#include "core/kit/kit.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/rect_transform.h"

namespace lf {
namespace {

// The stage zone of battle.png, canvas units from the top left: the title where the stage's name sits,
// the timer on the wave track's line and the counter below it.
constexpr float kTitleY = 178;
// The line the bar is centred on, not its top: with a height of 40 the bar runs from 224 to 264.
constexpr float kTrackY = 244;
// The track is 400 wide and centred at 540, the middle of the 1080 units that the versus band
// spans.
constexpr float kTrackLeft = 340, kTrackRight = 740;
constexpr float kBarHeight = 40;
constexpr float kCounterY = 300;
constexpr glm::vec2 kRunSize{200, 96};
// The vertical centre of the button; Build takes off half the height, so its top is at 330 - 48 =
// 282.
constexpr float kRunY = 330;
// The versus intro: a band across the field with the hero on the left and the boss on the right.
constexpr float kVersusTop = 380, kVersusHeight = 480;
constexpr glm::vec2 kBannerSize{380, 440};
// Scaled, the banner is 342 by 396, so from a bottom of 80 it reaches 476 and stays within the
// band's height of 480.
constexpr float kBannerScale = 0.9f;
// The banner's figure stands on its node's point: this puts it whole in the band's left half.
constexpr glm::vec2 kBannerAt{216, 80};
constexpr glm::vec2 kBossSize{300, 300};
constexpr glm::vec2 kBurstSize{300, 300};

// Callers measure y downwards from the top edge, while the rect's y grows upwards, hence the
// minus: a y of 380 is placed at -380.
Node& TopLeft(Node& parent, std::string name, float x, float y, glm::vec2 size) {
  return kit::Box(parent, std::move(name), {0, 1}, {x, -y}, size);
}

// Takes y as the centre line of the bar and returns the timer switched off, with its fill and
// seconds label already handed to the component.
TimeCountBoss& MakeTimer(Node& root, float y) {
  const glm::vec2 size{kTrackRight - kTrackLeft, kBarHeight};
  Node& timer = TopLeft(root, "timeCountBoss", kTrackLeft, y - size.y / 2, size);
  timer.Add<ui::Image>().SetPicture("ui/bar-track");
  // The inset of 4 on each side leaves the track visible as a rim around the fill.
  auto& fill = kit::Fill(timer, "fill", 4, 4, 4, 4).Add<ui::Image>();
  fill.SetPicture("ui/bar-amber");
  fill.kind = ui::Image::Kind::Filled;
  fill.SetFillAmount(1);
  ui::Image& glass = kit::Picture(timer, "hourglass", "ui/hourglass", {56, 56});
  glass.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {-36, 0}, {56, 56});
  ui::Label& seconds = kit::Text(timer, "txtTime", kit::Role::Label, "40");
  auto& count = timer.Add<TimeCountBoss>();
  count.imgTimeCount = fill;
  count.txtTime = seconds;
  timer.SetActive(false);
  return count;
}

HeathBar& MakeBossBar(Node& root) {
  const float width = kTrackRight - kTrackLeft;
  Node& total = TopLeft(root, "bossHeath", kTrackLeft, kTrackY - kBarHeight / 2, {width, kBarHeight});
  total.Add<ui::Image>().SetPicture("ui/bar-track");
  // Anchored at the left middle and 4 units in, the fill is 392 by 32 inside a track of 400 by 40,
  // the same rim as the timer's.
  Node& pivot = kit::Box(total, "fill", {0, 0.5f}, {4, 0}, {width - 8, kBarHeight - 8});
  pivot.Add<ui::Image>().SetPicture("ui/bar-red");
  ui::Image& icon = kit::Picture(total, "icon", "icons/boss", {84, 84});
  icon.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {42, 0}, {84, 84});
  // The component sits on a child of the bar and is pointed at both the whole bar and its fill.
  auto& bar = total.AddChild("HeathBar").Add<HeathBar>();
  bar.heathTotal = &total;
  bar.imageHeath = &pivot;
  return bar;
}

void MakeVersus(Node& root, ScreenDungeon& screen) {
  Node& band = TopLeft(root, "activityBossFight", 0, kVersusTop, {1080, kVersusHeight});
  auto& intro = band.Add<VersusIntro>();
  // The band is its own child so that it can open while the fighters come in at full size.
  Node& back = kit::Fill(band, "animBg");
  back.Add<ui::Image>().SetPicture("ui/versus-band");
  Node& hero = kit::Box(band, "hero", {0, 0}, kBannerAt, kBannerSize);
  // With the pivot in the lower left corner, the scale shrinks the banner towards kBannerAt
  // instead of towards its middle.
  hero.Get<ui::RectTransform>()->pivot = {0, 0};
  hero.SetLocalScale({kBannerScale, kBannerScale, 1});
  screen.animHelperUiPlayer = hero.Add<CanvasFigure>();
  ui::Image& boss = kit::Picture(band, "boss", "icons/boss", kBossSize);
  boss.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-70, 0}, kBossSize);
  Node& foreground = kit::Box(band, "animForeground", {0.5f, 0.5f}, {0, 0}, kBurstSize);
  ui::Image& burst = kit::Picture(foreground, "burst", "ui/versus-burst", kBurstSize);
  ui::Label& versus = kit::Text(foreground, "txtVersus", kit::Role::Critical, "VS");
  versus.color = kit::palette::kLevel;
  versus.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {240, 120});
  intro.background = back;
  intro.hero = hero;
  intro.boss = boss.node();
  intro.versus = foreground;
  intro.burst = burst.node();
  screen.activityBossFight = band;
  // Switched off once its parts are wired, so the intro plays when SetActiveActivityBossFight
  // turns the band on.
  band.SetActive(false);
}

}  // namespace

void ScreenDungeon::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  // Dungeon() is pure virtual in ScreenDungeon, so Build needs a fully constructed dungeon screen
  // and can't be called from the base constructor.
  const bool trait = Dungeon() == StateSpamEnemy::DungeonTrait;

  ui::Label& title = kit::Text(root, "txtTitle", kit::Role::Name);
  title.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -(kTitleY - 24)}, {640, 56});
  // The key ends in the name ToString gives the mode, so renaming a mode there also needs a
  // matching localization key.
  title.node().Add<ui::LocalizedLabel>().SetKey("dungeon_Title" + std::string(ToString(Dungeon())));

  // The giant's bar takes the track line in the trait dungeon, which pushes the timer down to the
  // counter's line at 300; elsewhere the timer has the track line to itself.
  if (trait) {
    bossHeath = MakeBossBar(root);
    ui::Label& level = kit::Text(root, "txtLevel", kit::Role::Value, "1");
    level.color = kit::palette::kLevel;
    level.node().Get<ui::RectTransform>()->Place({0, 1}, {kTrackLeft - 150, -(kTrackY - 28)}, {120, 56});
    txtLevel = level;
    timeCountBoss = MakeTimer(root, kCounterY);
  } else {
    timeCountBoss = MakeTimer(root, kTrackY);
  }
  // Gold and trait have a single boss and get no counter, so txtWave stays null for them and
  // UpdateWave does nothing.
  if (Dungeon() == StateSpamEnemy::DungeonGem || Dungeon() == StateSpamEnemy::DungeonRelic) {
    ui::Label& wave = kit::Text(root, "txtWave", kit::Role::Value, "1 / 1");
    wave.node().Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -(kCounterY - 28)}, {300, 56});
    txtWave = wave;
  }

  ui::Button& run = kit::Button(root, "btnRun", kit::Tone::Danger, "", kRunSize);
  run.node().Get<ui::RectTransform>()->Place({1, 1}, {-16, -(kRunY - kRunSize.y / 2)}, kRunSize);
  kit::ButtonLabel(run).node().Add<ui::LocalizedLabel>().SetKey("dungeon_BtnRun");
  btnRun = run;
  // Appears with PlayTime; the trait button stays visible, and its mode makes it unpressable
  // during the intro.
  if (!trait) run.node().SetActive(false);

  MakeVersus(root, *this);
}

}  // namespace lf
