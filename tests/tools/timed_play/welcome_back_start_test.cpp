#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {
namespace {

using namespace std::chrono_literals;

// The welcome-back reward's button unlocks as the game starts, before the popup layer is up; a start after
// an hour away still queues the reward.
TEST(WelcomeBackAtStart, AStartAfterAnHourAwayOpensTheReward) {
  const test::TempFolder folder;
  const auto first = std::chrono::sys_days{std::chrono::January / 7 / 2030} + 9h;
  for (const auto& [at, expected] : {std::pair{first, false}, std::pair{first + 1h, true}}) {
    DriverOptions options;
    options.dataDir = folder.Path();
    options.clock = at;
    options.start = StartGame;
    if (at == first)
      options.load = {{"doingQuestIndex", "20"},
                      {"levelBossHp", "10"},
                      {"isShowTutLevel1", "True"},
                      {"isShowTutUpgradeHero", "True"}};
    Driver game(std::move(options));
    game.Run(4);
    game.Down({540, 960});
    game.Up();
    game.Run(8);
    const View view = game.Look();
    EXPECT_EQ(std::ranges::count(view.popups, "PopupWelcomeBack"), expected ? 1 : 0);
    EXPECT_EQ(view.errors, 0);
  }
}

}  // namespace
}  // namespace lf::playtest
