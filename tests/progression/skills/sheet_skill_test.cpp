/*
 * Checks the skill sheet, its detail popup and the summary of enhancing everything against the
 * skill manager and the saved keys. Tests give the player fragments through the manager, open the
 * sheet and press its buttons, then compare levels, slots and the owned attack bonus. How many
 * slots are open follows from the boss level put into the profile, which the equip tests set
 * before they open the sheet. Several tests restart the game and open a new sheet to prove that
 * the state was saved.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/localization.h"
#include "progression/item_fixture.h"
#include "progression/skills/sheet_skill.h"
#include "progression/skills/skill_detail_popup.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

class SheetSkillTest : public testing::ItemScreenTest {
 protected:
  // The id is used as the index of the table row, and Tile does the same with the sheet's
  // elements, so ids have to match both orders.
  void Own(int32_t id, int32_t fragments) { skills->AddFragmentToSkill(&tables.skills.rows[id], fragments); }
  SheetSkill& Sheet() { return OpenSheet<SheetSkill>("UI/Sheets/SheetSkill"); }
  SkillElement& Tile(SheetSkill& sheet, int32_t id) { return *sheet._skillElements[id]; }
  // Which skill each slot holds, -1 for none.
  std::vector<int32_t> Slots(SheetSkill& sheet) {
    std::vector<int32_t> held;
    for (const auto& slot : sheet._skillSlots)
      held.push_back(slot->Holding() ? slot->Holding()->Data->id : -1);
    return held;
  }
};

TEST_F(SheetSkillTest, TheOwnedAttackBonusFollowsTheSkillsLevelThroughEveryEnhance) {
  // One fragment to own the skill and enough for three enhances, so the count ends at 1 when all
  // three are paid.
  Own(0, 1 + 3 * kCost);
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Skills), 6);  // level 1 on the first fragment
  SheetSkill& sheet = Sheet();
  Tile(sheet, 0).Enhance();
  EXPECT_EQ(Saved("skillLevel_0"), "2");
  // The bonus here is 5 plus the level: 6 at level 1, 7 at level 2 and 9 at level 4.
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Skills), 7);
  // One press spends all the fragments it can, taking the skill from level 2 through 3 to 4.
  sheet._quickEnhanceButton->InvokeOnClick();
  EXPECT_EQ(skills->GetProgressData(0).level, 4);
  EXPECT_EQ(skills->GetProgressData(0).fragments, 1);
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Skills), 9);
  RestartAll();
  // The same 9 after loading: the bonus is neither lost nor added on top of itself.
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Skills), 9);
}

TEST_F(SheetSkillTest, EnhanceAllStopsAtTheTopLevelAndListsOneRowPerSkillRaised) {
  Own(0, 50);
  Own(2, 1);
  // One step below the top, so the enhance can raise skill 0 once. Skill 2 has a single fragment,
  // cannot be raised and must get no row in the summary.
  skills->SetLevelSkillPlayerData(0, 99);
  SheetSkill& sheet = Sheet();
  sheet._quickEnhanceButton->InvokeOnClick();
  Frames(90);
  EXPECT_EQ(skills->GetProgressData(0).level, 100);
  EXPECT_FALSE(Tile(sheet, 0).CanEnhance());
  const auto* summary = popups->Find<SummaryEnhanceAllPopup>();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->RowCount(), 1);
  EXPECT_TRUE(summary->IsClosable());
}

TEST_F(SheetSkillTest, QuickEquipPutsTheLastOwnedSkillsIntoTheOpenSlotsOnly) {
  for (int32_t id = 0; id < 5; ++id) Own(id, 1);
  profile->SetLevelBossHp(20);  // slots 0 to 2 open
  std::vector<std::pair<int32_t, int32_t>> bar;
  // Records each change as slot and skill in the order raised, so that a missing, repeated or
  // misplaced signal shows up below.
  skills->onSlotChanged.Connect([&bar](int32_t slot, int32_t id) { bar.emplace_back(slot, id); });
  SheetSkill& sheet = Sheet();
  ASSERT_EQ(sheet.GetCountSlotUnlock(), 3);
  ASSERT_TRUE(sheet._quickEquipButton->IsNoti());
  sheet._quickEquipButton->InvokeOnClick();
  // Skills are taken from the highest owned id downwards: 4, 3 and 2 fill the three open slots,
  // while 1 and 0 are left out.
  EXPECT_EQ(Slots(sheet), (std::vector<int32_t>{4, 3, 2, -1, -1, -1}));
  EXPECT_FALSE(sheet._quickEquipButton->IsNoti());
  EXPECT_EQ(bar, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {1, 3}, {2, 2}}));
  // This key carries the skill id and holds its slot, so skill 4 sits in slot 0. The next key
  // works the other way and carries the slot's index.
  EXPECT_EQ(Saved("skillEquippedSlot_4"), "0");
  EXPECT_EQ(Saved("skillSlotState_2"), "1");
  RestartAll();
  EXPECT_EQ(Slots(Sheet()), (std::vector<int32_t>{4, 3, 2, -1, -1, -1}));
}

TEST_F(SheetSkillTest, EquipFillsTheFirstFreeSlotAndWithNoneLetsThePlayerPickOne) {
  for (int32_t id = 0; id < 3; ++id) Own(id, 1);
  profile->SetLevelBossHp(15);  // slots 0 and 1 open
  SheetSkill& sheet = Sheet();
  for (const int32_t id : {0, 1}) {
    Tile(sheet, id).ShowDetailPopup();
    Frames(30);
    popups->Find<SkillDetailPopup>()->OnClickEquip();
    Frames(30);
  }
  EXPECT_EQ(Slots(sheet), (std::vector<int32_t>{0, 1, -1, -1, -1, -1}));
  Tile(sheet, 2).ShowDetailPopup();
  Frames(30);
  popups->Find<SkillDetailPopup>()->OnClickEquip();
  // With both open slots taken, equipping replaces nothing yet. The sheet waits for the player to
  // choose a slot.
  EXPECT_TRUE(sheet.IsSelecting());
  // Choosing slot 1 puts skill 2 there and takes skill 1 off the bar, which its progress data has
  // to show as well.
  sheet._skillSlots[1]->_button->InvokeOnClick();
  EXPECT_FALSE(sheet.IsSelecting());
  EXPECT_EQ(Slots(sheet), (std::vector<int32_t>{0, 2, -1, -1, -1, -1}));
  EXPECT_FALSE(skills->GetProgressData(1).IsEquipped());
}

TEST_F(SheetSkillTest, ThreeWatchedAdvertisementsUnlockTheSkillAndTheCountOutlivesARestart) {
  // Rewarded views complete at once, as after the offer that removes advertisements.
  managers->AddChild("AdsManager").Add<AdsManager>();
  Store().SetInt(AdsManager::kRemoveRewardedKey, 1);
  SheetSkill& sheet = Sheet();
  EXPECT_TRUE(Tile(sheet, 1).IsNoti());
  Tile(sheet, 1).ShowDetailPopup();
  Frames(30);
  auto& popup = *popups->Find<SkillDetailPopup>();
  EXPECT_EQ(popup.txtAdsCount->text(), "0/3");
  popup.OnClickAds();
  popup.OnClickAds();
  EXPECT_EQ(popup.txtAdsCount->text(), "2/3");
  EXPECT_FALSE(skills->GetProgressData(1).IsUnlocked());
  RestartAll();
  // The manager node has to be added again after a restart, but the stored flag is not set again,
  // as the store keeps it.
  managers->AddChild("AdsManager").Add<AdsManager>();
  SheetSkill& again = Sheet();
  Tile(again, 1).ShowDetailPopup();
  Frames(30);
  auto& reopened = *popups->Find<SkillDetailPopup>();
  EXPECT_EQ(reopened.txtAdsCount->text(), "2/3");
  // The third view completes the count of 3 that began before the restart, and the advertisement
  // button gives way to the equip button.
  reopened.OnClickAds();
  EXPECT_TRUE(skills->GetProgressData(1).IsUnlocked());
  EXPECT_FALSE(reopened.btnAds->node().activeSelf());
  EXPECT_TRUE(reopened._equipButton->node().activeSelf());
  EXPECT_FALSE(Tile(again, 1)._lock->activeSelf());
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Skills), 0);  // advertisements grant no owned effect
}

TEST_F(SheetSkillTest, TheHeroSkillSlotShowsTheShownHerosOwnSkillAndTakesNoTile) {
  SkillData own;
  // The same id as an ordinary skill that the player also owns below, so the slot cannot be told
  // right by id alone.
  own.id = 1;
  own.name = "skill_Own";
  own.description = "skill_Own";
  own.icon = "icons/attack";
  own.stat = LargeNumber(2);
  heroTable.heroes[0].uniqueSkills = {own};
  for (int32_t id = 0; id < 4; ++id) Own(id, 1);
  SheetSkill& sheet = Sheet();
  UniqueSkillSlot& slot = *sheet._uniqueSkillSlot;
  ASSERT_EQ(roster->GetHero(), &heroTable.heroes[0]);
  // Compares addresses: the slot must point at the skill inside the hero table, not at a table
  // skill with an equal id.
  EXPECT_EQ(slot._skillData, &heroTable.heroes[0].uniqueSkills[0]);
  EXPECT_FALSE(slot._iconPlus->activeSelf());
  sheet._quickEquipButton->InvokeOnClick();
  EXPECT_EQ(slot.Holding(), nullptr) << "the hero's skill is not a place of the bar";

  slot._button->InvokeOnClick();
  Frames(30);
  auto& popup = *popups->Find<SkillDetailPopup>();
  EXPECT_EQ(popup._rarity->text(), ui::Localization::Get().Localize("text_Unique"));
  // The hero's own skill is for reading only in the popup, so none of the four actions is offered.
  for (ButtonBase* button :
       {popup.btnAds.get(), popup._equipButton.get(), popup._unEquipButton.get(), popup._enhanceButton.get()})
    EXPECT_FALSE(button->node().activeSelf());
}

TEST_F(SheetSkillTest, AnUnknownSlotStateIsAnError) {
  SheetSkill& sheet = Sheet();
  // A state outside the known ones has to throw and not leave the slot half changed without
  // notice.
  EXPECT_THROW(sheet._skillSlots[0]->ChangeState(static_cast<SlotState>(7)), std::invalid_argument);
}

}  // namespace
}  // namespace lf
