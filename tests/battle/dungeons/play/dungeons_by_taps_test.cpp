#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/player_stats.h"
#include "core/game_manager.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// The real game past its tutorials, at a campaign level where every dungeon is open, with three keys
// for each. A strong hero wins every level-1 fight; the hero of a new game wins none.
class DungeonsByTaps : public ::testing::Test {
 protected:
  // Its armour keeps it standing in the campaign's stage 100 between the dungeons.
  static std::map<std::string, std::string> Strong() {
    return {{"ATTACK", "400"}, {"HEALTH", "400"}, {"OwnedPercentHpArmor", "100000000"}};
  }

  // `holdCampaign` keeps the campaign from fighting until a dungeon opens.
  void Start(std::map<std::string, std::string> load, bool dev = false, bool holdCampaign = true) {
    DriverOptions options;
    options.dataDir = folder->Path();
    options.start = StartGame;
    options.dev = dev;
    load.merge(std::map<std::string, std::string>{{"doingQuestIndex", "120"},
                                                  {"levelBossHp", "100"},
                                                  {"isShowTutLevel1", "True"},
                                                  {"isShowTutUpgradeHero", "True"},
                                                  {"isFirstAttackBossNow", "True"},
                                                  {"isShowTutTrait", "True"},
                                                  {"isUpgradeRankHero", "True"}});
    options.load = std::move(load);
    driver = std::make_unique<Driver>(std::move(options));
    if (!holdCampaign) {
      PlayPastTheSplash(*driver);
      return;
    }
    // The campaign waits from its first frame, so that its kills drop nothing into the balances a run is
    // measured by, and a new hero does not fall to the hundredth stage's waves while the calendar shows.
    PlayPastTheSplash(*driver, 0);
    constexpr double kStepSeconds = 0.1, kLoadSeconds = 10, kSettleSeconds = 6;
    for (double waited = 0; waited < kLoadSeconds && !GameManager::Find(); waited += kStepSeconds)
      driver->Run(kStepSeconds);
    if (GameManager* game = GameManager::Find()) game->gameState = GameState::Tutorial;
    driver->Run(kSettleSeconds);
    const std::vector<std::string> popups = driver->Look().popups;
    if (std::ranges::find(popups, "PopupDailyMonth") != popups.end()) driver->Tap("PopupDailyMonth/btnClose");
    driver->Run(1);
  }
  // The dungeon list's tile `index` (gem, gold, relic, trait), its level select and the fight.
  void Fight(int index) {
    // The campaign fights until the dungeon opens, and its kills may drop gems: what the run pays is
    // counted from here.
    Remember();
    driver->Tap("tabExplore");
    driver->Run(1.5);
    driver->Tap("btnEnter" + std::to_string(index));
    driver->Run(1);
    driver->Tap("btnBattle");
  }
  std::string Saved(const std::string& key) {
    const auto entries = driver->Saved();
    const auto found = entries.find(key);
    return found == entries.end() ? "<none>" : found->second;
  }
  void Remember() { remembered = driver->Saved(); }
  // How much a whole balance rose since Remember().
  long Gained(const std::string& key) {
    const auto number = [](const std::map<std::string, std::string>& entries, const std::string& name) {
      const auto found = entries.find(name);
      return found == entries.end() ? 0L : std::stol(found->second);
    };
    return number(driver->Saved(), key) - number(remembered, key);
  }
  // Back in the campaign, with nothing of the run left on the field.
  void ExpectCampaign() {
    const View view = driver->Look();
    EXPECT_EQ(view.mode, "Normal");
    EXPECT_EQ(view.errors, 0);
  }

  // Taps the control as soon as a finger can reach it, as a hurried player does.
  void TapAtOnce(const std::string& name) {
    constexpr double kFrame = 1.0 / 60, kPatience = 3;
    const auto reachable = [&](const View& view) {
      return std::ranges::any_of(view.controls, [&](const SeenControl& control) {
        return control.path == name || control.path.ends_with("/" + name);
      });
    };
    for (double waited = 0; waited < kPatience && !reachable(driver->Look()); waited += kFrame)
      driver->Run(kFrame);
    driver->Tap(name);
  }

  std::unique_ptr<test::TempFolder> folder = std::make_unique<test::TempFolder>();
  std::unique_ptr<Driver> driver;
  std::map<std::string, std::string> remembered;
};

