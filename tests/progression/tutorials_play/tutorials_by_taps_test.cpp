#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/monkey_player.h"
#include "tools/playtest/player.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

using Entries = std::map<std::string, std::string>;

// The real game played by the keen player from a save just short of where a tutorial starts: a hero strong
// enough to win the next level, the earlier tutorials seen. Each tutorial must lead the player by taps to
// its end, which leaves its mark in the save.
struct TutorialCase {
  const char* name;
  Entries load;
  double seconds;
  std::function<void(const Entries& saved)> reachedItsEnd;
};

void PrintTo(const TutorialCase& tutorial, std::ostream* out) { *out << tutorial.name; }

Entries Strong(Entries more) {
  Entries load{{"isShowTutLevel1", "True"},
               {"isShowTutUpgradeHero", "True"},
               {"isUpgradeRankHero", "True"},
               {"isFirstAttackBossNow", "True"},
               {"doingQuestIndex", "60"},
               {"ATTACK", "3000"},
               {"HEALTH", "3000"},
               // A weapon and an armour that carry it through the campaign's steep middle chapters.
               {"OwnedPercentAtkWeapon", "100000000"},
               {"OwnedPercentHpArmor", "100000000"}};
  for (auto& [key, value] : more) load[key] = std::move(value);
  return load;
}

std::string At(const Entries& saved, const std::string& key) {
  const auto found = saved.find(key);
  return found == saved.end() ? "<missing>" : found->second;
}

// Whether some entry whose key starts with `stem` holds a slot (0 or more).
bool AnyAtLeastZero(const Entries& saved, const std::string& stem) {
  for (const auto& [key, value] : saved)
    if (key.starts_with(stem) && !value.empty() && value != "-1") return true;
  return false;
}

class TutorialsByTaps : public ::testing::TestWithParam<TutorialCase> {
 protected:
  static constexpr int kGreetings = 3;

  std::unique_ptr<Driver> Start(Entries load) {
    DriverOptions options;
    options.dataDir = folder.Path();
    options.start = StartGame;
    options.load = std::move(load);
    auto driver = std::make_unique<Driver>(std::move(options));
    PlayPastTheSplash(*driver);
    // Whatever else greets a returning player is closed first.
    for (int popup = 0; popup < kGreetings && !driver->Look().popups.empty(); ++popup) {
      driver->Tap(driver->Look().popups.back() + "/btnClose");
      driver->Run(1);
    }
    return driver;
  }

  test::TempFolder folder;
};

TEST_P(TutorialsByTaps, RunsToItsEnd) {
  const TutorialCase& tutorial = GetParam();
  const std::unique_ptr<Driver> driver = Start(tutorial.load);
  MakePlayer("attentive")->Play(*driver, tutorial.seconds);
  tutorial.reachedItsEnd(driver->Saved());
  EXPECT_EQ(driver->Look().errors, 0);
}

// A tutorial's step: the control it spotlights, or the page it shows, known by the start of its words once
// they have been written that far.
std::string StepOf(const View& view) {
  constexpr std::size_t kPageWords = 24;
  if (view.spotlight) return "spotlight " + *view.spotlight;
  if (view.popups.empty() || !view.popups.back().starts_with("PopupTut")) return {};
  for (const SeenText& text : view.texts)
    if (text.path.starts_with(view.popups.back() + "/") && text.path.ends_with("txtDes"))
      return text.text.size() < kPageWords ? std::string() : "page " + text.text.substr(0, kPageWords);
  return {};
}

// Quit at each step of the tutorial and started again from what was saved: the game opens into a battle
// that goes on within a minute and logs no error. After a restart the keen player goes on; a step that the
// restarted game no longer reaches is reached by playing the tutorial afresh from its start.
TEST_P(TutorialsByTaps, QuitAtEachStepLeavesAPlayableGame) {
  constexpr double kStepSeconds = 0.5;
  constexpr double kGoingWithinSeconds = 60;
  const TutorialCase& tutorial = GetParam();
  std::set<std::string> quitAt;
  for (bool foundAStep = true; foundAStep;) {
    foundAStep = false;
    // Each fresh start from an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      std::filesystem::remove_all(entry.path());
    std::unique_ptr<Driver> driver = Start(tutorial.load);
    std::unique_ptr<Player> keen = MakePlayer("attentive");
    for (double played = 0; played < tutorial.seconds; played += kStepSeconds) {
      keen->Play(*driver, kStepSeconds);
      const std::string step = StepOf(driver->Look());
      if (step.empty() || !quitAt.insert(step).second) continue;
      foundAStep = true;
      SCOPED_TRACE("quit at " + step);
      DriverOptions again;
      again.dataDir = folder.Path();
      again.clock = driver->clockNow();
      again.start = StartGame;
      driver->Quit();
      driver.reset();
      driver = std::make_unique<Driver>(std::move(again));
      PlayPastTheSplash(*driver);
      keen = MakePlayer("attentive");
      bool going = false;
      for (double waited = 0; waited < kGoingWithinSeconds && !going; waited += kStepSeconds) {
        keen->Play(*driver, kStepSeconds);
        going = MonkeyPlayer::Going(driver->Look());
      }
      EXPECT_TRUE(going) << "the battle stood for a minute after the restart";
      ASSERT_EQ(driver->Look().errors, 0);
    }
  }
  EXPECT_GE(quitAt.size(), 2u) << "the tutorial showed fewer than two steps";
}

