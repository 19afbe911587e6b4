/*
 * Runs the quest card over a short chain: quest events raise the progress held by the cursor, the
 * label shows it against the goal, and a press of the button claims the reward and moves on to the
 * next quest. The fixture can build the card a second time over the same save, which is how the
 * end of the chain is checked across a restart. A separate test covers how a gem reward is split
 * among flying pictures.
 */
#include "quests/main_quest/main_quest_manager.h"

#include <gtest/gtest.h>

#include "data/profile_fixture.h"
#include "data/progress/quest_progress_data.h"
#include "engine/scene/node.h"

namespace lf {
namespace {

// The profile, the quest cursor and the quest card over a chain of two Defeat quests paying coins.
class MainQuests : public testing::ProfileTest {
 protected:
  MainQuests() {
    // Indices start at 1, so the goals 3 and 1 belong to quests 1 and 2, and the whole chain pays
    // 100 coins.
    for (const int goal : {3, 1}) {
      MainQuestData quest;
      quest.index = static_cast<int32_t>(quests.size()) + 1;
      quest.type = MainQuestType::Defeat;
      quest.requestAmount = goal;
      quest.rewardType = RewardType::Coin;
      quest.rewardAmount = 50;
      quests.push_back(quest);
    }
    Start();
  }

  // Kept apart from the constructor so that a restart can call it again without adding the quests
  // twice. It replaces `cursor` and `quest`, so pointers copied from them earlier must not be used
  // afterwards.
  void Start() {
    StartGame();
    cursor = &managers->AddChild("QuestProgressData").Add<QuestProgressData>();
    cursor->LoadData();
    Node& card = scene->AddRoot("QuestCard");
    Node& amount = card.AddChild("amount");
    amount.Add<ui::RectTransform>();
    quest = &card.Add<MainQuestManager>();
    quest->_data = quests;
    quest->textAmount = amount.Add<ui::Label>();
    Node& button = card.AddChild("button");
    button.Add<ui::RectTransform>();
    quest->_button = button.Add<ui::Button>();
    Frames(1);
  }

  // Claims the current quest as a tap on the card does.
  void Claim() { quest->_button->onClick.Emit(); }

  std::vector<MainQuestData> quests;
  QuestProgressData* cursor = nullptr;
  MainQuestManager* quest = nullptr;
};

TEST_F(MainQuests, DefeatEventsCountTowardTheGoalAndKeepCountingPastIt) {
  EXPECT_EQ(quest->IndexDoingQuest(), 1);
  EXPECT_EQ(quest->textAmount->text(), "(0/3)");
  QuestEvent::Trigger(MainQuestType::Enhance);  // another kind of progress
  QuestEvent::Trigger(MainQuestType::Defeat);
  QuestEvent::Trigger(MainQuestType::Defeat);
  EXPECT_EQ(quest->textAmount->text(), "(2/3)");
  EXPECT_FALSE(cursor->IsCurrentQuestCompleted());
  QuestEvent::Trigger(MainQuestType::Defeat);
  EXPECT_TRUE(cursor->IsCurrentQuestCompleted());
  QuestEvent::Trigger(MainQuestType::Defeat);
  // Progress is not capped at the goal: a fourth defeat shows as 4 of 3.
  EXPECT_EQ(quest->textAmount->text(), "(4/3)");
  EXPECT_EQ(cursor->CurrentQuestProgress(), 4);
}

TEST_F(MainQuests, AFinishedChainStaysFinishedAcrossARestart) {
  const LargeNumber coins = profile->GetValue(ItemType::Coin);
  for (int i = 0; i < 3; ++i) QuestEvent::Trigger(MainQuestType::Defeat);
  Claim();
  EXPECT_EQ(quest->IndexDoingQuest(), 2);
  QuestEvent::Trigger(MainQuestType::Defeat);
  Claim();
  EXPECT_FALSE(quest->node().activeSelf()) << "the card goes once the last quest is claimed";
  EXPECT_EQ(profile->GetValue(ItemType::Coin), coins + LargeNumber(100));

  Restart();
  Start();
  EXPECT_TRUE(quest->IsChainFinished());
  EXPECT_FALSE(quest->node().activeSelf());
  // A finished chain of two rests at index 3, one past its last quest.
  EXPECT_EQ(quest->IndexDoingQuest(), 3) << "what unlocks by quest stays unlocked";
  // The click is emitted straight on the button, so it arrives although the card is hidden, and
  // the claim itself has to refuse it.
  Claim();
  EXPECT_EQ(profile->GetValue(ItemType::Coin), coins + LargeNumber(100)) << "the last reward is paid once";
}

TEST(QuestGems, FlyTwentyAPictureAndAllLand) {
  struct Case {
    int amount, icons, share, last;
  };
  // For 45, whole twenties give 2 pictures, 45 / 2 gives a share of 22, and the last picture
  // carries the remaining 23. For 1000 the 50 pictures are cut to 20, and 7 still gets one.
  for (const Case c : {Case{100, 5, 20, 20}, Case{1000, 20, 50, 50}, Case{45, 2, 22, 23}, Case{7, 1, 7, 7}}) {
    const GemFlight flight = SplitGemReward(c.amount);
    EXPECT_EQ(flight.icons, c.icons) << c.amount;
    EXPECT_EQ(flight.share, c.share) << c.amount;
    EXPECT_EQ(flight.last, c.last) << c.amount;
    EXPECT_EQ(flight.share * (flight.icons - 1) + flight.last, c.amount);
  }
}

}  // namespace
}  // namespace lf
