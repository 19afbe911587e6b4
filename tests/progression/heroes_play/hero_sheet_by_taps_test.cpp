#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "engine/ui/localization.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// The real game on a save where the hero tab is open and the first tutorials were seen.
class HeroSheetByTaps : public ::testing::Test {
 protected:
  void Start(std::map<std::string, std::string> load) {
    DriverOptions options;
    options.dataDir = folder->Path();
    options.start = StartGame;
    options.load = std::move(load);
    driver = std::make_unique<Driver>(std::move(options));
    PlayPastTheSplash(*driver);
    driver->Tap("tabHero");
    driver->Run(1);
  }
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
  bool Shows(std::string_view popup) {
    const View view = driver->Look();
    return std::ranges::find(view.popups, popup) != view.popups.end();
  }
  std::map<std::string, std::string> Opened(std::map<std::string, std::string> more) {
    std::map<std::string, std::string> load{{"doingQuestIndex", "30"},
                                            {"isShowTutLevel1", "True"},
                                            {"isShowTutUpgradeHero", "True"},
                                            {"isUpgradeRankHero", "True"},
                                            {"isFirstAttackBossNow", "True"}};
    load.merge(more);
    return load;
  }

  std::unique_ptr<test::TempFolder> folder = std::make_unique<test::TempFolder>();
  std::unique_ptr<Driver> driver;
};

TEST_F(HeroSheetByTaps, AnEnhanceByTapLevelsTheHeroAndItsRewardIsKeptWhateverTheAnimation) {
  Start(Opened({{"expShard", "3"}, {"gem", "0"}}));
  EXPECT_EQ(Text("txtLevelHero"), "Lv. 1");
  driver->Tap("btnEnhance");
  driver->Tap("btnEnhance");
  driver->Run(0.05);  // the level shows a little later; the save has it already
  EXPECT_EQ(driver->Saved().at("levelHeroCurrent0"), "2");
  EXPECT_EQ(driver->Saved().at("expShard"), "1");
  Restart();
  EXPECT_EQ(Text("txtLevelHero"), "Lv. 2");
  EXPECT_NE(driver->Saved().at("gem"), "0") << "the level's reward survived the quit";
  EXPECT_EQ(driver->Look().errors, 0);
}

TEST_F(HeroSheetByTaps, HoldingEnhanceRepeatsUntilTheFirstLevelGained) {
  Start(Opened({{"expShard", "50"}}));
  driver->Hold("btnEnhance", 3);
  driver->Run(1);
  EXPECT_EQ(driver->Saved().at("levelHeroCurrent0"), "2") << "a level-up ends the hold";
  EXPECT_EQ(driver->Saved().at("expShard"), "48") << "two enhances of 50 cover the first level's 54";
  EXPECT_TRUE(Shows("PopupNextLevelRewardHero"));
}

TEST_F(HeroSheetByTaps, AtAGateThePromotionTakesItsPriceAndOpensTheNextLevels) {
  Start(Opened({{"expShard", "100000"}, {"gem", "100000"}, {"levelHeroCurrent0", "100"}}));
  EXPECT_EQ(Text("txtFragment"), "Max level");
  driver->Tap("btnPromotion");
  driver->Run(0.5);
  ASSERT_TRUE(Shows("PopupHeroPromotion"));
  driver->Tap("PopupHeroPromotion/btnPromotion");
  driver->Run(0.5);
  EXPECT_TRUE(Shows("PopupUnlockHeroPromotion"));
  EXPECT_EQ(driver->Saved().at("IsMaxLevelHeroPromotion00"), "False");
  driver->Tap("PopupUnlockHeroPromotion/btnOk");
  driver->Run(0.5);
  driver->Tap("btnEnhance");
  driver->Run(0.5);
  EXPECT_NE(Text("txtFragment"), "Max level") << "levelling goes on from 100";
}

TEST_F(HeroSheetByTaps, ChoosingAnotherHeroIsKeptOverARestart) {
  Start(Opened({{"Torvik", "Unlock"}}));
  driver->Tap("face1");
  driver->Run(0.3);
  EXPECT_EQ(Text("txtNameHero"), "Torvik");
  driver->Tap("btnEquip");
  driver->Run(0.3);
  Restart();
  EXPECT_EQ(driver->Saved().at("Torvik"), "Selected");
  EXPECT_EQ(driver->Saved().at("Vashrel"), "Unlock");
  EXPECT_EQ(Text("txtNameHero"), "Torvik");
}

