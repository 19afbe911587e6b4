/*
 * Opens the monthly calendar popup over the daily quest manager's saved progress, and checks what
 * a claim pays, which streak it opens, which week is shown first and how the arrows move. Each
 * test sets the progress on the manager before it opens the popup. A claim then runs from the
 * calendar through the reward popup and back into the manager's mission states and the profile's
 * gems.
 */
#include "shop/calendar/popup_daily_month.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "data/profile_fixture.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "shop/rewards/reward_popup_shop.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

// The calendar over weeks of one gem a day and streaks of ten gems, on the daily quest manager's
// progress.
class PopupDailyMonthTest : public testing::ProfileTest {
 protected:
  PopupDailyMonthTest() {
    StartGame();
    for (int week = 0; week < 3; ++week) {
      weeks.emplace_back();
      // Three weeks of seven days take mission indexes 0 to 20, so the streak rewards follow from
      // index 21.
      for (int day = 1; day <= 7; ++day)
        weeks.back().push_back({.day = day, .reward = {RewardType::Gem}, .amount = {1}});
    }
    for (int streak = 0; streak < 3; ++streak)
      streaks.push_back({.day = streak, .reward = {RewardType::Gem}, .amount = {10}});
    daily = &managers->AddChild("DailyQuestDataManager").Add<DailyQuestDataManager>();
    daily->LoadData();
    // The tables are handed over before Build, so they are in place when the popup lays out its
    // parts.
    runtime->templates().Register("UI/Popups/PopupDailyMonth", [this](Node& root) {
      auto& popup = root.Add<PopupDailyMonth>();
      popup.dailyRewardDataSoWeek = &weeks;
      popup.consecutiveLogin = &streaks;
      popup.Build(root);
    });
    runtime->templates().RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
    popups = &testing::MakePopupLayer(*scene);
  }

  PopupDailyMonth& Open() {
    popups->OpenPopup<PopupDailyMonth>();
    Frames(30);
    return *popups->Find<PopupDailyMonth>();
  }
  void Seconds(float seconds) { runner->Run(seconds, false); }

  std::vector<std::vector<DailyRewardData>> weeks;
  std::vector<DailyRewardData> streaks;
  DailyQuestDataManager* daily = nullptr;
  PopupManager* popups = nullptr;
};

TEST_F(PopupDailyMonthTest, ClaimingTheThirdDayPaysItAndOpensTheThreeDayStreak) {
  daily->SetTotalRewardWeek(2);
  // Two days are already claimed, and index 2 is the third day, now ready to be taken.
  daily->SetStatsMissionDailyWeek(2, StatsMission::InProgress);
  PopupDailyMonth& calendar = Open();
  EXPECT_EQ(calendar.indexWeek, 0);
  // The title counts weeks from 1, so week index 0 of three reads 1/3.
  EXPECT_TRUE(calendar.txtTitle->text().ends_with(" [1/3]")) << calendar.txtTitle->text();

  calendar.TriggerReceiveDailyReward();
  calendar.TriggerReceiveDailyReward();  // a second touch during the claim does nothing more
  Seconds(1);
  // Two triggers move the total from 2 to 3 and not to 4.
  EXPECT_EQ(daily->GetTotalRewardWeek(), 3);
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(2), StatsMission::Unlocked);
  RewardPopupShop* reward = popups->Find<RewardPopupShop>();
  ASSERT_NE(reward, nullptr);
  // The streak states are checked after the reward popup has been closed and has had time to go.
  reward->OnClosePopup();
  Seconds(1);
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(21), StatsMission::InProgress);
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(22), StatsMission::Lock);
  // This is the third day's single gem; the streak's ten are ready to claim but not yet paid.
  EXPECT_EQ(profile->GetGem(), LargeNumber(1));
}

TEST_F(PopupDailyMonthTest, LateInTheCycleItOpensOnTheLastWeekAndTheArrowsWrap) {
  daily->SetTotalRewardWeek(15);
  daily->SetTimeResetQuestMonth();
  // The month's reset is set first, then the clock moves to 2 days, 5 hours and 17 minutes before
  // it; the timer shows days and hours and leaves out the minutes.
  Clock().Advance(30 * 24h - (2 * 24h + 5h + 17min));
  PopupDailyMonth& calendar = Open();
  // Fifteen claimed days fill two weeks of seven and reach into the third, index 2.
  EXPECT_EQ(calendar.indexWeek, 2);
  EXPECT_EQ(calendar.txtTimer->text(), "2d 05h");
  calendar.OnClickNextWeek();
  // Next from the last week goes to the first, and previous from the first goes back to the last.
  EXPECT_EQ(calendar.indexWeek, 0);
  calendar.OnClickPreviousWeek();
  EXPECT_EQ(calendar.indexWeek, 2);
}

}  // namespace
}  // namespace lf
