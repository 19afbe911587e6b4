/*
 * Tests the lock placed over a feature that is not yet reached. The lock compares its requirement
 * with the progress it reads, once when its tab becomes active and again at each unlock event of
 * its own kind; when met, it hides its node and signals _onUnlock. The pure functions for status
 * and text key are checked beside it.
 */
#include "core/shell/unlock_feature_button.h"

#include <gtest/gtest.h>

#include "core/unlock_event.h"
#include "data/tables/quest_kinds.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

UnlockData OfKind(UnlockType kind) {
  UnlockData requirement;
  requirement.unlockType = kind;
  return requirement;
}
UnlockData AtQuest(int32_t quest) {
  UnlockData requirement = OfKind(UnlockType::Quest);
  requirement.requireNumber = quest;
  return requirement;
}

class FeatureLock : public testing::EngineTest {
 protected:
  UnlockFeatureButton& Lock(UnlockData requirement) {
    Node& tab = scene->AddRoot("tabPet");
    Node& node = tab.AddChild("lock");
    // The tab is off while the lock is filled in, because the lock does its first check on
    // becoming active.
    tab.SetActive(false);
    auto& lock = node.Add<UnlockFeatureButton>();
    lock._unlockRequirement = requirement;
    lock.readProgress = [this] { return progress; };
    lock._onUnlock.Connect([this] { ++unlocks; });
    tab.SetActive(true);
    Frames();
    return lock;
  }
  UnlockProgress progress;
  int unlocks = 0;
};

TEST_F(FeatureLock, AQuestLockOpensWhenItsQuestStartsAndStaysOpen) {
  UnlockFeatureButton& lock = Lock(AtQuest(11));
  progress.doingQuestIndex = 11;
  UnlockEvent::Trigger(UnlockType::Level);
  EXPECT_FALSE(lock.IsUnlocked()) << "a level notice does not concern a quest lock";
  UnlockEvent::Trigger(UnlockType::Quest);
  EXPECT_TRUE(lock.IsUnlocked());
  EXPECT_FALSE(lock.node().activeSelf());
  // Progress falling back must not lock the feature again, nor may the second event signal another
  // unlock.
  progress.doingQuestIndex = 0;
  UnlockEvent::Trigger(UnlockType::Quest);
  EXPECT_TRUE(lock.IsUnlocked());
  EXPECT_EQ(unlocks, 1);
}

TEST_F(FeatureLock, ALevelLockCountsAbsoluteStagesAndNamesItsLevel) {
  UnlockData requirement = OfKind(UnlockType::Level);
  requirement.requireLevel.difficulty = Difficulty::Normal;
  requirement.requireLevel.stage = 14;
  EXPECT_EQ(UnlockRequirementKey(requirement), "text_UnlockatNormal_2-5");
  // The level needed is itself enough: 13 keeps the lock shown, 14 opens it.
  progress.levelBossHp = 13;
  UnlockFeatureButton& lock = Lock(requirement);
  EXPECT_TRUE(lock.node().activeSelf());
  progress.levelBossHp = 14;
  UnlockEvent::Trigger(UnlockType::Level);
  EXPECT_FALSE(lock.node().activeSelf());
}

TEST_F(FeatureLock, AnAlreadyMetLockHidesAtOnceAndUnknownKindsNeverOpen) {
  progress.doingQuestIndex = 40;
  EXPECT_FALSE(Lock(AtQuest(36)).node().activeSelf());
  // A lock met from the start still signals, without an event being sent.
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(GetUnlockStatus(OfKind(UnlockType::ComingSoon), progress));
  EXPECT_EQ(UnlockRequirementKey(OfKind(UnlockType::ComingSoon)), "hero_CommingSoon");
}

TEST_F(FeatureLock, AMineLockReportsItsErrorAndStays) {
  UnlockFeatureButton& lock = Lock(OfKind(UnlockType::Mine));
  EXPECT_EQ(errors, 1);
  // The error names the lock's parent, the tab, rather than the node called "lock".
  EXPECT_NE(lines.back().find("Chua lam | tabPet"), std::string::npos) << lines.back();
  EXPECT_TRUE(lock.node().activeSelf());
}

}  // namespace
}  // namespace lf