TEST_F(HeroSheetByTaps, ARankUpPaysItsPiecesAndTheNextOneCostsFiveMore) {
  Start(Opened({{"Torvik", "Unlock"}, {"piecesTorvik", "30"}}));
  driver->Tap("face1");
  driver->Run(0.3);
  driver->Tap("btnUpgradeRank");
  driver->Run(0.5);
  ASSERT_TRUE(Shows("PopupUpgradeRankHero"));
  EXPECT_EQ(Text("PopupUpgradeRankHero/btnUpgradeRank/txtPrice"), "30/10");
  driver->Tap("PopupUpgradeRankHero/btnUpgradeRank");
  driver->Run(0.5);
  EXPECT_TRUE(Shows("PopupUpgradeRankHeroDone"));
  EXPECT_EQ(driver->Saved().at("rankHero1"), "B");
  EXPECT_EQ(driver->Saved().at("piecesTorvik"), "20");
  driver->Tap("PopupUpgradeRankHeroDone/btnOk");
  driver->Run(0.5);
  EXPECT_EQ(Text("txtAmountFragment1"), "20/15");
}

TEST_F(HeroSheetByTaps, AGearSlotNamesItsKindUntilSomethingIsWornAndThenShowsItsLevel) {
  Start(Opened({{"equippedArmor", "-1"}, {"equippedWeapon", "2"}, {"weaponLevel_2", "7"}}));
  EXPECT_EQ(Text("btnWeapon/txtLevel"), "Lv.7");
  EXPECT_EQ(Text("btnArmor/txtLevel"), ui::Localization::Get().Localize("text_Armor"));
}

// The hero tabs are made once and kept: a language chosen later must still reach the texts they wrote.
TEST_F(HeroSheetByTaps, ALanguageChosenWithTheTabsOpenRewritesTheirTexts) {
  Start(Opened({}));
  for (const char* tab : {"masterySheetButton", "heroInfoSheetButton"}) {
    driver->Tap(tab);
    driver->Run(0.5);
  }
  for (const char* control :
       {"btnSetting", "btnLanguage", "btnSPN", "PopupLanguage/btnClose", "PopupSetting/btnClose"}) {
    driver->Tap(control);
    driver->Run(0.5);
  }
  const ui::Localization& texts = ui::Localization::Get();
  ASSERT_EQ(texts.language(), "SPN");
  EXPECT_EQ(Text("txtLevelHero"), texts.Localize("text_lv") + " 1");
  EXPECT_EQ(Text("skillInfor0/txtNameSkill"), texts.Localize("skillName_LanternSlash1"));
  driver->Tap("masterySheetButton");
  driver->Run(0.5);
  EXPECT_TRUE(Text("txtDesCurrent").starts_with("Ataque")) << Text("txtDesCurrent");
  EXPECT_EQ(driver->Look().errors, 0);
}

// A hold that spends the last shard ends there. With an advertisement left, it takes the control's place
// under the finger, so no release reaches the control; without one, the press that finds no shard shows
// where shards come from, once. Either way the hold must not go on reopening the not-enough popup, which
// then never finished opening and could not be closed: the sheet, and a giant boss's reward waiting for
// it to close, stayed stuck.
TEST_F(HeroSheetByTaps, AHoldEndsAtTheLastShardAndLeavesNothingThatCannotBeClosed) {
  struct Case {
    const char* adsLeft;
    bool notEnoughShown;
  };
  for (const Case& c : {Case{"5", false}, Case{"0", true}}) {
    SCOPED_TRACE(std::string("advertisements left: ") + c.adsLeft);
    folder = std::make_unique<test::TempFolder>();
    Start(Opened({{"expShard", "1"}, {"dayOpenGame", "2030-01-07"}, {"EnhanceHeroadsCount", c.adsLeft}}));
    driver->Hold("btnEnhance", 1.5);
    driver->Run(1);
    EXPECT_EQ(driver->Saved().at("expShard"), "0");
    EXPECT_EQ(Shows("PopupNavigateItem"), c.notEnoughShown);
    if (Shows("PopupNavigateItem")) {
      driver->Tap("PopupNavigateItem/btnClose");
      driver->Run(1);
    }
    driver->Run(2);
    EXPECT_FALSE(Shows("PopupNavigateItem")) << "nothing opens it again";
    driver->Tap("tabBattle");
    EXPECT_EQ(driver->Look().errors, 0);
    driver.reset();
  }
}

}  // namespace
}  // namespace lf::playtest
