#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "app/game.h"
#include "core/game_manager.h"
#include "engine/temp_folder.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/command_line.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;
using Entries = std::map<std::string, std::string>;

constexpr std::string_view kCalendar = "PopupDailyMonth";
constexpr std::string_view kReward = "RewardPopupShop";
constexpr std::string_view kFreeGems = "SheetShop/SheetGemShop/scrollGems/btnReceive";
// A marker in the daily enemy counter: a daily reset sets it back to 0, nothing else lowers it.
constexpr int kEnemiesMarker = 1000;

// The local time zone for the length of a test; POSIX forms, so no zone files are needed.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

std::string Stamp(Clock::time_point at) {
  const std::time_t t = Clock::to_time_t(at);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt::format("{:%FT%TZ}", utc);
}

std::string Day(Clock::time_point at) {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(at));
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

// A saved count or balance; balances are written as large numbers ("1.25A").
double Number(const Entries& saved, const std::string& key) {
  const auto it = saved.find(key);
  if (it == saved.end()) return 0;
  return AttentivePlayer::ParseAmount(it->second).value_or(0);
}

// Of the calendar's 21 days, how many are in `state`.
int CountOf(const Entries& saved, std::string_view state) {
  int count = 0;
  for (int entry = 0; entry < 21; ++entry)
    if (saved.at(fmt::format("DailyQuestWeekDataItem{}", entry)) == state) ++count;
  return count;
}

bool Has(const View& view, std::string_view popup) {
  return std::ranges::find(view.popups, popup) != view.popups.end();
}

std::optional<SeenControl> ControlOf(const View& view, std::string_view path) {
  for (const SeenControl& control : view.controls)
    if (control.path == path) return control;
  return std::nullopt;
}

// The main screen's feature button whose caption reads `caption`, when a finger reaches it.
std::optional<std::string> FeatureButton(const View& view, std::string_view caption) {
  for (const SeenText& text : view.texts)
    if (text.text == caption && text.path.starts_with("txtName"))
      return "button" + text.path.substr(std::string_view("txtName").size());
  return std::nullopt;
}

// One player who opens the game now and then over weeks, by the calendar clock, in one time zone. Each
// visit is a fresh start of the game on the same save.
class Visits {
 public:
  Visits(const std::filesystem::path& folder, Clock::time_point first) : folder_(folder), first_(first) {}

  // Starts the game at `at`, plays into the battle and gives the open game; `load` goes into the save first.
  Driver& Visit(Clock::time_point at, Entries load = {}) {
    driver_.reset();
    DriverOptions options;
    options.dataDir = folder_;
    options.seed = ++seed_;
    options.clock = at;
    options.start = StartGame;
    if (at == first_)
      load.insert({{"doingQuestIndex", "20"},
                   {"levelBossHp", "10"},
                   {"isShowTutLevel1", "True"},
                   {"isShowTutUpgradeHero", "True"},
                   {"ATTACK", "300"},
                   {"HEALTH", "300"}});
    options.load = std::move(load);
    driver_ = std::make_unique<Driver>(std::move(options));
    driver_->Run(4);
    driver_->Down({540, 960});
    driver_->Up();
    driver_->Run(6);
    // A lost fight's popup is not what the visit is for.
    if (Has(driver_->Look(), "PopupLose")) {
      driver_->Tap("PopupLose/btnClose");
      driver_->Run(1.5);
    }
    // The battle waits, so that only what the visit claims or buys moves the wallet.
    if (GameManager* game = GameManager::Find()) game->gameState = GameState::Tutorial;
    return *driver_;
  }
  Driver& driver() { return *driver_; }

  // Taps `name` once a finger reaches it: a flying chest or a passing banner may cover it for a while.
  void TapWhenReachable(std::string_view name) {
    for (int wait = 0; wait < 15; ++wait) {
      try {
        driver_->Tap(name);
        return;
      } catch (const PlaytestError&) {
        driver_->Run(2);
      }
    }
    if (const char* shot = std::getenv("LF_SHOT_ON_FAILURE")) driver_->Shot(shot);
    driver_->Tap(name);
  }