INSTANTIATE_TEST_SUITE_P(
    Tutorials, TutorialsByTaps,
    ::testing::Values(
        // Claiming quest 11 starts the gear tutorial: a summon in the shop, then armour and weapon worn.
        TutorialCase{
            "Gear",
            Strong({{"doingQuestIndex", "11"}, {"isCurrentQuestCompleted", "True"}, {"levelBossHp", "12"}}),
            60,
            [](const Entries& saved) {
              EXPECT_GE(std::stoi(At(saved, "equippedArmor")), 0);
              EXPECT_GE(std::stoi(At(saved, "equippedWeapon")), 0);
            }},
        // Claiming quest 24 starts the skill tutorial: a summon, then quick equip on the skill tab.
        TutorialCase{
            "Skill",
            Strong({{"doingQuestIndex", "24"}, {"isCurrentQuestCompleted", "True"}, {"levelBossHp", "25"}}),
            60, [](const Entries& saved) { EXPECT_TRUE(AnyAtLeastZero(saved, "skillEquippedSlot_")); }},
        // Claiming quest 35 starts the companion tutorial: a summon, then quick equip on the pet tab.
        TutorialCase{
            "Pet",
            Strong({{"doingQuestIndex", "35"}, {"isCurrentQuestCompleted", "True"}, {"levelBossHp", "30"}}),
            60, [](const Entries& saved) { EXPECT_TRUE(AnyAtLeastZero(saved, "companionEquippedSlot_")); }},
        // An experience shard in hand starts the hero-enhance tutorial: the hand on Enhance, then its pages.
        TutorialCase{"HeroEnhance",
                     Strong({{"levelBossHp", "30"}, {"expShard", "500"}, {"isShowTutUpgradeHero", "False"}}),
                     30,
                     [](const Entries& saved) {
                       EXPECT_EQ(At(saved, "isShowTutUpgradeHero"), "True");
                       EXPECT_NE(At(saved, "expShard"), "500") << "the hand led to an enhance";
                     }},
        // Winning level 64 leads into the relic dungeon; its reward leads to the relic tab, a find and an
        // equip.
        TutorialCase{"Relic", Strong({{"levelBossHp", "63"}}), 150,
                     [](const Entries& saved) {
                       EXPECT_GE(std::stoi(At(saved, "levelDungeonRelic")), 1);
                       EXPECT_GE(std::stoi(At(saved, "levelPriceFindRelic")), 1);
                       int equipped = 0;
                       for (int slot = 0; slot < 7; ++slot)
                         equipped += At(saved, "elementRelic" + std::to_string(slot)) == "Selected";
                       EXPECT_GE(equipped, 1);
                     }},
        // Level 65 opens mastery: the hand leads to the first node's upgrade.
        TutorialCase{"Mastery", Strong({{"levelBossHp", "64"}}), 100,
                     [](const Entries& saved) {
                       // The keen player may buy more levels once the tutorial is over.
                       EXPECT_GE(std::stoi(At(saved, "levelItemMastery0")), 1);
                     }},
        // Winning level 89 leads into the trait dungeon; its trait points open the trait tab, a roll and a
        // save into the first slot.
        TutorialCase{"Trait", Strong({{"levelBossHp", "88"}}), 200,
                     [](const Entries& saved) {
                       EXPECT_GE(std::stoi(At(saved, "levelDungeonTrait")), 1);
                       EXPECT_EQ(At(saved, "isShowTutTrait"), "True");
                       EXPECT_NE(At(saved, "traitDataSave00"), "-1");
                       EXPECT_NE(At(saved, "traitDataSave00"), "<missing>");
                     }},
        // Level 29 leads to the mine, whose pages make research due; back in the battle, its pickaxes dug,
        // it leads to the research sheet and a first level under way.
        TutorialCase{"Research", Strong({{"levelBossHp", "28"}}), 240,
                     [](const Entries& saved) {
                       EXPECT_EQ(At(saved, "isShowTutResearch"), "False");
                       EXPECT_NE(At(saved, "timeProgressItemResearch"), "<missing>");
                     }}),
    [](const ::testing::TestParamInfo<TutorialCase>& info) { return std::string(info.param.name); });

// Pieces that pay a rank-up, here got at the guild's exchange, lead to the hero's rank-up.
TEST_F(TutorialsByTaps, PiecesThatPayARankUpLeadToIt) {
  const Entries load = Strong({{"levelBossHp", "60"},
                               {"piecesVashrel", "9"},
                               {"piecesTorvik", "100"},
                               {"isUpgradeRankHero", "False"}});
  const std::unique_ptr<Driver> driver = Start(load);
  for (const char* control :
       {"tabExplore", "sheetButtonCampaign", "btnCollectorGuild", "sheetButtonExchange", "face1",
        "itemHeroFragment0", "btnOke", "face0", "itemHeroFragment1", "btnOke", "btnExchange"}) {
    driver->Tap(control);
    driver->Run(1);
  }
  EXPECT_EQ(driver->Saved().at("piecesVashrel"), "10");
  MakePlayer("attentive")->Play(*driver, 30);
  const Entries saved = driver->Saved();
  EXPECT_EQ(At(saved, "isUpgradeRankHero"), "True");
  EXPECT_EQ(At(saved, "rankHero0"), "C");
  EXPECT_EQ(At(saved, "CountUpgradeRank0"), "1");
  EXPECT_EQ(driver->Look().errors, 0);
}

}  // namespace
}  // namespace lf::playtest
