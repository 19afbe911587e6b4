#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "mine/state/save_load_handler.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {
namespace {

// Canvas points of the board's cells once a saved board has slid in: the top visible row is row -1.
constexpr float kCell = 180;
constexpr float kBoardTop = 300;
glm::vec2 CellPoint(int x, int row) {
  return {kCell * (static_cast<float>(x) + 0.5f), kBoardTop + kCell * (-row - 0.5f)};
}

// A saved board of seven lit rows of Rock, with a lit Dirt holding `ore` at the top left.
std::string KnownBoard(int depth, std::optional<OreType> ore) {
  TilemapData board;
  board.Depth = depth;
  for (int y = -1; y >= -10; --y)
    for (int x = 0; x < 6; ++x)
      board.Tiles.push_back({.Cell = {x, y, 0}, .Type = TileType::Rock, .Ore = {}, .IsIlluminated = y >= -7});
  board.Tiles[0] = {.Cell = {0, -1, 0}, .Type = TileType::Dirt, .Ore = ore, .IsIlluminated = true};
  return SaveLoadHandler::ToJson(board);
}

// The real game, with the tutorials behind it, taken down the mine by the developers' door.
class MineByTaps : public ::testing::Test {
 protected:
  void Start(std::map<std::string, std::string> load) {
    DriverOptions options;
    options.dataDir = folder->Path();
    options.start = StartGame;
    options.dev = true;
    load.merge(std::map<std::string, std::string>{{"doingQuestIndex", "30"},
                                                  {"isShowTutLevel1", "True"},
                                                  {"isShowTutUpgradeHero", "True"},
                                                  {"isFirstAttackBossNow", "True"}});
    options.load = std::move(load);
    driver = std::make_unique<Driver>(std::move(options));
    driver->Run(3);
    driver->Tap("button");
    driver->Run(6);
  }
  void EnterMine(double seconds = 1.5) {
    driver->Tap("btnDevMine");
    driver->Run(seconds);
  }
  // The same save in a new process.
  void Restart() {
    driver.reset();
    Start({});
  }
  std::string Text(std::string_view path) {
    const View view = driver->Look();
    const auto found =
        std::ranges::find_if(view.texts, [path](const SeenText& t) { return t.path.ends_with(path); });
    return found == view.texts.end() ? "<none>" : found->text;
  }
  bool Enabled(std::string_view path) {
    const View view = driver->Look();
    const auto found =
        std::ranges::find_if(view.controls, [path](const SeenControl& c) { return c.path.ends_with(path); });
    return found != view.controls.end() && found->enabled;
  }
  void Dig(glm::vec2 at) {
    driver->Down(at);
    driver->Up();
  }
  nlohmann::json SavedBoard() { return nlohmann::json::parse(driver->Saved().at("MineSaveData")); }