  // Closes popups, front first, down to `keep`: by their close buttons, or by a touch where there is none.
  void CloseAll(std::string_view keep = {}) {
    Driver& game = *driver_;
    for (int tries = 0; tries < 12; ++tries) {
      const View view = game.Look();
      if (view.popups.empty() || view.popups.back() == keep) return;
      const std::string close = view.popups.back() + "/btnClose";
      if (ControlOf(view, close)) {
        game.Tap(close);
      } else {
        game.Down({540, 1700});
        game.Up();
      }
      game.Run(1.5);
    }
    ADD_FAILURE() << "popups stay open";
  }

  // Claims the day the calendar offers, by a touch, and then a streak chest that it opened; true when the
  // day's reward was shown.
  bool ClaimCalendarDay() {
    Driver& game = *driver_;
    game.Tap(fmt::format("{}/triggerRecieveDaily", kCalendar));
    game.Run(5);
    const bool shown = Has(game.Look(), kReward);
    CloseAll(kCalendar);
    game.Run(1);
    for (int streak = 7; streak <= 9; ++streak) {
      const std::string chest = fmt::format("{}/btnReward{}", kCalendar, streak);
      if (const auto button = ControlOf(game.Look(), chest); button && button->enabled) {
        game.Tap(chest);
        game.Run(5);
        EXPECT_TRUE(Has(game.Look(), kReward)) << "the streak chest pays";
        CloseAll(kCalendar);
      }
    }
    CloseAll();
    return shown;
  }

  // Opens the daily quests, which make the day's reset when the day is new, and closes them.
  void OpenDailyQuests() {
    Driver& game = *driver_;
    CloseAll();
    // A flying chest may cover the button for a while.
    for (int wait = 0; wait < 20 && !FeatureButton(game.Look(), "Daily"); ++wait) game.Run(2);
    const auto button = FeatureButton(game.Look(), "Daily");
    ASSERT_TRUE(button) << "the daily quests' button shows";
    game.Tap(*button);
    game.Run(1.5);
    EXPECT_TRUE(Has(game.Look(), "PopupDailyDay"));
    CloseAll();
  }

  // The free gem claim of the gem shop: whether it can be pressed, and what a press paid.
  struct FreeGems {
    bool ready = false;
    double paid = 0;
  };
  FreeGems PressFreeGems() {
    Driver& game = *driver_;
    CloseAll();
    TapWhenReachable("tabShop");
    game.Run(1);
    TapWhenReachable("SheetShop/btnGemShop");
    game.Run(1.5);
    FreeGems result;
    const auto button = ControlOf(game.Look(), kFreeGems);
    EXPECT_TRUE(button) << "the free gems are on the gem tab";
    if (!button) return result;
    // A waiting claim shows its countdown in place of the ready text.
    for (const SeenText& text : game.Look().texts)
      if (text.path == std::string(kFreeGems) + "/txt") result.ready = text.text == "Free";
    const double before = Number(game.Saved(), "gem");
    game.Tap(kFreeGems);
    game.Run(2);
    game.Run(3);
    result.paid = Number(game.Saved(), "gem") - before;
    CloseAll();
    TapWhenReachable("tabBattle");
    game.Run(1);
    return result;
  }

 private:
  std::filesystem::path folder_;
  Clock::time_point first_;
  std::unique_ptr<Driver> driver_;
  std::uint64_t seed_ = 0;
};

struct Zone {
  const char* tz;
  std::chrono::hours offset;  // local time minus universal time
};

// A saved moment, "2030-01-07T11:00:12.5166670Z", to the whole second.
Clock::time_point Moment(const std::string& saved) { return ParseClock(saved.substr(0, 19) + "Z"); }

// Every balance a clock could take something from.
constexpr std::array kWallet{
    "gem",           "coin",        "expShard",      "emerald",      "mineCube",      "pickaxe",
    "bomb",          "drill",       "piecesVashrel", "piecesTorvik", "piecesPellune", "piecesBrakka",
    "piecesMoskarn", "KeyDungeon1", "KeyDungeon2",   "KeyDungeon3",  "KeyDungeon4"};

