/*
 * Drives the companion sheet through its own buttons and tiles and checks the team, the saved
 * slots, the owned attack bonus and the pet events sent. Companions are owned by adding fragments
 * before the sheet opens. Quick equip, single equips and quick enhance then change the data, and
 * the sheet's notices and groups have to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/in_game_event.h"
#include "progression/companions/sheet_companions.h"
#include "progression/item_fixture.h"

namespace lf {
namespace {

class SheetCompanionsTest : public testing::ItemScreenTest {
 protected:
  void OwnAll() {
    for (const CompanionData& row : tables.companions.rows) pets->AddFragmentToCompanion(&row, 1);
  }
  SheetCompanions& Sheet() { return OpenSheet<SheetCompanions>("UI/Sheets/SheetCompanions"); }
  // Gives the companion id held in each place, from the first on, with -1 for an empty one.
  std::vector<int32_t> Team(SheetCompanions& sheet) {
    std::vector<int32_t> held;
    for (const auto& slot : sheet._companionSlots) {
      held.push_back(slot->Holding() ? slot->Holding()->Data->id : -1);
    }
    return held;
  }
  int PetChanges() const {
    return static_cast<int>(std::ranges::count_if(
        events.records, [](const InGameEvent& e) { return e.EventType == InGameEventType::ChangePet; }));
  }
  // As a member of the fixture the log exists before a test body runs, so the counts include each
  // pet change from opening the sheet onwards.
  testing::EventLog<InGameEvent> events;
};

TEST_F(SheetCompanionsTest, QuickEquipPutsTheStrongestIntoTheOpenPlacesAndTellsThePetOnce) {
  OwnAll();
  profile->SetLevelBossHp(50);  // places 0 to 2 open
  SheetCompanions& sheet = Sheet();
  ASSERT_TRUE(sheet._quickEquipButton->IsNoti());
  sheet._quickEquipButton->InvokeOnClick();
  Frames();
  // Strength rises with the id here, so 3 takes the main place, 2 and 1 follow and 0 finds no open
  // place. Three places were filled, yet one event is sent.
  EXPECT_EQ(Team(sheet), (std::vector<int32_t>{3, 2, 1, -1, -1}));
  EXPECT_EQ(PetChanges(), 1);
  EXPECT_EQ(pets->MainCompanion(), &tables.companions.rows[3]);
  EXPECT_FALSE(sheet._warning->activeSelf());
  EXPECT_EQ(Saved("companionEquippedSlot_1"), "2");
  // The sheet is opened anew after the restart, so the same team has to come from the saved slots.
  RestartAll();
  EXPECT_EQ(Team(Sheet()), (std::vector<int32_t>{3, 2, 1, -1, -1}));
}

TEST_F(SheetCompanionsTest, WithoutAMainCompanionTheSheetWarnsInPlaceOfTheTeamsTotals) {
  OwnAll();
  SheetCompanions& sheet = Sheet();
  CompanionElement& tile = *sheet._companionElements[2];
  tile.EquipToSlot(*sheet._companionSlots[0]);
  Frames();
  EXPECT_TRUE(sheet._statsGroup->activeSelf());
  tile.UnEquip();
  Frames();
  EXPECT_TRUE(sheet._warning->activeSelf());
  EXPECT_FALSE(sheet._statsGroup->activeSelf());
  EXPECT_EQ(pets->MainCompanion(), nullptr);
  // One event for equipping and one for taking off, since both change the main companion.
  EXPECT_EQ(PetChanges(), 2);
}

TEST_F(SheetCompanionsTest, EnhancingAddsTheOwnedBonusDifferenceAndStopsWithoutFragments) {
  // One fragment to own the companion and the cost of two enhances. A single press spends them
  // all: level 1 becomes 3, and the bonus grows by 1 a level from 6 to 8.
  pets->AddFragmentToCompanion(&tables.companions.rows[0], 1 + 2 * kCost);
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Companions), 6);
  SheetCompanions& sheet = Sheet();
  ASSERT_TRUE(sheet._quickEnhanceButton->IsNoti());
  sheet._quickEnhanceButton->InvokeOnClick();
  EXPECT_EQ(pets->GetProgressData(0).level, 3);
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Companions), 8);
  EXPECT_FALSE(sheet._quickEnhanceButton->IsNoti());
  sheet._quickEnhanceButton->InvokeOnClick();  // its notice is off: nothing happens
  EXPECT_EQ(pets->GetProgressData(0).level, 3);
}

}  // namespace
}  // namespace lf
