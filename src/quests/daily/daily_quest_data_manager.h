#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "data/tables/quest_kinds.h"
#include "data/tables/quest_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {

// The daily quests' saved state: a counter per daily kind, each row's state (Lock counting, Unlock
// claimable, Unlocked collected) and the local day of the last reset; and the 30-day login calendar's
// data: its 24 entry states, the entries claimed this cycle and the cycle's two moments (universal time).
// It is where the daily-quest check counts while it lives. Loaded at start-up and kept for the run; every
// setter writes its entry at once. Main thread.
class DailyQuestDataManager : public MonoSingleton<DailyQuestDataManager> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr int32_t kCalendarEntries = 24;
  // The daily step never makes an entry past this one claimable.
  static constexpr int32_t kLastDailyCalendarEntry = 20;
  static constexpr std::chrono::days kCalendarCycle{30};

  // Set where the manager is placed: the daily quest definitions, by id.
  const std::vector<QuestDailyDayItemData>* dataQuestDailyDaySo = nullptr;
  // Queues the calendar's popup; the calendar sets it where it is registered.
  std::function<void()> queueDailyMonthPopup;

  void LoadData();

  // The counter of a kind; for Ads the player's lifetime total of watched advertisements; -1 for a value
  // that is no kind.
  int32_t GetCount(QuestDailyDayType type) const;
  // For Ads this adds `count` to the watched total instead.
  void SetCount(QuestDailyDayType type, int32_t count);
  StatsMission GetStatsMissionItem(int32_t id) const { return statsMissionDaily_.at(id); }
  void SetStatsMissionItem(int32_t id, StatsMission state);
  // A row is claimable.
  bool IsNotiButton() const;
  void ResetDailyQuest();
  void ResetDailyQuestDay(int32_t times);
  const std::string& GetDayOpenDailyQuest() const { return dayOpenDailyQuestDay_; }

  // The calendar's once-a-day step: a new cycle once the last has run out, else the next entry claimable
  // on a new day.
  void CheckRewardDailyMonth();
  StatsMission GetStatsMissionDailyWeek(int32_t index) const { return statsMissionDailyWeek_.at(index); }
  void SetStatsMissionDailyWeek(int32_t index, StatsMission state);
  int32_t GetTotalRewardWeek() const { return totalRewardWeek_; }
  void SetTotalRewardWeek(int32_t total);
  void SetDateTimeRewardQuestMonth();
  void SetTimeResetQuestMonth();
  TimePoint GetTimeResetQuestMonth() const { return timeResetQuestMonth_; }
  void ResetDailyMonth();
  bool CheckNotReceiveDailyMonth() const;
  Task DelayFrame(int32_t frames, std::function<void()> done);

  void Init() override;
  void OnRemoved() override;

 private:
  // What the daily-quest check does with a kind.
  void Count(QuestDailyDayType type);

  std::map<QuestDailyDayType, int32_t> counts_;
  std::vector<StatsMission> statsMissionDaily_;
  std::string dayOpenDailyQuestDay_;
  std::array<StatsMission, kCalendarEntries> statsMissionDailyWeek_{};
  int32_t totalRewardWeek_ = 0;
  TimePoint timeRewardQuestMonth_{};
  TimePoint timeResetQuestMonth_{};
};

}  // namespace lf