void ExpectNothingTaken(const Entries& before, const Entries& after) {
  for (const char* key : kWallet) EXPECT_GE(Number(after, key), Number(before, key)) << key;
}

class CalendarClockTest : public testing::TestWithParam<Zone> {};

// Thirty-five days of visits, each a fresh start of the game: just before and just after every local and
// every universal midnight, and each day a free gem claim, then a look a few seconds before it is due again
// and one just after. Then the clock goes back a day and on ten years.
TEST_P(CalendarClockTest, EveryDailyTwoHourlyAndThirtyDayRewardComesWhenDueAndOnce) {
  const Zone zone = GetParam();
  const ZoneScope scope(zone.tz);
  const test::TempFolder folder;
  const Clock::time_point start = std::chrono::sys_days{std::chrono::January / 7 / 2030} + 12h;
  Visits visits(folder.Path(), start);

  Driver& first = visits.Visit(start);
  ASSERT_TRUE(Has(first.Look(), kCalendar)) << "the first day opens the calendar";
  EXPECT_TRUE(visits.ClaimCalendarDay());
  visits.OpenDailyQuests();
  Clock::time_point cycleEnds = Moment(first.Saved().at("timeResetQuestMonth"));
  std::string lastUtcDay = Day(start);
  std::string dailyStamp = first.Saved().at("DayOpenDailyQuest");
  EXPECT_EQ(dailyStamp, Day(start + zone.offset));
  int claimedInCycle = 1;
  int cycles = 1;
  int calendarPays = 1;

  // What every visit checks of the calendar: a new universal day offers one day, 21 at most in a cycle,
  // and the first visit after thirty days starts a new cycle.
  const auto checkCalendar = [&](Clock::time_point at, const View& view) {
    const Entries saved = visits.driver().Saved();
    const bool newCycle = at >= cycleEnds;
    if (newCycle) {
      ++cycles;
      cycleEnds = Moment(saved.at("timeResetQuestMonth"));
      EXPECT_GT(cycleEnds, at + std::chrono::days(29));
      claimedInCycle = 0;
      EXPECT_EQ(saved.at("TotalRewardWeek"), "0");
      EXPECT_EQ(CountOf(saved, "Unlocked"), 0) << "a new cycle locks every entry";
    }
    const bool due = newCycle || (Day(at) != lastUtcDay && claimedInCycle < 21);
    lastUtcDay = Day(at);
    EXPECT_EQ(CountOf(saved, "InProgress"), due ? 1 : 0);
    EXPECT_EQ(Has(view, kCalendar), due);
    if (!due || !Has(view, kCalendar)) return;
    EXPECT_TRUE(visits.ClaimCalendarDay()) << "the day pays";
    ++claimedInCycle;
    ++calendarPays;
    EXPECT_EQ(Number(visits.driver().Saved(), "TotalRewardWeek"), claimedInCycle);
  };

  for (int day = 0; day < 35; ++day) {
    const auto utcMidnight = std::chrono::sys_days{std::chrono::January / 8 / 2030} + std::chrono::days(day);
    const auto localMidnight = utcMidnight - zone.offset;
    // The free claim at three in the morning, universal time: clear of both zones' midnights.
    const auto freeClaim = utcMidnight + 3h;
    std::vector<Clock::time_point> moments{utcMidnight - 30s, utcMidnight + 30s, localMidnight - 30s,
                                           localMidnight + 30s, freeClaim};
    std::ranges::sort(moments);
    for (const Clock::time_point at : moments) {
      SCOPED_TRACE(fmt::format("day {} at {}", day, Stamp(at)));
      if (at == freeClaim) {
        Driver& game = visits.Visit(at);
        checkCalendar(at, game.Look());
        const auto claim = visits.PressFreeGems();
        EXPECT_TRUE(claim.ready);
        EXPECT_NEAR(claim.paid, 50, 0.5);
        const Clock::time_point due = Moment(game.Saved().at("timeResetFreeGem"));
        EXPECT_NEAR(std::chrono::duration<double>(due - at).count(), 2 * 3600 + 12, 5);
        // The tab opens about fourteen seconds into a visit.
        checkCalendar(due - 30s, visits.Visit(due - 30s).Look());
        const auto early = visits.PressFreeGems();
        EXPECT_FALSE(early.ready);
        EXPECT_NEAR(early.paid, 0, 0.5);
        checkCalendar(due, visits.Visit(due).Look());
        const auto onTime = visits.PressFreeGems();
        EXPECT_TRUE(onTime.ready);
        EXPECT_NEAR(onTime.paid, 50, 0.5);
        continue;
      }
      Driver& game = visits.Visit(at, {{"Enemies", std::to_string(kEnemiesMarker)}});
      const View view = game.Look();
      EXPECT_EQ(view.errors, 0);
      checkCalendar(at, view);

      // The daily quests start again once, at the first opening on a new local day.
      const std::string localDay = Day(at + zone.offset);
      const bool dailyDue = dailyStamp != localDay;
      visits.OpenDailyQuests();
      const Entries after = game.Saved();
      EXPECT_EQ(after.at("DayOpenDailyQuest"), localDay);
      if (dailyDue)
        EXPECT_LT(Number(after, "Enemies"), kEnemiesMarker) << "a new local day resets the counters";
      else
        EXPECT_GE(Number(after, "Enemies"), kEnemiesMarker) << "the same local day keeps them";
      dailyStamp = localDay;
      EXPECT_EQ(game.Look().errors, 0);
    }
  }
  EXPECT_EQ(cycles, 2) << "one new cycle in 35 days";
  EXPECT_EQ(calendarPays, 21 + 6) << "21 days in the first cycle, then one a day";

  // A clock set back a day, then on ten years, then right again: nothing breaks, nothing is taken.
  const Clock::time_point last = std::chrono::sys_days{std::chrono::February / 11 / 2030} + 12h;
  Entries wallet = visits.Visit(last).Saved();
  for (const Clock::time_point at :
       {last - std::chrono::days(1), last + std::chrono::days(3653), last + 1h}) {
    SCOPED_TRACE("clock at " + Stamp(at));
    Driver& game = visits.Visit(at);
    if (Has(game.Look(), kCalendar)) EXPECT_TRUE(visits.ClaimCalendarDay());
    visits.OpenDailyQuests();
    visits.PressFreeGems();
    const Entries now = game.Saved();
    ExpectNothingTaken(wallet, now);
    EXPECT_EQ(game.Look().errors, 0);
    wallet = now;
  }
}

