/*
 * Plays the real game through a driver that taps named buttons, lets time run and looks at what is
 * on screen. Each test starts from saved values loaded into a temporary folder, and reads texts by
 * the end of their path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {
namespace {

// The real game past its first tutorials, with coins for a few stat levels.
class CampaignByTaps : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions options;
    options.dataDir = folder.Path();
    options.start = StartGame;
    options.load = {{"doingQuestIndex", "30"},        {"coin", "1000000"},
                    {"isShowTutLevel1", "True"},      {"isShowTutUpgradeHero", "True"},
                    {"isFirstAttackBossNow", "True"}, {"isUpgradeRankHero", "True"}};
    // The options are moved into the driver, so they must be complete by now.
    driver = std::make_unique<Driver>(std::move(options));
    driver->Run(3);
    driver->Tap("button");
    driver->Run(6);
  }
  std::string Text(std::string_view path) {
    const View view = driver->Look();
    const auto found =
        std::ranges::find_if(view.texts, [path](const SeenText& t) { return t.path.ends_with(path); });
    return found == view.texts.end() ? "<none>" : found->text;
  }

  // Declared before the driver, so the folder is destroyed after it.
  test::TempFolder folder;
  std::unique_ptr<Driver> driver;
};

TEST_F(CampaignByTaps, TheTopBarShowsTheHerosPowerAndAStatLevelShowsItsRise) {
  const std::string before = Text("txtValue0");
  EXPECT_NE(before, "0");
  EXPECT_NE(before, "<none>");
  driver->Tap("buttonUpgrade0");
  driver->Run(0.4);
  const View view = driver->Look();
  EXPECT_NE(std::ranges::find(view.popups, "MessageChangeTotalStatsPopup"), view.popups.end());
  EXPECT_NE(Text("txtValue0"), before);
  EXPECT_EQ(Text("txtTotal"), Text("txtValue0"));
  EXPECT_EQ(view.errors, 0);
}

}  // namespace
}  // namespace lf::playtest