TEST_F(DungeonsByTaps, AWinSpendsOneKeyRaisesTheLevelAndPaysTheDungeonsReward) {
  struct Case {
    int tile;
    std::string key, level, wallet;
    long paid;
  };
  for (const Case& c : {Case{0, "KeyDungeon1", "levelDungeonGem", "gem", 60},
                        Case{1, "KeyDungeon2", "levelDungeonGold", "", 0},
                        Case{2, "KeyDungeon3", "levelDungeonRelic", "omamori", 5}}) {
    folder = std::make_unique<test::TempFolder>();
    Start(Strong());
    Fight(c.tile);
    driver->Run(25);
    EXPECT_EQ(driver->Look().popups, std::vector<std::string>{"MessageRewardDungeon"}) << c.level;
    EXPECT_EQ(Saved(c.key), "2") << c.level;
    EXPECT_EQ(Saved(c.level), "1");
    if (!c.wallet.empty()) EXPECT_EQ(Gained(c.wallet), c.paid) << c.level;
    driver->Tap("btnClose");
    driver->Run(1);
    ExpectCampaign();
    driver.reset();
  }
}

TEST_F(DungeonsByTaps, LosingTimingOutOrRunningAwaySpendsNoKeyAndPaysNothing) {
  struct Case {
    std::string what;
    std::map<std::string, std::string> load;
    // Seconds of the fight before it is over, or before the run-away button: the new hero falls well
    // before the 40 seconds run out, the sturdy one lives to see them out.
    double seconds;
    bool runAway;
  };
  for (const Case& c : {Case{"lost", {}, 15, false}, Case{"timed out", {{"HEALTH", "2000"}}, 46, false},
                        Case{"run from", Strong(), 3, true}}) {
    folder = std::make_unique<test::TempFolder>();
    Start(c.load);
    Fight(0);
    driver->Run(c.seconds);
    if (c.runAway) {
      driver->Tap("btnRun");
      driver->Run(8);
    }
    EXPECT_EQ(Saved("KeyDungeon1"), "3") << c.what;
    EXPECT_EQ(Saved("levelDungeonGem"), "<none>") << c.what;
    EXPECT_EQ(Gained("gem"), 0) << c.what;
    ExpectCampaign();
    driver.reset();
  }
}

TEST_F(DungeonsByTaps, ASweepOfABeatenLevelSpendsTheKeysChosenForItsRewardEach) {
  Start(Strong());
  Fight(0);
  driver->Run(12);
  EXPECT_EQ(Gained("gem"), 60);
  driver->Tap("btnClose");
  driver->Run(2);
  Remember();
  driver->Tap("tabExplore");
  driver->Run(1.5);
  driver->Tap("btnEnter0");
  driver->Run(1);
  driver->Tap("btnBack");  // level 1, the one beaten
  driver->Tap("btnSweep");
  driver->Run(1);
  driver->Tap("btnMax");
  driver->Tap("PopupSweepDungeon/btnSweep");
  driver->Run(1);
  driver->Tap("rewardButton");
  driver->Run(1);
  EXPECT_EQ(Saved("KeyDungeon1"), "0");
  EXPECT_EQ(Gained("gem"), 120);  // two sweeps of 60
  EXPECT_EQ(Saved("levelDungeonGem"), "1");
  ExpectCampaign();
}

TEST_F(DungeonsByTaps, TheTraitDungeonIsPlayedOutForItsBarsAndSpendsOneKey) {
  Start(Strong());
  Fight(3);
  driver->Run(70);
  ASSERT_EQ(driver->Look().popups, std::vector<std::string>{"PopupRewardModeTrait"});
  EXPECT_EQ(Saved("KeyDungeon4"), "2");
  EXPECT_GT(std::stoi(Saved("levelDungeonTrait")), 0);
  EXPECT_GT(std::stoi(Saved("traitPoint")), 0);
  driver->Tap("btnClaim");
  driver->Run(1);
  // The claim closes the reward: the campaign is free to play again.
  EXPECT_TRUE(driver->Look().popups.empty());
  ExpectCampaign();
}

TEST_F(DungeonsByTaps, ATraitSweepPaysTheFurthestBarOncePerKeyChosen) {
  Start({{"levelDungeonTrait", "2"}});
  Remember();
  driver->Tap("tabExplore");
  driver->Run(1.5);
  driver->Tap("btnEnter3");
  driver->Run(1);
  driver->Tap("PopupDungeonLevelSelectTrait/btnSweep");
  driver->Run(1);
  driver->Tap("btnMax");
  driver->Tap("PopupSweepDungeon/btnSweep");
  driver->Run(1);
  ASSERT_EQ(driver->Look().popups.back(), "PopupRewardModeTrait");
  EXPECT_EQ(Saved("KeyDungeon4"), "0");
  EXPECT_EQ(Gained("traitPoint"), 3 * 14);  // bar 2 pays 14 points a key
  EXPECT_EQ(Saved("levelDungeonTrait"), "2");
  EXPECT_EQ(driver->Look().errors, 0);
}

