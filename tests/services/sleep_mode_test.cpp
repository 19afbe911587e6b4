/*
 * Checks when the game falls asleep, what sleep turns off, and how the sleep screen is drawn, read
 * and left. The fixture holds an interface canvas that sleep hides, a counter standing in for the
 * battle, the sleep screen and the manager. Idle time is passed by stepping frames, touches go
 * through the event system, and waking drives the handle's drag methods directly. The render and
 * time settings are read from their global objects before and after.
 */
#include "core/shell/sleep_mode_manager.h"

#include <gtest/gtest.h>

#include "engine/render/device.h"
#include "engine/render/graphics.h"

#include "core/shell/drag_btn.h"
#include "core/shell/sleep_ui.h"
#include "data/player/player_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "services_fixture.h"

namespace lf {
namespace {

// A battle that counts its fixed steps, the sleep screen and the manager, as the battle scene holds them.
class Counter : public Behaviour {
 public:
  void FixedStep() override { ++steps; }
  int steps = 0;
};

class Sleep : public testing::ServicesTest {
 protected:
  void SetUp() override {
    profile = &managers->AddChild("PlayerData").Add<PlayerData>();
    interface = &scene->AddRoot("Interface");
    interface->Add<ui::RectTransform>();
    interfaceCanvas = &interface->Add<ui::Canvas>();
    battle = &scene->AddRoot("Battle").Add<Counter>();
    Node& screenRoot = scene->AddRoot("SleepUI");
    screen = &screenRoot.Add<SleepUI>();
    screen->Build(screenRoot);
    // The screen starts hidden; the manager shows it on falling asleep.
    screenRoot.SetActive(false);
    sleep = &managers->AddChild("SleepModeManager").Add<SleepModeManager>();
    sleep->sleepUI = *screen;
    // What is listed here loses its canvas during sleep but stays active, so its behaviours go on
    // running.
    sleep->drawnWhileAwake = {*interface};
    Frames(1);
  }
  // The finger stays down for one frame, so a check made once a frame can see it.
  void Touch() {
    ui::EventSystem::Get().PointerDown(0, {540, 1500});
    Frames(1);
    ui::EventSystem::Get().PointerUp(0, {540, 1500});
  }
  DragBtn& Handle() const { return *screen->slideBar->GetInChildren<DragBtn>(true); }
  // Drags the wake handle to the right by `dx` canvas units, 50 a drag event.
  void Slide(float dx) const {
    // Moves in whole steps of 50, rounding up: a dx of 120 sends three drags, 150 units in all. No
    // end of drag is sent, so a caller that wants the handle released must do that itself.
    DragBtn& handle = Handle();
    handle.OnBeginDrag({});
    for (float moved = 0; moved < dx; moved += 50) handle.OnDrag({.delta = {50, 0}});
  }
  float BarWidth() const { return screen->slideBar->Get<ui::RectTransform>()->sizeDelta.x; }

