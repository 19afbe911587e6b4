#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

using Entries = std::map<std::string, std::string>;

int Whole(const Entries& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it == saved.end() ? 0 : std::stoi(it->second);
}

// The keen player on a returning player's save, with the tutorials behind it, by touch alone.
class KeenTrips : public ::testing::Test {
 protected:
  void Start(Entries load) {
    load.merge(Entries{{"isShowTutLevel1", "True"},
                       {"isShowTutUpgradeHero", "True"},
                       {"isFirstAttackBossNow", "True"},
                       {"isShowTutMine", "False"},
                       {"levelBossHp", "40"},
                       {"KeyDungeon1Unlock", "True"},
                       {"KeyDungeon2Unlock", "True"},
                       {"KeyDungeon1", "0"},
                       {"KeyDungeon2", "0"}});
    // No probe of its own: the game's.
    driver = std::make_unique<Driver>(
        DriverOptions{.dataDir = folder.Path(), .load = std::move(load), .start = StartGame, .probe = {}});
    PlayPastTheSplash(*driver);
  }
  // Plays until `done` holds of the save, for at most `limitSeconds`; the save then.
  Entries PlayUntil(const std::function<bool(const Entries&)>& done, double limitSeconds) {
    constexpr double kChunkSeconds = 10;
    for (double played = 0; played < limitSeconds && !done(driver->Saved()); played += kChunkSeconds)
      keen.Play(*driver, kChunkSeconds);
    return driver->Saved();
  }

  const test::TempFolder folder;
  std::unique_ptr<Driver> driver;
  AttentivePlayer keen;
};

// A strong hero with two keys for the Evil Hunt, on the quest to clear its second level: it goes in,
// wins the first level, goes straight on to the second, claims the quest and is back in the campaign.
TEST_F(KeenTrips, SpendsItsKeysOnTheEvilHuntLevelsNobodyHasBeaten) {
  Start({{"doingQuestIndex", "49"}, {"KeyDungeon1", "2"}, {"ATTACK", "200"}, {"HEALTH", "200"}});
  const Entries saved = PlayUntil(
      [](const Entries& s) { return Whole(s, "levelDungeonGem") >= 2 && Whole(s, "doingQuestIndex") > 49; },
      180);
  EXPECT_GE(Whole(saved, "levelDungeonGem"), 2);
  EXPECT_GT(Whole(saved, "doingQuestIndex"), 49) << "the quest to clear level 2 was claimed";
  EXPECT_LT(Whole(saved, "KeyDungeon1"), 2) << "a key is spent per level won";
  EXPECT_GT(Whole(saved, "gem"), 0) << "the levels paid their gems";
  keen.Play(*driver, 10);
  const View view = driver->Look();
  EXPECT_EQ(view.mode, "Normal") << "back in the campaign";
  EXPECT_EQ(view.errors, 0);
}

// A hero too weak for the level after its best: having lost there, it sweeps the level below with all
// its keys rather than fight again.
TEST_F(KeenTrips, AfterALossItSweepsTheLevelBelowWithAllItsKeys) {
  Start({{"doingQuestIndex", "60"}, {"KeyDungeon1", "2"}, {"levelDungeonGem", "5"}, {"gem", "0"}});
  const Entries saved = PlayUntil([](const Entries& s) { return Whole(s, "KeyDungeon1") == 0; }, 240);
  EXPECT_EQ(Whole(saved, "KeyDungeon1"), 0);
  EXPECT_EQ(Whole(saved, "levelDungeonGem"), 5) << "no level was won";
  EXPECT_GT(Whole(saved, "gem"), 0) << "the sweep paid";
  EXPECT_EQ(driver->Look().errors, 0);
}

// With cubes to spend and no research running, it starts one on the research sheet; with its pickaxes
// piled up it goes down the mine, digs them down to the few it keeps, and comes back up.
TEST_F(KeenTrips, StartsAResearchAndDigsTheMine) {
  Start({{"doingQuestIndex", "80"}, {"mineCube", "5000"}, {"pickaxe", "64"}});
  keen.SpaceMineVisits(0);
  const Entries saved = PlayUntil(
      [](const Entries& s) {
        return Whole(s, "totalTilesMine") >= 5 && s.at("statsMissionSushiQuillan") == "InProgress";
      },
      180);
  EXPECT_EQ(saved.at("statsMissionSushiQuillan"), "InProgress");
  EXPECT_LT(AttentivePlayer::ParseAmount(saved.at("mineCube")).value_or(5000), 5000)
      << "the research was paid";
  EXPECT_GE(Whole(saved, "totalTilesMine"), 5);
  EXPECT_GE(Whole(saved, "_pickaxeUsedCount"), 5) << "with a pickaxe a swing";
  keen.Play(*driver, 180);  // some sixty swings, each with its scroll
  EXPECT_EQ(driver->Look().scene, "GamePlayScene") << "it came back up";
  EXPECT_EQ(driver->Look().errors, 0);
}

}  // namespace
}  // namespace lf::playtest
