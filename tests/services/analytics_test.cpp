/*
 * Checks what the analytics front writes to its log file and what it holds back. Events pass from
 * the front to a service, here a file of one JSON record per line or a stub that cannot finish
 * starting, and the tests read the records back through the fixture. Start-up must complete before
 * events count, and the remote config is written before start-up so that its switch is in force
 * when events are sent.
 */
#include "services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services_fixture.h"

namespace lf {
namespace {

using Analytics = testing::ServicesTest;

TEST_F(Analytics, OneLinePerEventAndNothingBeforeStartUp) {
  auto& front = managers->AddChild("AnalyticsManager").Add<AnalyticsManager>();
  front.service = std::make_shared<AnalyticsLogFile>(folder.Path());
  // Dropped, not queued: the count is still zero after start-up has finished.
  front.LogEvent("too_early");
  front.StartTask(front.OnInit());
  Frames(1);
  ASSERT_TRUE(front.IsInit);

  front.winrate("Normal", "12", "win", "95");
  const auto records = Records();
  EXPECT_EQ(Logged("too_early"), 0);
  // Sent by start-up itself; no test code logs it.
  EXPECT_EQ(Logged("login"), 1);
  const auto& last = records.back();
  EXPECT_EQ(last["name"], "winrate");
  EXPECT_EQ(last["params"],
            (nlohmann::json{{"level", "12"}, {"status", "win"}, {"time", "95"}, {"gameMode", "Normal"}}));
  EXPECT_TRUE(last["time"].get<std::string>().ends_with("Z"));
}

TEST_F(Analytics, TheLogRollsOverBeforeItReachesItsCap) {
  constexpr std::uintmax_t kCap = 2000;
  AnalyticsLogFile file(folder.Path(), kCap);
  for (int i = 0; i < 100; ++i) file.LogEvent("tick", {{"n", std::int64_t{i}}});
  const auto current = folder.Path() / AnalyticsLogFile::kFileName;
  const auto previous = folder.Path() / AnalyticsLogFile::kPreviousFileName;
  EXPECT_LT(std::filesystem::file_size(current), kCap);
  // This overload of file_size throws when the file is missing, so the line also proves that a
  // roll-over took place.
  EXPECT_LT(std::filesystem::file_size(previous), kCap);
  // The newest event is kept whole at the end of the current file.
  EXPECT_EQ(Records().back()["params"]["n"], 99);
}

// One amount and kind, with whether the earn and the spend event should each reach the log. The
// kinds matter to earning only, as the spend call takes neither.
struct CurrencyCase {
  const char* value;
  ItemType item;
  RewardType reward;
  bool earnSent;
  bool spendSent;
};

TEST_F(Analytics, GemEventsStopAtTheirLimitsAndForOtherKinds) {
  StartAnalytics();
  Frames(1);
  AnalyticsManager& front = *AnalyticsManager::instance();
  // Earning stops at 100000 and spending at 300000, both limits excluded: 99999 sends both events,
  // 100000 and 299999 only the spend, 300000 none. An earn also needs both kinds to be Gem or
  // None, so a Coin in either place blocks it. Text that is not a number passes both limits.
  const CurrencyCase cases[] = {
      {"99999", ItemType::Gem, RewardType::None, true, true},
      {"100000", ItemType::None, RewardType::Gem, false, true},
      {"299999", ItemType::Gem, RewardType::Gem, false, true},
      {"300000", ItemType::Gem, RewardType::Gem, false, false},
      {"50", ItemType::Coin, RewardType::None, false, true},
      {"50", ItemType::Gem, RewardType::Coin, false, true},
      {"not a number", ItemType::Gem, RewardType::Gem, true, true},
  };
  for (const CurrencyCase& c : cases) {
    SCOPED_TRACE(c.value);
    // The log keeps growing across the cases, so each one compares counts before and after its own
    // calls.
    const int earned = Logged("earn_virtual_currency");
    const int spent = Logged("spend_virtual_currency");
    front.Gem_earn_virtual_currency(c.value, "quest", c.item, c.reward);
    front.Gem_spend_virtual_currency(c.value, "gear_summon_500");
    EXPECT_EQ(Logged("earn_virtual_currency") - earned, c.earnSent ? 1 : 0);
    EXPECT_EQ(Logged("spend_virtual_currency") - spent, c.spendSent ? 1 : 0);
  }
}

TEST_F(Analytics, TheRemoteSwitchSilencesOnlyTheChattyEvents) {
  WriteFile(std::string(RemoteConfigFile::kFileName), "{\"send_event\": 0}");
  StartAnalytics();
  Frames(1);
  AnalyticsManager& front = *AnalyticsManager::instance();
  front.videoAds("Spin");
  front.Gem_earn_virtual_currency("10", "quest", ItemType::Gem, RewardType::Gem);
  front.Gem_spend_virtual_currency("10", "quest");
  front.winrate("Normal", "1", "lose", "3");
  front.quest_complete("7");
  EXPECT_EQ(Logged("videoAds") + Logged("earn_virtual_currency") + Logged("spend_virtual_currency"), 0);
  EXPECT_EQ(Logged("winrate"), 1);
  ASSERT_EQ(Logged("quest_complete"), 1);
  // The back record is this event's because quest_complete was the last call made.
  EXPECT_EQ(Records().back()["params"],
            (nlohmann::json{{"location", "quest_number"}, {"quest_number", "7"}}));
}

// A service whose dependency check never ends.
class StuckService final : public AnalyticsService {
 public:
  std::shared_ptr<const AnalyticsCheck> CheckDependencies() override {
    // A fresh check that nobody completes, so whoever waits on it sees it pending for good.
    return std::make_shared<AnalyticsCheck>();
  }
  void SetCollectionEnabled(bool) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetSessionTimeout(std::int64_t) override {}
  std::string SignUpMethod() const override { return {}; }
  void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override { ++events; }
  void LogAttribution(std::string_view, const std::map<std::string, std::string>&) override {}
  void TrackAdRevenue(std::string_view, std::string_view, double, std::string_view,
                      const std::map<std::string, std::string>&) override {}
  int events = 0;
};

TEST_F(Analytics, AStuckDependencyCheckEndsStartUpAfterFiveSeconds) {
  auto& front = managers->AddChild("AnalyticsManager").Add<AnalyticsManager>();
  auto service = std::make_shared<StuckService>();
  front.service = service;
  // The handle is kept so the routine can be seen still running at 4.9 seconds and ended at 5.1.
  const RoutineHandle startUp = front.StartTask(front.OnInit());
  Seconds(4.9);
  EXPECT_TRUE(Scheduler::Get().IsRunning(startUp));
  Seconds(0.2);
  EXPECT_FALSE(Scheduler::Get().IsRunning(startUp));
  // Giving up is reported as an error, once.
  EXPECT_EQ(errors, 1);
  // Start-up ended without success, so the front must not pass events to the service.
  front.LogEvent("dropped");
  EXPECT_EQ(service->events, 0);
  // With no config loaded, the interstitial cooldown falls back to 180 seconds.
  EXPECT_EQ(AnalyticsManager::TimeShowInter(), 180);
}

}  // namespace
}  // namespace lf
