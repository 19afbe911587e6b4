#include <gtest/gtest.h>

#include "data/profile_fixture.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "progression/mastery/mastery_screens.h"
#include "progression/mastery/sheet_mastery.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// A chain of four nodes: the first raises attack, the rest critical damage, each of 3 levels at 2 points
// a level with cumulative bonuses 1, 3 and 6.
class SheetMasteryTest : public testing::ProfileTest {
 protected:
  SheetMasteryTest() {
    for (int32_t slot = 0; slot < 4; ++slot) {
      ItemMasteryData row{
          .itemMasteryType = slot == 0 ? AttributeType::ATTACK : AttributeType::CRITICAL_DAMAGE,
          .maxLevel = 3,
          .spCostPerLevel = 2,
          .bonus = {1, 3, 6}};
      if (slot < 3) row.itemMasteryUnlock = {slot + 1};
      if (slot > 0) row.itemMasteryNeedUnlock = {slot - 1};
      tables.mastery.push_back(row);
    }
    Start();
  }

  void Start() {
    RegisterMasteryScreens(runtime->templates(), tables);
    StartGame();
    profile->masteryData = &tables.mastery;
    popups = &testing::MakePopupLayer(*scene);
    Node& root = runtime->templates().Get("UI/Sheets/SheetMastery").Instantiate(popups->safeArena.get());
    sheet = root.Get<SheetMastery>();
    sheet->Open();
    Frames(2);
  }

  void Upgrade(int32_t slot, int32_t times) {
    sheet->Select(*sheet->itemMasteries[slot]);
    for (int32_t n = 0; n < times; ++n) {
      // A press as a finger gives it: the cost button takes the price first.
      sheet->btnUpgrade->Button()->onClick.Emit();
    }
  }
  float Points() const { return profile->GetValue(ItemType::CommonMasteryPoint).ToFloat(); }
  float Crit() const { return profile->GetPercentOwnerCriticalDamage().ToFloat(); }

  GameTables tables;
  PopupManager* popups = nullptr;
  SheetMastery* sheet = nullptr;
};

TEST_F(SheetMasteryTest, AFreshTreeOpensOnlyItsFirstNode) {
  EXPECT_EQ(sheet->itemMasteries[0]->State(), StatsMission::Unlock);
  EXPECT_EQ(sheet->itemMasteries[0]->txtAmount->text(), "0/3");
  EXPECT_EQ(sheet->itemMasteries[1]->State(), StatsMission::Lock);
  EXPECT_FALSE(sheet->btnReset->node().activeSelf());
  EXPECT_EQ(Saved("statsMissionItemMastery0"), "Unlock");
}

TEST_F(SheetMasteryTest, AResetGivesBackExactlyThePointsAndTakesBackExactlyTheBonuses) {
  profile->SetValue(ItemType::CommonMasteryPoint, LargeNumber(20));
  Upgrade(0, 3);
  EXPECT_EQ(sheet->itemMasteries[1]->State(), StatsMission::Unlock);
  Upgrade(1, 3);
  Upgrade(2, 2);
  EXPECT_FLOAT_EQ(Points(), 4);
  EXPECT_FLOAT_EQ(Crit(), 6 + 3);
  EXPECT_TRUE(sheet->btnReset->node().activeSelf());
  const float attack = profile->GetPercentOwnerEffect(AttributeType::ATTACK).ToFloat();

  sheet->Reset();
  EXPECT_FLOAT_EQ(Points(), 4 + 10);
  EXPECT_FLOAT_EQ(Crit(), 0);
  EXPECT_FLOAT_EQ(profile->GetPercentOwnerEffect(AttributeType::ATTACK).ToFloat(),
                  attack);  // the first node keeps its own
  EXPECT_EQ(sheet->itemMasteries[0]->CurrentLevel(), 3);
  EXPECT_EQ(sheet->itemMasteries[1]->State(),
            StatsMission::Unlock);  // it needs only the first node, at its last level
  EXPECT_EQ(sheet->itemMasteries[2]->State(), StatsMission::Lock);
  EXPECT_EQ(sheet->itemMasteries[2]->CurrentLevel(), 0);
  EXPECT_EQ(sheet->itemMasterySelected.get(), sheet->itemMasteries[0].get());

  Restart();
  Start();
  EXPECT_EQ(sheet->itemMasteries[0]->CurrentLevel(), 3);
  EXPECT_EQ(sheet->itemMasteries[1]->CurrentLevel(), 0);
  EXPECT_EQ(sheet->itemMasteries[2]->State(), StatsMission::Lock);
  EXPECT_FLOAT_EQ(Crit(), 0);
  EXPECT_FLOAT_EQ(Points(), 14);
}

TEST_F(SheetMasteryTest, AResetWithTheFirstNodeShortOfItsLastLevelLocksTheRest) {
  profile->SetValue(ItemType::CommonMasteryPoint, LargeNumber(20));
  Upgrade(0, 3);
  Upgrade(1, 1);
  profile->SetStatMissionItemMastery(0, StatsMission::Unlock);
  sheet->itemMasteries[0]->Level(2);
  sheet->Reset();
  EXPECT_EQ(sheet->itemMasteries[1]->State(), StatsMission::Lock);
  EXPECT_FALSE(sheet->btnReset->node().activeSelf());
}

}  // namespace
}  // namespace lf
