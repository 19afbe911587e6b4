#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "data/tables/collectible_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/time/routine.h"
#include "engine/ui/label.h"

namespace lf {

// The power surge: a two-day event, counted from the first time its state is read, in which every
// rewarded advertisement watched anywhere counts toward chests of gear, skill and companion fragments.
// The advertisement service adds each view to the saved count, which this reads afresh. Kept for the
// run; universal time; main thread.
class PowerSurgeDataManager : public MonoSingleton<PowerSurgeDataManager> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr std::chrono::hours kEventLength{48};

  // Set where the manager is placed.
  const std::vector<PowerSurgeReward>* powerSurgeDataSo = nullptr;

  void GetData();
  bool IsCanOpenPowerSurge() const;
  bool IsNotiButton() const;
  // Keeps `text` on the time left and runs `onEnd` once the event has closed.
  Routine UpdateTimer(Ref<ui::Label> text, std::function<void()> onEnd);
  // "1D5h", "3h7m" or "0m42s".
  static std::string UpdateTextDisplay(std::chrono::seconds left);
  int32_t GetCountAds() const;
  void SetCountAds(int32_t count);
  StatsMission GetStatsMission(int32_t index) const { return listStatsMission_.at(index); }
  void SetStatsMission(int32_t index, StatsMission state);
  bool IsFirstOpen() const { return isFirstOpen_; }
  void SetFirstOpen(bool first);
  TimePoint DateTimeClose() const { return dateTimeClose_; }

 private:
  TimePoint dateTimeClose_{};
  bool isFirstOpen_ = true;
  std::vector<StatsMission> listStatsMission_;
};

}  // namespace lf