  std::unique_ptr<test::TempFolder> folder = std::make_unique<test::TempFolder>();
  std::unique_ptr<Driver> driver;
};

TEST_F(MineByTaps, ADamagedBoardIsSetAsideAndANewOneIsMade) {
  std::string offBoard = KnownBoard(3, std::nullopt);
  offBoard.replace(offBoard.find("\"x\": 0"), 6, "\"x\": 9");  // a cell beyond the six columns
  for (const std::string& damaged : {std::string("{not json"), offBoard}) {
    folder = std::make_unique<test::TempFolder>();
    Start({{"MineSaveData", damaged}});
    EnterMine(4);
    EXPECT_EQ(driver->Look().scene, "MineScene");
    EXPECT_FALSE(SavedBoard().at("Tiles").empty());
    EXPECT_EQ(driver->Saved().at("MineSaveData.damaged"), damaged);
    driver.reset();
  }
}

TEST_F(MineByTaps, TheIntroductionsCountdownReachesNoGoal) {
  Start({});
  EnterMine(0.8);
  EXPECT_EQ(Text("txtDepth"), "30m");  // counting down from 30 past the goal at 10
  driver->Run(3);
  EXPECT_EQ(Text("txtGoal"), "10m");
  EXPECT_FALSE(Enabled("btnDepthReward"));
}

TEST_F(MineByTaps, APickaxeDigsALitCellAndLeavingMidFlightPaysInFull) {
  Start({{"MineSaveData", KnownBoard(0, OreType::Bronze)}, {"mineCube", "0"}});
  EnterMine();
  // A rock cracks first and counts as a use; nothing is paid for it.
  Dig(CellPoint(1, -1));
  driver->Run(0.8);
  EXPECT_EQ(Text("txtPickaxeAmount"), "63/64");
  Dig(CellPoint(0, -1));
  driver->Run(0.3);  // the swing has struck; the cubes are in the air
  driver->Tap("btnExit");
  driver->Run(2);
  EXPECT_EQ(driver->Look().scene, "GamePlayScene");
  EXPECT_EQ(driver->Saved().at("mineCube"), "30");
  EXPECT_EQ(driver->Saved().at("_pickaxeUsedCount"), "2");
  EXPECT_EQ(driver->Saved().at("totalTilesMine"), "1");  // a crack is no dug tile
  // The dug cell is saved dug, and comes back so after a restart.
  Restart();
  EnterMine();
  EXPECT_EQ(SavedBoard().at("Tiles").at(0).at("Type"), 0);
  EXPECT_EQ(driver->Look().errors, 0);
}

TEST_F(MineByTaps, TheLastDepthGoalPaysOnceAcrossRestarts) {
  Start({{"MineSaveData", KnownBoard(900, std::nullopt)},
         {"_depthGoal", "74"},
         {"IsInitializedDepthReward", "True"},
         {"gem", "0"}});
  EnterMine();
  ASSERT_TRUE(Enabled("btnDepthReward"));
  driver->Tap("btnDepthReward");
  driver->Run(1);
  driver->Tap("btnClose");
  driver->Run(1);
  const std::string paid = driver->Saved().at("gem");
  EXPECT_NE(paid, "0");
  EXPECT_FALSE(Enabled("btnDepthReward"));
  Restart();
  EnterMine();
  EXPECT_FALSE(Enabled("btnDepthReward"));
  EXPECT_EQ(driver->Saved().at("gem"), paid);
}

TEST_F(MineByTaps, PickaxeUsesBeyondTheGoalCarryOverToTheNextClaim) {
  Start({{"IsInitializedPickaxeReward", "True"},
         {"_pickaxeRewardResetTime", "2030-01-10T09:00:00.0000000Z"},
         {"_pickaxeUsedCount", "85"}});
  EnterMine(4);
  for (const char* left : {"45", "5"}) {
    ASSERT_TRUE(Enabled("btnUseReward"));
    driver->Tap("btnUseReward");
    driver->Run(1);
    EXPECT_EQ(driver->Saved().at("_pickaxeUsedCount"), left);
    driver->Run(3);  // the popup offers its advertisement before its close
    driver->Tap("btnClose");
    driver->Run(1);
  }
  EXPECT_FALSE(Enabled("btnUseReward"));
  EXPECT_EQ(Text("txtUseTime"), "Time left: 02d23h");
}

TEST_F(MineByTaps, ADamagedCycleMomentEndsTheCycleNow) {
  Start({{"IsInitializedPickaxeReward", "True"},
         {"_pickaxeRewardResetTime", "soon"},
         {"_pickaxeUsedCount", "45"}});
  EnterMine(4);
  EXPECT_EQ(Text("txtUseTime"), "Time left: 13d23h");
  EXPECT_EQ(driver->Saved().at("_pickaxeUsedCount"), "0");
  EXPECT_FALSE(Enabled("btnUseReward"));
  EXPECT_EQ(driver->Look().errors, 0);
}

}  // namespace
}  // namespace lf::playtest