// Once the day is claimed the tap area lets touches through, and each reward icon opens its tooltip.
TEST(CalendarRewards, EachIconOpensItsTooltip) {
  const test::TempFolder folder;
  const Clock::time_point start = std::chrono::sys_days{std::chrono::January / 7 / 2030} + 12h;
  Visits visits(folder.Path(), start);
  Driver& game = visits.Visit(start);
  ASSERT_TRUE(visits.ClaimCalendarDay());
  const auto button = FeatureButton(game.Look(), "Calendar");
  ASSERT_TRUE(button);
  game.Tap(*button);
  game.Run(1.5);
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    game.Tap(fmt::format("{}/previewItem{}", kCalendar, day));
    game.Run(1);
    const View view = game.Look();
    EXPECT_TRUE(Has(view, "PopupPreviewItem"));
    EXPECT_TRUE(std::ranges::any_of(view.texts, [](const SeenText& text) {
      return text.path == "PopupPreviewItem/txtName" && !text.text.empty();
    }));
    visits.CloseAll(kCalendar);
  }
  EXPECT_EQ(game.Look().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSidesOfUniversalTime, CalendarClockTest,
                         testing::Values(Zone{"WEST+08", -8h}, Zone{"EAST-09", 9h}),
                         [](const auto& info) { return info.param.offset.count() < 0 ? "West" : "East"; });

}  // namespace
}  // namespace lf::playtest