// The ends of stages as they reach the modes, and the dungeon rewards they lead to.
class HeardEnds : public QBEventListener<InGameEvent> {
 public:
  HeardEnds() { QBEventManager::AddListener<InGameEvent>(this); }
  ~HeardEnds() override { QBEventManager::RemoveListener<InGameEvent>(this); }
  HeardEnds(const HeardEnds&) = delete;
  HeardEnds& operator=(const HeardEnds&) = delete;
  void OnQBEvent(InGameEvent record) override {
    const InGameEventType kind = record.EventType;
    if (kind == InGameEventType::WinState || kind == InGameEventType::LoseState ||
        kind == InGameEventType::WinDungeon)
      kinds.push_back(kind);
  }
  std::vector<InGameEventType> kinds;
};

// The hero falls in the campaign and the player is in the gold dungeon at once, whose boss falls before
// the campaign's clouds would hand the defeat over, 2.1 s after the fall: the dungeon ends by its own
// banner, once, and the campaign's defeat, which the player walked away from, ends nothing there.
TEST_F(DungeonsByTaps, ACampaignDefeatLeftForADungeonEndsNothingThere) {
  Start(Strong());
  HeardEnds heard;
  auto* hero = dynamic_cast<CharacterControl*>(GameManager::Find()->GetChar());
  ASSERT_NE(hero, nullptr);
  hero->GetPlayerStats().SetDead(true);
  const double fell = driver->playedSeconds();
  TapAtOnce("tabExplore");
  TapAtOnce("btnEnter1");
  TapAtOnce("btnBattle");
  const auto runUntil = [&](double sinceFall) { driver->Run(fell + sinceFall - driver->playedSeconds()); };
  runUntil(2);
  // The race is on: the dungeon has won under its banner while the campaign's clouds still pass.
  ASSERT_EQ(driver->Look().mode, "DungeonGold");
  ASSERT_EQ(driver->Look().state, "Win");
  runUntil(2.5);
  EXPECT_EQ(driver->Look().mode, "DungeonGold");
  EXPECT_EQ(driver->Look().popups, std::vector<std::string>{"PopupEndState"});
  EXPECT_TRUE(heard.kinds.empty());
  runUntil(5);
  EXPECT_EQ(heard.kinds,
            (std::vector<InGameEventType>{InGameEventType::WinState, InGameEventType::WinDungeon}));
  EXPECT_EQ(driver->Look().popups, std::vector<std::string>{"MessageRewardDungeon"});
  EXPECT_EQ(Saved("KeyDungeon2"), "2");
  EXPECT_EQ(Saved("levelDungeonGold"), "1");
  driver->Tap("btnClose");
  driver->Run(1);
  ExpectCampaign();
  EXPECT_EQ(driver->Look().state, "Play");
}

// Quest 43 opens the gem dungeon and quest 44 the gold one: once the quest before is claimed (finished
// here from the developers' panel), its pages and spotlights lead to the fight.
TEST_F(DungeonsByTaps, TheTutorialsOfQuests43And44LeadIntoTheirDungeons) {
  struct Case {
    std::string questBefore, mode;
  };
  for (const Case& c : {Case{"42", "DungeonGem"}, Case{"43", "DungeonGold"}}) {
    folder = std::make_unique<test::TempFolder>();
    std::map<std::string, std::string> load = Strong();
    load.merge(std::map<std::string, std::string>{{"doingQuestIndex", c.questBefore}, {"levelBossHp", "35"}});
    Start(load, true, false);
    driver->Tap("btnOn");
    driver->Tap("Complete");
    driver->Tap("btnOn");
    driver->Tap("btnQuest");
    driver->Run(2);
    ASSERT_EQ(driver->Look().popups, std::vector<std::string>{"PopupTut"}) << c.mode;
    driver->Tap("btnClose");
    driver->Run(1);
    // The pages close one at a time; the spotlight then leads from tab to tile to fight.
    if (!driver->Look().popups.empty()) {
      driver->Tap("btnClose");
      driver->Run(1.5);
    }
    for (const char* spotlit : {"tabExplore", "btnEnter", "btnBattle"}) {
      ASSERT_EQ(driver->Look().spotlight, spotlit) << c.mode;
      driver->Tap(spotlit);
      driver->Run(2);
    }
    EXPECT_EQ(driver->Look().mode, c.mode);
    EXPECT_EQ(driver->Look().errors, 0);
    driver.reset();
  }
}

}  // namespace
}  // namespace lf::playtest
