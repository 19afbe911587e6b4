/*
 * Follows a collection from its rules to the popup that sells its levels. The rules are checked on
 * a set built by hand; the popup tests own and raise skills, then press the enhance button and
 * look at the granted attack, the saved level and the button. A set's level starts at 1, names the
 * level its members need, and ends one past its last entry.
 */
#include <gtest/gtest.h>

#include "progression/collections/collection_rules.h"
#include "progression/collections/popup_collection.h"
#include "progression/item_fixture.h"

namespace lf {
namespace {

// Level n reads entry n - 1, so with two entries level 3 is already finished. Level 9 must give
// the same answer without indexing the list.
TEST(CollectionRulesTest, ACollectionPastItsLastEntryIsFinishedAndReadsNothingBeyondIt) {
  CollectionData set;
  set.attribute = AttributeType::ATTACK;
  set.level = {10, 20};
  const struct {
    int32_t level;
    std::optional<int32_t> bonus;
    const char* line;
  } cases[] = {{1, 10, "Attack +0%"},
               {2, 20, "Attack +20%"},
               {3, std::nullopt, "Attack Max"},
               {9, std::nullopt, "Attack Max"}};
  for (const auto& c : cases) {
    EXPECT_EQ(collection_rules::NextBonus(set, c.level), c.bonus) << c.level;
    EXPECT_EQ(collection_rules::StatLine(set, c.level, "Attack", "Max"), c.line) << c.level;
  }
}

// The test collection wants skills 0, 2 and 3 and grants 10, then 20 percent attack.
class PopupCollectionTest : public testing::ItemScreenTest {
 protected:
  void Own(int32_t id) { skills->AddFragmentToSkill(&tables.skills.rows[id], 1); }
  // The popup gets 30 frames before its set is read. Index 1 is the skill page, the same index as
  // its notice in noti.
  ItemCollectionTotal& Set() {
    popups->OpenPopup<PopupCollection>();
    Frames(30);
    return *popups->Find<PopupCollection>()->mainCollections[1]->itemCollectionTotals[0];
  }
  // The event follows the new level so that an open popup checks its sets again against the
  // changed data.
  void RaiseSkill(int32_t id, int32_t level) {
    skills->SetLevelSkillPlayerData(id, level);
    UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Skill, id);
  }
};

TEST_F(PopupCollectionTest, EachEnhanceGrantsItsEntryOnceEveryMemberIsAtTheSetsLevel) {
  Own(0);
  Own(2);
  ItemCollectionTotal& set = Set();
  EXPECT_FALSE(set.btnEnhance->Interactable());
  Own(3);  // the last member arrives while the popup is open
  EXPECT_TRUE(set.btnEnhance->Interactable());
  EXPECT_TRUE(popups->Find<PopupCollection>()->noti[1]->activeSelf());
  set.btnEnhance->InvokeOnClick();
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Collection), 10);
  // The saved level is the next one to reach, while the title counts the entries granted: after
  // one enhance they are 2 and 1. The members are still at level 1, so the button goes off until
  // they reach 2.
  EXPECT_EQ(Saved("collection_Test"), "2");
  EXPECT_EQ(set.txtDes->text(), "collection_Test Lv.1");
  EXPECT_FALSE(set.btnEnhance->Interactable());
  EXPECT_EQ(set.items[0]->level->text(), "1/2");
  for (const int32_t id : {0, 2, 3}) RaiseSkill(id, 2);
  EXPECT_TRUE(set.btnEnhance->Interactable());
}

TEST_F(PopupCollectionTest, AFinishedCollectionShowsMaxAndTakesNoMorePresses) {
  for (const int32_t id : {0, 2, 3}) Own(id);
  // Level 5 is above what either step asks for, so two presses in a row go through and grant 10 +
  // 20 = 30. The third must change neither the saved level nor the bonus.
  for (const int32_t id : {0, 2, 3}) skills->SetLevelSkillPlayerData(id, 5);
  ItemCollectionTotal& set = Set();
  set.btnEnhance->InvokeOnClick();
  set.btnEnhance->InvokeOnClick();
  EXPECT_EQ(set.level, 3);
  EXPECT_FALSE(set.btnEnhance->Interactable());
  EXPECT_FALSE(set.noti->activeSelf());
  set.btnEnhance->InvokeOnClick();
  EXPECT_EQ(Saved("collection_Test"), "3");
  EXPECT_FLOAT_EQ(OwnedAttack(OwnedType::Collection), 30);
}

}  // namespace
}  // namespace lf
