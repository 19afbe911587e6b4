#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/player_stats.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/ui_game_event.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/temp_folder.h"
#include "engine/ui/localization.h"
#include "mine/state/save_load_handler.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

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

// A saved board with a shaft of Dirt down column 0 between walls of Rock, lit only in its top row.
std::string ShaftBoard(int rows) {
  TilemapData board;
  for (int y = -1; y >= -rows; --y)
    for (int x = 0; x < 6; ++x)
      board.Tiles.push_back({.Cell = {x, y, 0},
                             .Type = x == 0 ? TileType::Dirt : TileType::Rock,
                             .Ore = {},
                             .IsIlluminated = y == -1});
  return SaveLoadHandler::ToJson(board);
}

// The real game, with the tutorials behind it, taken down the mine by the developers' door.
class MineByTaps : public ::testing::Test {
 protected:
  void Start(std::map<std::string, std::string> load, bool dev = true) {
    DriverOptions options;
    options.dataDir = folder->Path();
    options.start = StartGame;
    options.dev = dev;
    load.merge(std::map<std::string, std::string>{{"doingQuestIndex", "30"},
                                                  {"isShowTutLevel1", "True"},
                                                  {"isShowTutUpgradeHero", "True"},
                                                  {"isFirstAttackBossNow", "True"}});
    options.load = std::move(load);
    driver = std::make_unique<Driver>(std::move(options));
    PlayPastTheSplash(*driver);
  }
  void EnterMine(double seconds = 1.5) {
    driver->Tap("btnDevMine");
    driver->Run(seconds);
  }
  // The way a player goes down: the explore tab, its campaign hub, the mine's door.
  void EnterMineByTaps() {
    driver->Tap("tabExplore");
    driver->Run(1);
    driver->Tap("sheetButtonCampaign");
    driver->Run(1);
    driver->Tap("btnMine");
    driver->Run(4);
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
  int SavedInt(const std::string& key) { return std::stoi(driver->Saved().at(key)); }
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

TEST_F(MineByTaps, OnePooledPickaxeServesSwingAfterSwing) {
  Start({{"MineSaveData", KnownBoard(0, std::nullopt)}});
  EnterMine();
  const Template& swing = Runtime::Current().templates().Get("MineTools/PickaxeEffect");
  for (const int x : {1, 2, 3}) {
    Dig(CellPoint(x, -1));
    driver->Run(0.8);
  }
  EXPECT_EQ(Text("txtPickaxeAmount"), "61/64");
  EXPECT_EQ(ObjectPool::CountSpawned(swing), 0);
  EXPECT_EQ(ObjectPool::CountPooled(swing), 1) << "each swing hands its effect back for the next";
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
  driver->Run(3);  // the gems fly out of the board once the popup has closed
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

TEST_F(MineByTaps, TheBombDigsItsDiscTheDrillItsColumnAndThePickaxeNoCellDugOut) {
  Start({{"MineSaveData", KnownBoard(0, std::nullopt)}, {"bomb", "1"}, {"drill", "1"}});
  EnterMine();
  const auto useAt = [this](std::string_view tool, glm::vec2 at) {
    driver->Tap(tool);
    driver->Run(0.2);
    Dig(at);
    driver->Run(3);
  };
  // The disc of radius 2 round (3, -4): thirteen rocks, dug hard at once.
  useAt("btnBomb", CellPoint(3, -4));
  EXPECT_EQ(SavedInt("totalTilesMine"), 13);
  EXPECT_EQ(SavedInt("bomb"), 0);
  // Column 0 from the top visible row to the lowest, and the lowest row's cell to its right; the cell to
  // its left is off the board.
  useAt("btnDrill", CellPoint(0, -2));
  EXPECT_EQ(SavedInt("totalTilesMine"), 13 + 7 + 1);
  EXPECT_EQ(SavedInt("drill"), 0);
  // The pickaxe cannot dig a cell already dug out: the release only says so and spends nothing.
  driver->Tap("btnPickaxe");
  Dig(CellPoint(3, -4));
  driver->Run(0.5);
  EXPECT_EQ(driver->Look().popups, std::vector<std::string>{"MessagePopup"});
  EXPECT_EQ(SavedInt("pickaxe"), 64);
  driver->Run(3);
  // A tool without a balance does not aim: the press only says so.
  driver->Tap("btnBomb");
  driver->Run(0.5);
  EXPECT_FALSE(driver->Look().popups.empty());
  EXPECT_EQ(driver->Look().errors, 0);
}

// The level-29 tutorial's pages end by naming the mine's step; from there on the player only taps.
TEST_F(MineByTaps, TheMineTutorialLeadsInFromTheBattleAndItsTwoPagesLeadToResearch) {
  Start({{"levelBossHp", "29"}}, false);
  UiGameEvent::TriggerTutMainType(TutMainType::Quest72);
  driver->Run(1.5);
  ASSERT_EQ(driver->Look().spotlight, "tabExplore");
  driver->Tap("tabExplore");
  driver->Run(1.5);
  ASSERT_EQ(driver->Look().spotlight, "btnMine");
  driver->Tap("btnMine");
  driver->Run(4);
  ASSERT_EQ(driver->Look().scene, "MineScene");
  ASSERT_TRUE(Enabled("btnNext"));
  EXPECT_EQ(Text("txtTut1"), ui::Localization::Get().Localize("tutMine_1"));
  driver->Tap("btnNext");
  driver->Run(0.5);
  EXPECT_EQ(Text("txtTut2"), ui::Localization::Get().Localize("tutMine_2"));
  driver->Tap("btnDone");
  driver->Run(0.5);
  EXPECT_FALSE(Enabled("btnDone"));
  EXPECT_EQ(driver->Saved().at("isShowTutResearch"), "True");
  EXPECT_TRUE(Enabled("btnPickaxe"));  // the board is the player's again
  driver->Tap("btnExit");
  driver->Run(2);
  // Back in the battle, the research tutorial that the pages left pending begins.
  const View back = driver->Look();
  EXPECT_EQ(back.scene, "GamePlayScene");
  EXPECT_EQ(back.popups, std::vector<std::string>{"PopupTut"});
  EXPECT_EQ(back.errors, 0);
}

TEST_F(MineByTaps, TheBoardTheDepthAndTheBalancesOutliveAPauseLeavingAndARestart) {
  Start({{"MineSaveData", KnownBoard(7, OreType::Bronze)}, {"pickaxe", "70"}, {"mineCube", "0"}});
  EnterMine();
  Dig(CellPoint(0, -1));
  driver->Run(3);  // the bronze's cubes have landed
  driver->Away(60);
  const nlohmann::json board = SavedBoard();
  ASSERT_EQ(board.at("Depth"), 7);
  ASSERT_EQ(board.at("Tiles").at(0).at("Type"), 0);
  const std::map<std::string, std::string> balances{{"mineCube", "30"}, {"pickaxe", "69"}};
  const auto same = [&](std::string_view after) {
    EXPECT_EQ(SavedBoard(), board) << after;
    for (const auto& [key, value] : balances) EXPECT_EQ(driver->Saved().at(key), value) << key << after;
  };
  same(" after a pause");
  driver->Tap("btnExit");
  driver->Run(2);
  same(" after leaving");
  Restart();
  EnterMine();
  EXPECT_EQ(Text("txtDepth"), "7m");
  driver->Tap("btnExit");
  driver->Run(2);
  same(" after a restart");
}

TEST_F(MineByTaps, FiftyTripsDownTheMineLeaveThePowerAndTheLiveNodesAsTheyWere) {
  Start({{"MineSaveData", KnownBoard(0, OreType::Bronze)}});
  const auto heroPower = [] {
    const GameManager* game = GameManager::Find();
    const auto* hero = game ? dynamic_cast<CharacterControl*>(game->GetChar()) : nullptr;
    return hero ? hero->GetPlayerStats().GetTotalPower() : LargeNumber::Zero();
  };
  const LargeNumber power = heroPower();
  ASSERT_GT(power, LargeNumber::Zero());
  std::size_t nodesAfterFive = 0;
  for (int trip = 1; trip <= 50; ++trip) {
    EnterMine();
    ASSERT_EQ(driver->Look().scene, "MineScene") << trip;
    driver->Tap("btnExit");
    driver->Run(2);
    ASSERT_EQ(driver->Look().scene, "GamePlayScene") << trip;
    if (trip == 5) {
      driver->TakeCosts();
      driver->Run(0.1);
      nodesAfterFive = driver->TakeCosts().nodes;
    }
  }
  EXPECT_EQ(heroPower(), power);
  driver->TakeCosts();
  driver->Run(0.1);
  EXPECT_EQ(driver->TakeCosts().nodes, nodesAfterFive);
  EXPECT_EQ(driver->Look().errors, 0);
}

TEST_F(MineByTaps, TheDevelopersDigKeyDigsUntilPressedAgainSpendingNoPickaxe) {
  Start({});
  EnterMine(4);  // a new board, past its introduction
  driver->Key("D");
  driver->Run(8);
  const int uses = SavedInt("_pickaxeUsedCount");
  EXPECT_GE(uses, 4);
  EXPECT_EQ(Text("txtPickaxeAmount"), "64/64");
  EXPECT_GT(SavedInt("totalTilesMine"), 0);
  EXPECT_NE(Text("txtDepth"), "0m");
  driver->Key("D");
  driver->Run(2);
  const int stopped = SavedInt("_pickaxeUsedCount");
  driver->Run(3);
  EXPECT_EQ(SavedInt("_pickaxeUsedCount"), stopped);
  EXPECT_EQ(driver->Look().errors, 0);
}

TEST_F(MineByTaps, WithoutTheDeveloperOptionsTheDigKeyDoesNothing) {
  Start({{"levelBossHp", "29"}}, false);
  EnterMineByTaps();
  ASSERT_EQ(driver->Look().scene, "MineScene");
  const std::string depth = Text("txtDepth");
  driver->Key("D");
  driver->Run(4);
  EXPECT_EQ(driver->Saved().at("_pickaxeUsedCount"), "0");
  EXPECT_EQ(driver->Saved().at("totalTilesMine"), "0");
  EXPECT_EQ(Text("txtDepth"), depth);
}

// Every scroll shakes the camera. A shake that left it where its offsets took it let the board drift
// under the screen, until a press on the edge column found no cell and nothing happened.
TEST_F(MineByTaps, EveryDigDownTheEdgeColumnFindsItsCellAfterManyScrolls) {
  Start({{"MineSaveData", ShaftBoard(40)}});
  EnterMine();
  constexpr int kDigs = 25;
  for (int dig = 1; dig <= kDigs; ++dig) {
    // From the seventh on, the cell dug is the lowest in sight, and the board scrolls it up a row.
    Dig(CellPoint(0, -std::min(dig, 7)));
    driver->Run(1.2);
    ASSERT_EQ(SavedInt("totalTilesMine"), dig) << "the press of dig " << dig << " dug nothing";
  }
  EXPECT_EQ(Text("txtDepth"), std::to_string(kDigs - 6) + "m");
  EXPECT_TRUE(driver->Look().popups.empty()) << "no press was refused";
}

TEST_F(MineByTaps, ADepthRewardFliesOutOfTheBoardAndLeavingMidFlightPaysTheRest) {
  // The first goal pays 10 pickaxes; each lands on the pickaxe button and adds one.
  Start({{"MineSaveData", KnownBoard(12, std::nullopt)},
         {"pickaxe", "70"}});  // above the limit: none regenerate
  EnterMine();
  ASSERT_TRUE(Enabled("btnDepthReward"));
  driver->Tap("btnDepthReward");
  driver->Run(1);
  EXPECT_EQ(SavedInt("pickaxe"), 70);  // the popup only shows them; they fly once it has closed
  driver->Tap("btnClose");
  driver->Run(0.6);
  EXPECT_LT(SavedInt("pickaxe"), 80);  // some are still in the air
  driver->Tap("btnExit");
  driver->Run(2);
  EXPECT_EQ(driver->Look().scene, "GamePlayScene");
  EXPECT_EQ(SavedInt("pickaxe"), 80);
}

}  // namespace
}  // namespace lf::playtest
