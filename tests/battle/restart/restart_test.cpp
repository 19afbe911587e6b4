#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// A game that goes on from a save (its introduction read long ago) starts its level in the same frame
// as the hero's first: the hero fights from the start all the same.
TEST(BattleAfterARestart, TheHeroFightsFromTheFirstWave) {
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.start = StartGame;
  options.load = {{"isShowTutLevel1", "True"}, {"isShowTutUpgradeHero", "True"}, {"coin", "0"}};
  Driver driver(std::move(options));
  PlayPastTheSplash(driver, 20);
  EXPECT_GT(std::stoi(driver.Saved().at("coin")), 0) << "the first foes fell and paid";
  EXPECT_EQ(driver.Look().errors, 0);
}

}  // namespace
}  // namespace lf::playtest
