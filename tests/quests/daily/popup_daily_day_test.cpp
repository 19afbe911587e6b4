/*
 * Drives the daily quest popup over a data manager that shares one vector of rows with it.
 * Progress goes in through quest events, the profile's advertisement counter or SetCount, and
 * comes out as row order, row text, claim states and the state of the claim-all button. What is
 * counted before Open() shapes the first layout, and what is counted afterwards has to reach the
 * rows already on screen.
 */
#include "quests/daily/popup_daily_day.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "data/profile_fixture.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using Kind = QuestDailyDayType;

// Three daily rows, the last claimed by an advertisement, over the saved counters.
class PopupDailyDayTest : public testing::ProfileTest {
 protected:
  PopupDailyDayTest() {
    StartGame();
    for (const auto& [kind, ads] :
         {std::pair{Kind::Enemies, false}, {Kind::Stages, false}, {Kind::Ads, true}}) {
      QuestDailyDayItemData row;
      row.questDailyDayType = kind;
      row.questName = "q";
      row.count = 2;
      row.isAds = ads;
      row.itemValue = {ItemType::Gem, LargeNumber(10)};
      definitions.push_back(row);
    }
    daily = &managers->AddChild("DailyQuestDataManager").Add<DailyQuestDataManager>();
    // The manager and the popup both get the address of this vector, so the rows are filled in
    // before LoadData and the vector must outlive both.
    daily->dataQuestDailyDaySo = &definitions;
    daily->LoadData();
    runtime->templates().Register("UI/Popups/PopupDailyDay", [this](Node& root) {
      auto& popup = root.Add<PopupDailyDay>();
      popup.dailyDayData = &definitions;
      popup.Build(root);
    });
    popups = &testing::MakePopupLayer(*scene);
  }

  PopupDailyDay& Open() {
    popups->OpenPopup<PopupDailyDay>();
    Frames(30);
    return *popups->Find<PopupDailyDay>();
  }
  // A row's id is its index in `definitions`, so 0 is Enemies, 1 is Stages and 2 is Ads, whatever
  // place it takes in the list.
  std::vector<int> Order(const PopupDailyDay& popup) const {
    std::vector<int> ids;
    for (const auto& row : popup.listItemDailyDays) ids.push_back(row->questId);
    return ids;
  }

  std::vector<QuestDailyDayItemData> definitions;
  DailyQuestDataManager* daily = nullptr;
  PopupManager* popups = nullptr;
};

TEST_F(PopupDailyDayTest, FinishedRowsComeFirstAndClaimAllLeavesTheAdvertisedOne) {
  // Two stage events meet row 1's goal of 2, three watched advertisements pass row 2's, and row 0
  // stays at 0 of 2, hence the order 1, 2, 0.
  for (int i = 0; i < 2; ++i) UiGameEvent::TriggerCheckDailyQuest(Kind::Stages);
  profile->SetWatchAdsCount(3);
  PopupDailyDay& popup = Open();
  EXPECT_EQ(Order(popup), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(popup.listItemDailyDaysCanReward.size(), 2u);
  EXPECT_TRUE(popup.btnReceiveAll->Interactable());

  popup.OnClickReceiveAll();
  EXPECT_EQ(daily->GetStatsMissionItem(1), StatsMission::Unlocked);
  // Unlock means finished but not yet claimed, Unlocked means claimed; the two names differ by two
  // letters only.
  EXPECT_EQ(daily->GetStatsMissionItem(2), StatsMission::Unlock);
  EXPECT_FALSE(popup.btnReceiveAll->Interactable());
  // The claim counted one more finished daily quest.
  EXPECT_EQ(daily->GetCount(Kind::DailyQuestsDay), 1);
  EXPECT_EQ(errors, 0);
}

TEST_F(PopupDailyDayTest, ARowRefreshesWhenItsKindIsCountedWhileOpen) {
  PopupDailyDay& popup = Open();
  ItemPopupDailyDay& enemies = *popup.listItemDailyDays.front();
  ASSERT_EQ(enemies.questId, 0);
  EXPECT_EQ(enemies.txtQuestDescription->text(), "q (0/2)");
  UiGameEvent::TriggerCheckDailyQuest(Kind::Enemies);
  EXPECT_EQ(enemies.txtQuestDescription->text(), "q (1/2)");
  UiGameEvent::TriggerCheckDailyQuest(Kind::Enemies);
  EXPECT_EQ(daily->GetStatsMissionItem(0), StatsMission::Unlock);
}

TEST_F(PopupDailyDayTest, AnOpenPopupResetsOnceAtLocalMidnight) {
  Clock().SetNow(CalendarClock::Get().NextLocalMidnight() - std::chrono::seconds(3));
  daily->ResetDailyQuest();
  Open();
  daily->SetCount(Kind::Enemies, 1);
  runner->Run(2.5f, false);
  EXPECT_EQ(daily->GetCount(Kind::Enemies), 1) << "not in the last second of the day";
  // Three seconds from a start three seconds before midnight reach the new day, however far the
  // run above moved the clock.
  Clock().Advance(std::chrono::seconds(3));
  runner->Run(2.0f, false);
  EXPECT_EQ(daily->GetCount(Kind::Enemies), 0);
  EXPECT_EQ(daily->GetDayOpenDailyQuest(), CalendarClock::Get().LocalDayText());
  // A fresh count on the new day would be wiped if the reset fired again for the same date.
  daily->SetCount(Kind::Enemies, 1);
  runner->Run(3.0f, false);
  EXPECT_EQ(daily->GetCount(Kind::Enemies), 1) << "once a day";
}

}  // namespace
}  // namespace lf