  PlayerData* profile = nullptr;
  Node* interface = nullptr;
  ui::Canvas* interfaceCanvas = nullptr;
  Counter* battle = nullptr;
  SleepUI* screen = nullptr;
  SleepModeManager* sleep = nullptr;
};

TEST_F(Sleep, FallsAsleepAfterThreeMinutesWithoutATouchAndFightsOn) {
  Seconds(179);
  Touch();
  // Almost six minutes have passed, yet the game is awake because the touch started the count
  // again. The further 1.5 s takes the idle time past 180.
  Seconds(179);
  EXPECT_FALSE(sleep->IsSleeping());
  Seconds(1.5);
  ASSERT_TRUE(sleep->IsSleeping());
  EXPECT_FALSE(interfaceCanvas->enabled()) << "the interface is not drawn";
  EXPECT_TRUE(interface->activeSelf()) << "but what runs on it goes on";
  EXPECT_TRUE(screen->rootCanvas->activeSelf());
  EXPECT_EQ(Time::Get().targetFrameRate, 36);
  EXPECT_EQ(render::Graphics::Get().qualityLevel(), 0);
  EXPECT_FALSE(render::Graphics::Get().worldShown()) << "nothing of the battle is drawn";

  // The battle keeps its pace: more fixed steps a second of game time, not fewer.
  const int before = battle->steps;
  Seconds(10);
  // A step of 0.02 s makes 50 steps a second, so ten seconds must bring at least 500 although
  // fewer frames are asked for.
  EXPECT_GE(battle->steps - before, 10 * 50);
  // Once asleep there is nothing left to wait for, so the idle check has ended.
  EXPECT_FALSE(sleep->IsChecking());
}

TEST_F(Sleep, ASlideLetGoEarlySnapsBackAndOnePastAQuarterWakes) {
  sleep->EnterSleepMode();
  const float start = BarWidth();
  Handle().OnBeginDrag({});
  // A drag to the left, away from waking, must leave the bar as it is.
  Handle().OnDrag({.delta = {-80, 0}});
  EXPECT_EQ(BarWidth(), start);  // never wider than it started

  // Seven tenths of the width is too short to wake and eight tenths is enough. On a bar 1000 units
  // wide that would be 14 drags against 16.
  Slide(start * 0.7f);
  Handle().OnEndDrag({});
  EXPECT_EQ(BarWidth(), start);
  EXPECT_TRUE(sleep->IsSleeping());

  Slide(start * 0.8f);
  // Awake with no end of drag sent: waking happens during the slide, not on letting go.
  EXPECT_FALSE(sleep->IsSleeping());
  // The bar is back at full width on waking, ready for the next sleep.
  EXPECT_EQ(BarWidth(), start);
  EXPECT_TRUE(interfaceCanvas->enabled());
  EXPECT_FALSE(screen->rootCanvas->activeSelf());
  EXPECT_EQ(Time::Get().targetFrameRate, 60);
  EXPECT_EQ(render::Graphics::Get().qualityLevel(), render::Graphics::kFullQuality);
  EXPECT_TRUE(render::Graphics::Get().worldShown());
  // The fixed step is back at its waking length too, not just the frame rate.
  EXPECT_FLOAT_EQ(Time::Get().fixedDeltaTime, 0.02f);
  EXPECT_TRUE(sleep->IsChecking());
}

TEST_F(Sleep, AsleepTheScreenIsDrawnWhenItChangesOrIsTouchedAndAwakeEveryFrame) {
  render::Device device{{.size = {360, 640}, .offscreen = true, .vsync = false}};
  render::Graphics& graphics = render::Graphics::Get();
  graphics.Attach(&device);
  // The frames built of the next `count`, as the window would build them.
  const auto built = [&](int count) {
    // Each pass steps the game once and then asks whether the screen had to be built, so the count
    // never exceeds the number of passes.
    int frames = 0;
    for (int i = 0; i < count; ++i) {
      Frames(1);
      frames += graphics.BuildFrame() ? 1 : 0;
    }
    return frames;
  };
  sleep->EnterSleepMode();
  // The dots first change on the fourth refresh, 180 frames on; the clock's minute may turn once.
  EXPECT_LE(built(150), 2);
  // These are frames 151 to 270 of the sleep, so the change at frame 180 falls among them.
  EXPECT_GE(built(120), 1) << "a dot came";

  ui::EventSystem::Get().PointerDown(0, {540, 1500});
  EXPECT_EQ(built(10), 10) << "a finger on the screen";
  ui::EventSystem::Get().PointerUp(0, {540, 1500});
  // Drawing goes on for a while after the finger lifts, then falls back to at most one frame in
  // the next 60.
  EXPECT_GE(built(60), 20) << "and its release";
  EXPECT_LE(built(60), 1);

  // A slide over the whole width is sure to pass the waking point; after that every frame is built
  // again.
  Slide(BarWidth());
  ASSERT_FALSE(sleep->IsSleeping());
  EXPECT_EQ(built(30), 30);
  // The graphics object is global and the device is local, so the device is detached before it
  // goes out of scope.
  graphics.Attach(nullptr);
}

TEST_F(Sleep, OneIdleCheckRunsAndNoneWithAutomaticSleepOff) {
  // Switched on twice, the idle time still counts once: no sleep before 180 s.
  sleep->SetStateMode(true);
  sleep->SetStateMode(true);
  Seconds(120);
  // Two checks side by side would have counted about 240 s by now and put the game to sleep.
  EXPECT_NEAR(sleep->idleTimer, 120.0f, 0.5f);

  profile->SetAutoSleepOn(false);
  sleep->SetStateMode(false);
  // More than twice the usual wait. Switching off automatic sleep does not block EnterSleepMode(),
  // which is called by hand below.
  Seconds(400);
  EXPECT_FALSE(sleep->IsSleeping());
  sleep->EnterSleepMode();
  EXPECT_TRUE(sleep->IsSleeping());
}

TEST(SleepScreen, DotsBatteryAndClock) {
  // The number of dots is count / 3 % 4: a count of 7 gives 2, and 12 begins the cycle again at 0.
  const int dots[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0};
  for (int count = 0; count < 13; ++count) EXPECT_EQ(SleepUI::DotsAt(count), dots[count]) << count;

  // The percentage is cut off, not rounded: 87.6 becomes 87. An absent or negative charge gives no
  // text at all.
  EXPECT_EQ(SleepUI::BatteryText(0.876f), "87%");
  EXPECT_EQ(SleepUI::BatteryText(1.0f), "100%");
  EXPECT_EQ(SleepUI::BatteryText(std::nullopt), std::nullopt);
  EXPECT_EQ(SleepUI::BatteryText(-1.0f), std::nullopt);

  // The input is seconds since midnight, and the last 59 are dropped: 32759 reads as 09:05.
  EXPECT_EQ(SleepUI::ClockText(9 * 3600 + 5 * 60 + 59), "09:05");
  EXPECT_EQ(SleepUI::ClockText(0), "00:00");
}

TEST_F(Sleep, TheScreenTellsTheCampaignLevelAndFollowsEachClearedOne) {
  profile->SetLevelBossHp(14);
  sleep->EnterSleepMode();
  // The saved level counts from 0 and the text from 1, with ten levels to a stage: 14 is one full
  // stage and 4 more, shown as 2 - 5.
  EXPECT_EQ(screen->txtLevel->text(), "Normal 2 - 5");
  // Saved before the event is sent, as the screen takes its new text from the profile. Level 105
  // is the sixth in the Hard round, hence 1 - 6.
  profile->SetLevelBossHp(105);
  QuestEvent::Trigger(MainQuestType::ClearLevel);
  EXPECT_EQ(screen->txtLevel->text(), "Hard 1 - 6");
  EXPECT_EQ(SleepUI::LevelText(0), "Normal 1 - 1");
}

}  // namespace
}  // namespace lf
