#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "data/tables/research_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "engine/time/routine.h"

namespace lf {

// The research tree's progress: each item's state and level, and the one level being researched with its
// start time. A level takes its table time in days, shortened by the owned research speed; when it ends
// its bonus is granted and, at an item's last level, the items waiting on it open. This manager alone
// completes a level, by the calendar clock, once: it looks every second of real time, so neither a paused
// game, nor the research screen being open, closed or gone, moves the moment or counts it twice. Loaded
// at start-up, which also completes a level that ended while the game was shut. Main thread.
class ResearchDataManager : public MonoSingleton<ResearchDataManager> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr int32_t kTimeSkipMinutes = 30;

  // Set where the manager is placed: the tree in table order.
  const std::vector<ItemResearchData>* itemResearchDataSo = nullptr;

  void LoadData();

  // An item not in the tree answers Unlocked and 0.
  StatsMission GetStatsMission(ItemResearchType type) const;
  int32_t GetLevel(ItemResearchType type) const;
  void SetStatsMission(ItemResearchType type, StatsMission state);
  // Also counts one more level in the total and raises the research quest event.
  void SetLevel(ItemResearchType type, int32_t level);
  int32_t GetTotalLevelUpgrade() const { return levelTotal_; }
  TimePoint TimeProgressItemResearch() const { return timeProgressItem_; }
  // Seconds left of the running level by the clock, at the research speed owned now; 0 when none runs.
  LargeNumber SecondsDoneProgress() const;
  const ItemResearchData* ItemInProgress() const { return itemResearchDataSoInprogress_; }

  // A level starts now.
  void UpdateTimeProgressItemResearch();
  // The time-skip reward: the running level started half an hour earlier.
  void Add30MinuteProgressItemResearch();

  // Starts the next level of `row` now; nothing while another level runs or the row is at its last level.
  bool StartResearch(const ItemResearchData& row);
  // Watches the level of `row` that runs now and completes it when its time is up.
  void StartTimer(const ItemResearchData& row);
  // Completes the running level at once (bought with gems); false when none runs.
  bool CompleteNow();
  // Each completed level, after its bonus, level and state are saved.
  Signal<ItemResearchType> onLevelDone;

  static bool IsMaxLevel(int32_t current, int32_t max) { return current >= max; }
  // The bonus one level adds.
  static LargeNumber ValueReward(int32_t level, const ItemResearchData& row);
  // Seconds a level takes at a research speed (percent).
  static LargeNumber LevelSeconds(const ItemResearchData& row, int32_t level,
                                  const LargeNumber& speedPercent);
  void DoneProgress(const ItemResearchData& row, int32_t level);
  void CheckUnlockedItem(const ItemResearchData& row);

 private:
  static Routine IE_StartTimeProgress(ResearchDataManager* self);
  // Completes the running level when its time is up; true when it did.
  bool CompleteIfDue();
  const ItemResearchData* FindRow(ItemResearchType type) const;

  std::map<ItemResearchType, StatsMission> dataItemResearchStatsMissions_;
  std::map<ItemResearchType, int32_t> dataItemResearchLevel_;
  TimePoint timeProgressItem_{};
  int32_t levelTotal_ = 0;
  const ItemResearchData* itemResearchDataSoInprogress_ = nullptr;
};

}  // namespace lf
