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
#include "engine/time/routine.h"

namespace lf {

// The research tree's progress: each item's state and level, and the one level being researched with its
// start time. A level takes its table time in days, shortened by the owned research speed; when it ends
// its bonus is granted and, at an item's last level, the items waiting on it open. While the research
// screen is open it completes the level itself; otherwise this manager's countdown (game seconds) does.
// Loaded at start-up, which also completes a level that ended while the game was closed. Main thread.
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
  const LargeNumber& SecondsDoneProgress() const { return secondsDoneProgress_; }
  const ItemResearchData* ItemInProgress() const { return itemResearchDataSoInprogress_; }

  // A level starts now.
  void UpdateTimeProgressItemResearch();
  // The time-skip reward: the running level started half an hour earlier.
  void Add30MinuteProgressItemResearch();

  // Replaces the countdown: after `seconds` of game time, the level completes unless a screen is attached.
  void StartTimer(float seconds, const ItemResearchData& row, int32_t level);
  // The research screen's countdown; while it lives the screen completes the level.
  void SetTimerProgressInfor(Ref<Component> widget) { timerProgressInfor_ = widget; }

  static bool IsMaxLevel(int32_t current, int32_t max) { return current >= max; }
  // The bonus one level adds.
  static LargeNumber ValueReward(int32_t level, const ItemResearchData& row);
  // Seconds a level takes at a research speed (percent).
  static LargeNumber LevelSeconds(const ItemResearchData& row, int32_t level,
                                  const LargeNumber& speedPercent);
  void DoneProgress(const ItemResearchData& row, int32_t level);
  void CheckUnlockedItem(const ItemResearchData& row);

 private:
  static Routine IE_StartTimeProgress(ResearchDataManager* self, float seconds, const ItemResearchData* row,
                                      int32_t level);
  const ItemResearchData* FindRow(ItemResearchType type) const;

  std::map<ItemResearchType, StatsMission> dataItemResearchStatsMissions_;
  std::map<ItemResearchType, int32_t> dataItemResearchLevel_;
  TimePoint timeProgressItem_{};
  int32_t levelTotal_ = 0;
  const ItemResearchData* itemResearchDataSoInprogress_ = nullptr;
  LargeNumber secondsDoneProgress_;
  Ref<Component> timerProgressInfor_;
};

}  // namespace lf
