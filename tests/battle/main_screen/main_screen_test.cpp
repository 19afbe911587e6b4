/*
 * Drives the whole game through its screen, tapping buttons by path and reading back the texts and
 * popups a player would see. SetUp starts it on a temporary data folder with a prepared save and
 * plays past the splash. Since the game moves on with driver->Run, a test runs some time after a
 * tap before it looks again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "services/ads/ads_manager.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// The battle screen of the real game, from a save whose introduction was read long ago.
class MainScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions options;
    options.dataDir = folder.Path();
    options.start = StartGame;
    options.load = {{"isShowTutLevel1", "True"}, {"isShowTutUpgradeHero", "True"}, {"coin", "100000"}};
    driver = std::make_unique<Driver>(std::move(options));
    PlayPastTheSplash(*driver, 3);
  }

  // Takes a new look at the screen on each call and compares the whole path. A missing text gives
  // a marker, which keeps it apart from one that is shown but empty.
  std::string Shown(std::string_view path) {
    const View view = driver->Look();
    const auto found = std::find_if(view.texts.begin(), view.texts.end(),
                                    [path](const SeenText& text) { return text.path == path; });
    return found == view.texts.end() ? "<not shown>" : found->text;
  }

  bool IsOpen(std::string_view popup) {
    const View view = driver->Look();
    return std::find(view.popups.begin(), view.popups.end(), popup) != view.popups.end();
  }

  // Declared before the driver so that it is destroyed after it, keeping the folder in place while
  // the game shuts down.
  test::TempFolder folder;
  std::unique_ptr<Driver> driver;
};

// The first of the top bar's three counters is the hero's power.
constexpr std::string_view kPowerCounter = "txtValue0";

TEST_F(MainScreen, ThePowerCounterShowsTheHerosPowerAndEveryChangeIsCountedInAMessage) {
  const std::string before = Shown(kPowerCounter);
  EXPECT_NE(before, "0");
  // Without this check a missing counter would pass the one above, since its marker is not "0"
  // either.
  EXPECT_NE(before, "<not shown>");
  EXPECT_FALSE(IsOpen("MessageChangeTotalStatsPopup")) << "the power the game starts with is no change";

  driver->Tap("statList/buttonUpgrade0");
  driver->Run(0.5);
  EXPECT_TRUE(IsOpen("MessageChangeTotalStatsPopup"));
  EXPECT_NE(Shown(kPowerCounter), before);
  // Half a second after the tap the message was open; two more must be enough for it to close
  // without a tap.
  driver->Run(2);
  EXPECT_FALSE(IsOpen("MessageChangeTotalStatsPopup")) << "the message fades by itself";
  EXPECT_EQ(driver->Look().errors, 0);
}

TEST_F(MainScreen, AVideoClosedBeforeItsEndPaysNothingAndSaysSo) {
  bool paid = false;
  AdsManager::Instance()->ShowVideoReward(AdLocation::LuckySpin, [&paid] { paid = true; });
  driver->Run(1);
  driver->Tap("btnCloseAd");
  driver->Run(1);
  // The reward callback must not have run, and the popup must explain why nothing was paid.
  EXPECT_FALSE(paid);
  EXPECT_TRUE(IsOpen("PopupNoAd"));
  driver->Tap("PopupNoAd/btnClose");
  driver->Run(1);
  EXPECT_FALSE(IsOpen("PopupNoAd"));
}

}  // namespace
}  // namespace lf::playtest
