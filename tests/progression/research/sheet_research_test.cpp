/*
 * Checks the research rules as plain functions and then the research sheet in a running scene. The
 * rule tests cover prices, times, texts, icons and the tree layout without a profile. The fixture
 * builds a three-item tree, loads it into the research manager and opens the sheet, so that a
 * press on the sheet goes through to the manager, which changes levels, states and the owned
 * bonus. Time is moved by hand with the test clock, and frames are run afterwards so that the
 * manager and the sheet can react.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "data/profile_fixture.h"
#include "data/progress/research_data_manager.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "progression/research/research_rules.h"
#include "progression/research/research_screens.h"
#include "progression/research/sheet_research.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using R = ItemResearchType;

TEST(ResearchRules, PricesTimesAndTextsFollowTheirFormulas) {
  // The price is 450 plus 10 for each minute begun: 61 seconds count as two minutes and give 470,
  // 60 seconds as one and give 460.
  EXPECT_EQ(research_rules::CompleteNowPrice(61), 470);
  EXPECT_EQ(research_rules::CompleteNowPrice(60), 460);
  EXPECT_EQ(research_rules::CompleteNowPrice(0), 450);
  // The fraction of a second is dropped: 125.5 seconds read as 2 minutes and 5 seconds.
  EXPECT_EQ(research_rules::TimeText(125.5f), "2 m : 5 s");
  // Times in a row are days, so 0.5 is 720 minutes. A speed of 25 percent divides by 1.25, which
  // gives the 576 minutes expected below.
  const ItemResearchData row{.level = {1, 2}, .bonus = {2, 5}, .time = {0.5f, 1}};
  // Half a day at a 25% research speed.
  EXPECT_FLOAT_EQ(ResearchDataManager::LevelSeconds(row, 0, LargeNumber(25)).ToFloat() / 60, 576);
  // Level 0 has no bonus yet and shows the first entry as the next one. At level 1 that entry, 2,
  // becomes the current bonus, and at level 2, the top of this row, there is no next value. The
  // base minutes leave the research speed out.
  const auto texts = research_rules::TextsAt(row, 0);
  EXPECT_FLOAT_EQ(texts.current, 0);
  EXPECT_FLOAT_EQ(*texts.next, 2);
  EXPECT_FLOAT_EQ(texts.baseMinutes, 720);
  EXPECT_FLOAT_EQ(research_rules::TextsAt(row, 1).current, 2);
  EXPECT_FALSE(research_rules::TextsAt(row, 2).next.has_value());
  EXPECT_EQ(research_rules::IconOf(R::AshvornSwrord, true), "icons/research/ashvorn-swrord");
  EXPECT_EQ(research_rules::IconOf(R::Obtain, false), "icons/research/obtain-locked");
}

// Children stand under their parents in the parents' order, so no two links cross.
TEST(ResearchRules, TheTreeLaysChildrenOutInTheirParentsOrder) {
  // QuillanBox is listed before FennowMask although its parent KestlanPucnh stands to the right of
  // DervathMask. Placing children by table order would therefore cross the links, and the last
  // check would fail.
  std::vector<ItemResearchData> tree{
      {.itemResearchType = R::SushiQuillan, .itemResearchTypesUnlock = {R::DervathMask, R::KestlanPucnh}},
      {.itemResearchType = R::DervathMask, .itemResearchTypesNeedUnlock = {R::SushiQuillan}},
      {.itemResearchType = R::KestlanPucnh, .itemResearchTypesNeedUnlock = {R::SushiQuillan}},
      {.itemResearchType = R::QuillanBox, .itemResearchTypesNeedUnlock = {R::KestlanPucnh}},
      {.itemResearchType = R::FennowMask, .itemResearchTypesNeedUnlock = {R::DervathMask}}};
  // The places come back in the order of the input rows, so places[3] is QuillanBox, two links
  // below the root.
  const auto places = research_rules::LayOut(tree);
  EXPECT_EQ(places[0].row, 0);
  EXPECT_EQ(places[1].row, 1);
  EXPECT_EQ(places[3].row, 2);
  EXPECT_LT(places[1].across, places[2].across);
  EXPECT_LT(places[4].across, places[3].across);  // under DervathMask, left of KestlanPucnh's child
}

// Two roots open a third. Each level takes a day and costs 5 cubes.
class SheetResearchTest : public testing::ProfileTest {
 protected:
  // Each link is given from both ends, as what a research unlocks and as what it needs. QuillanBox
  // needs both roots, so finishing one of them is not enough.
  SheetResearchTest() {
    for (const auto& [type, unlocks, needs] :
         {std::tuple{R::SushiQuillan, std::vector<R>{R::QuillanBox}, std::vector<R>{}},
          std::tuple{R::DervathMask, std::vector<R>{R::QuillanBox}, std::vector<R>{}},
          std::tuple{R::QuillanBox, std::vector<R>{}, std::vector<R>{R::SushiQuillan, R::DervathMask}}}) {
      tables.research.push_back({.name = std::string(ToString(type)),
                                 .attributeIncreaseType = AttributeType::CRITICAL_DAMAGE,
                                 .level = {1, 2},
                                 .cost = {LargeNumber(5), LargeNumber(5)},
                                 .bonus = {1, 3},
                                 .time = {1, 1},
                                 .itemResearchType = type,
                                 .itemResearchTypesUnlock = unlocks,
                                 .itemResearchTypesNeedUnlock = needs});
    }
    Start();
  }

  // The manager gets its table before LoadData, and the sheet is opened after that, so it finds
  // the loaded research.
  void Start() {
    RegisterResearchScreens(runtime->templates(), tables);
    StartGame();
    research = &managers->AddChild("ResearchDataManager").Add<ResearchDataManager>();
    research->itemResearchDataSo = &tables.research;
    research->LoadData();
    popups = &testing::MakePopupLayer(*scene);
    Node& root = runtime->templates().Get("UI/Sheets/SheetResearch").Instantiate(popups->safeArena.get());
    sheet = root.Get<SheetResearch>();
    sheet->Open();
    Frames(2);
  }

  GameTables tables;
  ResearchDataManager* research = nullptr;
  PopupManager* popups = nullptr;
  SheetResearch* sheet = nullptr;
};

TEST_F(SheetResearchTest, AResearchBoughtOnTheSheetCompletesOnceWithTheSheetClosed) {
  profile->SetValue(ItemType::MineCube, LargeNumber(20));
  // The sheet picks the first research by itself on opening, so the upgrade button works without a
  // call to Select.
  EXPECT_EQ(sheet->itemResearchSelected.get(), sheet->GetItemResearch(R::SushiQuillan));
  EXPECT_TRUE(sheet->btnUpgrade->node().activeSelf());
  sheet->btnUpgrade->Button()->onClick.Emit();
  EXPECT_EQ(research->GetStatsMission(R::SushiQuillan), StatsMission::InProgress);
  EXPECT_EQ(profile->GetValue(ItemType::MineCube), LargeNumber(15));
  EXPECT_TRUE(sheet->timerProgressInfor->node().activeSelf());
  EXPECT_FALSE(sheet->btnUpgrade->node().activeSelf());  // one research at a time
  Frames(70);
  // A whole day is 1440 minutes, so the price is 450 + 14400 = 14850. Because begun minutes count
  // in full, the short time since the purchase does not lower it.
  EXPECT_EQ(sheet->timerProgressInfor->btnCompleteNow->Value(), LargeNumber(450 + 10 * 24 * 60));

  // With the sheet closed and its node inactive, the completion has to come from the manager.
  sheet->Close();
  sheet->node().SetActive(false);
  // Exactly the one day that the first level takes.
  Clock().Advance(24h);
  Frames(70);
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 1);
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(1));

  sheet->node().SetActive(true);
  sheet->Open();
  Frames(70);
  EXPECT_EQ(sheet->GetItemResearch(R::SushiQuillan)->CurrentLevel(), 1);
  EXPECT_EQ(sheet->GetItemResearch(R::SushiQuillan)->State(), StatsMission::Unlock);
  EXPECT_FALSE(sheet->timerProgressInfor->node().activeSelf());
  // Still 1: opening the sheet on a finished research must not grant its bonus a second time.
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(1));
}

TEST_F(SheetResearchTest, FinishingNowForGemsAndTheLastLevelsOpenTheDependant) {
  profile->SetValue(ItemType::MineCube, LargeNumber(100));
  profile->SetValue(ItemType::Gem, LargeNumber(1e6f));
  // Puts the second root into the state in which it can be bought.
  research->SetStatsMission(R::DervathMask, StatsMission::Unlock);
  for (const R type : {R::SushiQuillan, R::DervathMask}) {
    sheet->Select(*sheet->GetItemResearch(type));
    // Each level is finished before the next is bought, since a running research takes the upgrade
    // button away.
    for (int level = 0; level < 2; ++level) {
      sheet->btnUpgrade->Button()->onClick.Emit();
      Frames(2);
      sheet->timerProgressInfor->btnCompleteNow->Button()->onClick.Emit();
      Frames(2);
    }
    EXPECT_EQ(research->GetLevel(type), 2);
  }
  // Both roots now stand at their last level, which opens the research that needs them.
  EXPECT_EQ(research->GetStatsMission(R::QuillanBox), StatsMission::Unlock);
  EXPECT_EQ(sheet->GetItemResearch(R::QuillanBox)->State(), StatsMission::Unlock);
  EXPECT_EQ(profile->GetValue(ItemType::MineCube), LargeNumber(100 - 4 * 5));
  // The gem price follows the time left, so the test asks for a drop and not for an exact amount.
  EXPECT_LT(profile->GetValue(ItemType::Gem), LargeNumber(1e6f));
  // The bonus of a level replaces the one before it: each root gives 3 at level 2, so 2 x 3 = 6.
  // Adding the levels up would give 8.
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(6));
  // The last root is still selected and has no level left to buy, so the sheet shows the maximum
  // mark in place of the button.
  EXPECT_FALSE(sheet->btnUpgrade->node().activeSelf());
  EXPECT_TRUE(sheet->btnMaxLevel->activeSelf());
}

}  // namespace
}  // namespace lf
