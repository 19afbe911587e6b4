/*
 * Checks how research levels start, finish and open further research. A three-row table is
 * attached to a fresh manager on every start, and tests finish levels by moving the manual clock
 * and running frames, by restarting, or by calling DoneProgress or CompleteNow directly. Finished
 * levels feed the profile's critical damage, which is why the profile is read as well. Progress is
 * tied to the calendar clock, so closing the game does not stop it.
 */
#include "data/progress/research_data_manager.h"

#include <gtest/gtest.h>

#include "data/profile_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using R = ItemResearchType;

// Two roots that open a third once both are complete. Each level takes a day.
class ResearchTest : public testing::ProfileTest {
 protected:
  ResearchTest() {
    // The order matters, because tests address rows by position: tree[0] and tree[1] are the
    // prerequisites of tree[2].
    tree.push_back(Row(R::SushiQuillan, {R::QuillanBox}, {}));
    tree.push_back(Row(R::DervathMask, {R::QuillanBox}, {}));
    tree.push_back(Row(R::QuillanBox, {}, {R::SushiQuillan, R::DervathMask}));
    Start();
  }

  // bonus holds running totals, so a level grants the difference to the one before: 1, 2 and 3 out
  // of {1, 3, 6}. time is in days.
  static ItemResearchData Row(R type, std::vector<R> unlocks, std::vector<R> needs) {
    return {.attributeIncreaseType = AttributeType::CRITICAL_DAMAGE,
            .level = {1, 2, 3},
            .bonus = {1, 3, 6},
            .time = {1, 1, 1},
            .itemResearchType = type,
            .itemResearchTypesUnlock = std::move(unlocks),
            .itemResearchTypesNeedUnlock = std::move(needs)};
  }

  void Start() {
    StartGame();
    research = &managers->AddChild("ResearchDataManager").Add<ResearchDataManager>();
    research->itemResearchDataSo = &tree;
    research->LoadData();
  }

  // A level started as the research screen starts it.
  void Begin(R type) {
    for (const ItemResearchData& row : tree)
      if (row.itemResearchType == type) research->StartResearch(row);
  }

  std::vector<ItemResearchData> tree;
  ResearchDataManager* research = nullptr;
};

TEST_F(ResearchTest, AFreshStartOpensOnlyTheRoot) {
  EXPECT_EQ(research->GetStatsMission(R::SushiQuillan), StatsMission::Unlock);
  // A row without prerequisites still starts locked unless it is the tree's first root.
  EXPECT_EQ(research->GetStatsMission(R::DervathMask), StatsMission::Lock);
  EXPECT_EQ(Saved("statsMissionSushiQuillan"), "Unlock");
  EXPECT_EQ(Saved("levelQuillanBox"), "0");
  EXPECT_EQ(research->ItemInProgress(), nullptr);
  // A type with no row in the table is answered with Unlocked and does not throw.
  EXPECT_EQ(research->GetStatsMission(R::GrevakBlood), StatsMission::Unlocked);
}

TEST_F(ResearchTest, ALevelThatEndedWhileClosedCompletesAtStart) {
  Begin(R::SushiQuillan);
  Clock().Advance(25h);
  Restart();
  Start();
  // The level is completed during loading, before any frame has run. The status goes back to
  // Unlock because two more levels remain.
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 1);
  EXPECT_EQ(research->GetStatsMission(R::SushiQuillan), StatsMission::Unlock);
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(1));
  EXPECT_EQ(research->GetTotalLevelUpgrade(), 1);
}

// A level completes once, at its moment by the clock: a restart just before it, a paused game (time scale
// 0) and waiting on after it change neither the moment nor the count.
TEST_F(ResearchTest, ALevelCompletesOnceAtItsTimeByTheClock) {
  EXPECT_TRUE(research->StartResearch(tree[0]));
  EXPECT_FALSE(research->StartResearch(tree[1]));  // one research at a time
  Clock().Advance(24h - 2s);
  Restart();
  Start();
  // The start moment is saved, so the restart leaves exactly the remaining two seconds and not a
  // full day.
  EXPECT_NEAR(research->SecondsDoneProgress().ToFloat(), 2, 0.01);
  int done = 0;
  // Connected after the restart, since the signal belongs to the new manager.
  research->onLevelDone.Connect([&done](ItemResearchType) { ++done; });
  // With game time frozen, a countdown fed by frame time would never end; the calendar clock still
  // decides.
  Time::Get().timeScale = 0;
  Frames(30);
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 0);
  Clock().Advance(2s);
  Frames(70);
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 1);
  EXPECT_EQ(research->GetStatsMission(R::SushiQuillan), StatsMission::Unlock);
  Time::Get().timeScale = 1;
  // Two more days would be enough for the two remaining levels, yet nothing follows, because each
  // level has to be started on its own.
  Clock().Advance(48h);
  Frames(130);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 1);
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(1));
  EXPECT_EQ(research->ItemInProgress(), nullptr);
  EXPECT_FALSE(research->CompleteNow());
}

TEST_F(ResearchTest, TheLastLevelOpensDependantsWhosePrerequisitesAreDone) {
  // DoneProgress takes the level being finished, counted from 0. The three grants add up to 1 + 2
  // + 3 = 6.
  for (int level = 0; level < 3; ++level) research->DoneProgress(tree[0], level);
  EXPECT_EQ(profile->GetPercentOwnerCriticalDamage(), LargeNumber(6));
  // One finished prerequisite is not enough: the dependant stays locked until the second has its
  // last level too.
  EXPECT_EQ(research->GetStatsMission(R::QuillanBox), StatsMission::Lock);
  for (int level = 0; level < 3; ++level) research->DoneProgress(tree[1], level);
  EXPECT_EQ(research->GetStatsMission(R::QuillanBox), StatsMission::Unlock);
  research->DoneProgress(tree[0], 3);  // beyond the last level: nothing
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 3);
}

TEST_F(ResearchTest, DurationsAndRewardsFollowTheirFormulas) {
  // Speed divides the time: 86400 / (1 + 100 / 100) = 43200 seconds.
  EXPECT_EQ(ResearchDataManager::LevelSeconds(tree[0], 0, LargeNumber(100)), LargeNumber(43200));
  EXPECT_EQ(ResearchDataManager::LevelSeconds(tree[0], 0, LargeNumber(0)), LargeNumber(86400));
  for (const auto [level, reward] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
    EXPECT_EQ(ResearchDataManager::ValueReward(level, tree[0]), LargeNumber(reward));
  }
  Begin(R::SushiQuillan);
  research->Add30MinuteProgressItemResearch();
  research->Add30MinuteProgressItemResearch();
  // Skipping time moves the recorded start back, here twice 30 minutes. The clock stands still, so
  // the result is exact.
  EXPECT_EQ(research->TimeProgressItemResearch(), kStart - 1h);
  EXPECT_TRUE(research->CompleteNow());
  EXPECT_EQ(research->GetLevel(R::SushiQuillan), 1);
}

}  // namespace
}  // namespace lf
