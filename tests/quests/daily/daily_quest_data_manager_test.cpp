/*
 * Tests the daily quest manager on a started profile with a clock the test moves by hand. One test
 * drives the per-kind counts through game events and checks what survives a restart and a daily
 * reset; the other walks the reward calendar through claims, new days and a new cycle. The fixture
 * hands the manager its definitions and popup hook, then loads its data, and repeats this after
 * each restart.
 */
#include "quests/daily/daily_quest_data_manager.h"

#include <gtest/gtest.h>

#include "core/ui_game_event.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using Kind = QuestDailyDayType;

// Three daily definitions on the profile as the splash loads it; the calendar's popup is counted.
class DailyQuestTest : public testing::ProfileTest {
 protected:
  DailyQuestTest() {
    for (const Kind kind : {Kind::Enemies, Kind::Ads, Kind::MineTiles}) {
      QuestDailyDayItemData definition;
      definition.questDailyDayType = kind;
      definition.count = 3;
      definitions.push_back(definition);
    }
    Start();
  }

  // The definitions and the popup hook are set before LoadData, so the manager has both when it
  // loads.
  void Start() {
    StartGame();
    daily = &managers->AddChild("DailyQuestDataManager").Add<DailyQuestDataManager>();
    daily->dataQuestDailyDaySo = &definitions;
    daily->queueDailyMonthPopup = [this] { ++calendarPopups; };
    daily->LoadData();
  }
  void RestartDaily() {
    Restart();
    Start();
  }

  // The manager holds a pointer to this list, so it must stay alive and in place. Its order gives
  // the item numbers: item 0 is Enemies.
  std::vector<QuestDailyDayItemData> definitions;
  DailyQuestDataManager* daily = nullptr;
  int calendarPopups = 0;
};

TEST_F(DailyQuestTest, TheCheckCountsEachKindAndTheResetKeepsTheAdsTotal) {
  testing::EventLog<UiGameEvent> events;
  UiGameEvent::TriggerCheckDailyQuest(Kind::Enemies);
  UiGameEvent::TriggerCheckDailyQuest(Kind::Enemies);
  UiGameEvent::TriggerCheckDailyQuest(Kind::Ads);
  // Sets the count outright: the check above made it 1, and it becomes 2, not 3.
  daily->SetCount(Kind::Ads, 2);
  EXPECT_EQ(daily->GetCount(Kind::Enemies), 2);
  EXPECT_EQ(daily->GetCount(Kind::Ads), 2);
  // A kind with no definition gives -1, which sets it apart from a count of 0.
  EXPECT_EQ(daily->GetCount(static_cast<Kind>(99)), -1);
  ASSERT_EQ(events.records.size(), 4u);  // three checks and the watched-ads notice
  EXPECT_EQ(events.records[0].EventType, UiGameEventType::DailyQuest);

  daily->SetStatsMissionItem(0, StatsMission::Unlock);
  EXPECT_TRUE(daily->IsNotiButton());
  RestartDaily();
  EXPECT_EQ(daily->GetCount(Kind::Enemies), 2);
  EXPECT_EQ(daily->GetStatsMissionItem(0), StatsMission::Unlock);

  Clock().Advance(24h);
  // A day later the enemy count returns to 0 and item 0 to Lock, which also clears the button's
  // notice.
  daily->ResetDailyQuest();
  EXPECT_EQ(daily->GetCount(Kind::Enemies), 0);
  EXPECT_EQ(daily->GetCount(Kind::Ads), 2);
  EXPECT_FALSE(daily->IsNotiButton());
  EXPECT_EQ(Saved("DailyQuestDayDataItem0"), "Lock");
  EXPECT_EQ(daily->GetDayOpenDailyQuest(), CalendarClock::Get().LocalDayText());
}

TEST_F(DailyQuestTest, TheCalendarOffersOneEntryADayUpToTheTwentyFirst) {
  // The first step starts a cycle with entry 0 claimable.
  daily->CheckRewardDailyMonth();
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(0), StatsMission::InProgress);
  EXPECT_EQ(calendarPopups, 1);
  EXPECT_EQ(daily->GetTimeResetQuestMonth(), Clock().UtcNow() + 30 * 24h);

  // Claimed, then the same day offers nothing new; the next day offers entry 1.
  daily->SetStatsMissionDailyWeek(0, StatsMission::Unlocked);
  // A claim takes three steps here: the entry's status, the total and the date. The total is also
  // the index of the next entry to offer, so 1 leads to entry 1.
  daily->SetTotalRewardWeek(1);
  daily->SetDateTimeRewardQuestMonth();
  daily->CheckRewardDailyMonth();
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(1), StatsMission::Lock);
  Clock().Advance(24h);
  daily->CheckRewardDailyMonth();
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(1), StatsMission::InProgress);

  // With 21 claimed the daily step offers no more.
  daily->SetTotalRewardWeek(21);
  // The day moves on so that the total of 21, not the date, is what holds the offer back.
  Clock().Advance(24h);
  daily->CheckRewardDailyMonth();
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(21), StatsMission::Lock);

  // Thirty days on, a new cycle begins from entry 0.
  Clock().Advance(30 * 24h);
  // The clock is now 32 days past the start, beyond the 30-day reset time. The total returns to 0
  // and entry 1, claimable before, is locked again.
  daily->CheckRewardDailyMonth();
  EXPECT_EQ(daily->GetTotalRewardWeek(), 0);
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(1), StatsMission::Lock);
  EXPECT_EQ(daily->GetStatsMissionDailyWeek(0), StatsMission::InProgress);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace lf
