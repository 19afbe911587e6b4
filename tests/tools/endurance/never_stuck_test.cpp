#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/endure/endurance.h"
#include "tools/playtest/careless_player.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

std::string Faults(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

struct MonkeyCase {
  const char* save;
  Entries (*load)();
};

class MonkeyOverASave : public testing::TestWithParam<MonkeyCase> {};

// A third of the twenty thousand touches on each save: no crash, no logged error, no halted battle that a
// keen player could not set going again, across pauses, clock jumps and restarts.
TEST_P(MonkeyOverASave, KeepsTheGameGoing) {
  const test::TempFolder folder;
  MonkeyRunOptions options;
  options.dataDir = folder.Path();
  options.seed = 11;
  options.touches = 20'000 / 3;
  options.start = StartGame;
  if (GetParam().load) options.load = GetParam().load();
  const MonkeyRunReport report = RunMonkey(options);
  EXPECT_TRUE(report.faults.empty()) << Faults(report.faults);
  EXPECT_GE(report.touches, options.touches);
  EXPECT_GT(report.restarts, 0);
  EXPECT_GT(report.clockJumps, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyOverASave,
                         testing::Values(MonkeyCase{"fresh", nullptr}, MonkeyCase{"middle", MiddleSave},
                                         MonkeyCase{"late", LateSave}),
                         [](const auto& info) { return std::string(info.param.save); });

// The careless player on an empty save: it passes the tutorials it meets, and its levels run ahead of
// its quests without the game ever standing still or logging an error.
TEST(CarelessPlayer, RunsAheadOfItsQuestsThroughTheTutorials) {
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.seed = 5;
  options.start = StartGame;
  Driver driver(std::move(options));
  CarelessPlayer careless;
  careless.Play(driver, 25 * 60);
  const Entries saved = driver.Saved();
  EXPECT_EQ(saved.at("isShowTutLevel1"), "True") << "the introduction was passed";
  const int level = std::stoi(saved.at("levelBossHp"));
  const int quest = std::stoi(saved.at("doingQuestIndex"));
  // Past the first chapter's giants, which hold a player who buys only stats.
  EXPECT_GE(level, 8);
  EXPECT_GT(level, quest) << "the levels run ahead of the quests";
  const View view = driver.Look();
  EXPECT_EQ(view.errors, 0);
  EXPECT_EQ(view.scene, "GamePlayScene");
}

// Put to sleep from the settings while the camera swings to a boss: the battle fights on unseen, and
// once awake the boss fight goes on rather than standing at the zoom.
TEST(Sleep, DuringTheZoomOnABossTheBattleGoesOn) {
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.seed = 3;
  options.start = StartGame;
  // With the stat levels a player some hours in has bought, or the forty-fifth stage's waves beat the
  // hero before its boss comes.
  options.load = MiddleSave();
  options.load.merge(Entries{{"ATTACK", "150"},
                             {"HEALTH", "150"},
                             {"HEALTH_REGEN", "100"},
                             {"OwnedPercentAtkWeapon", "10000"},
                             {"OwnedPercentHpArmor", "10000"}});
  Driver driver(std::move(options));
  CarelessPlayer careless;
  careless.Play(driver, 30);  // past what greets a returning player
  bool zooming = false;
  for (int attempt = 0; attempt < 240 && !zooming; ++attempt) {
    careless.Play(driver, 0.5);
    zooming = driver.Look().state == "ZoomCamera";
  }
  ASSERT_TRUE(zooming) << "the boss came";
  driver.Tap("btnSetting");
  driver.Run(0.5);
  driver.Tap("btnSleepMode");
  driver.Run(8);
  const Entries asleep = driver.Saved();
  ASSERT_TRUE(SlideAwake(driver, driver.Look()));
  driver.Run(6);
  EXPECT_NE(driver.Look().state, "ZoomCamera");
  careless.Play(driver, 60);
  EXPECT_NE(driver.Saved().at("Enemies"), asleep.at("Enemies")) << "the battle goes on after waking";
  EXPECT_EQ(driver.Look().errors, 0);
}

}  // namespace
}  // namespace lf::playtest
