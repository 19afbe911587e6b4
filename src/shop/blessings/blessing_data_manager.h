#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The three timed blessings (attack, skill cooldown and coin gain): each is switched on for 20 minutes at
// a time, and every second activation raises its level, which picks a larger bonus from its table. The
// bonus lives in the profile's owned percents while the blessing is on. A bought auto-blessing keeps all
// three on. Loaded at start-up, which ends blessings whose time ran out while the game was closed; every
// setter writes its entry at once. Times are universal; main thread.
class BlessingDataManager : public MonoSingleton<BlessingDataManager> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr std::chrono::minutes kActiveTime{20};
  static constexpr int32_t kMaxCountAds = 58;
  static constexpr int32_t kActivationsPerLevel = 2;

  // Set where the manager is placed: the tables in the order Gold, Atk, Cooldown.
  const std::vector<DataBlessing>* dataBlessingSo = nullptr;

  void LoadData();

  // Ends every active blessing whose time is up; with the auto-blessing, switches every blessing on.
  void CheckBlessingStatus();
  // Switches on each blessing that is off: Gold, Atk, Cooldown.
  void SetAllUse();
  // On: renews the 20 minutes and raises the count, replacing the bonus by the new count's. Off: takes
  // back the bonus it gave.
  void SetActiveBlessing(BlessingType type, bool on);
  // Whole seconds left, truncated; zero or less once ended.
  int64_t GetTimeActive(BlessingType type) const;
  bool IsUseBlessing(BlessingType type) const { return Slot(type).active; }
  int32_t GetCountAds(BlessingType type) const { return Slot(type).count; }
  int32_t GetLevel(BlessingType type) const { return GetCountAds(type) / kActivationsPerLevel; }
  // The bonus in percent at the blessing's count.
  LargeNumber GetStatsBlessing(BlessingType type) const;
  std::string GetNameBlessing(BlessingType type) const;
  TimePoint GetTimeEndCooldown(BlessingType type) const { return Slot(type).end; }
  static AttributeType GetAttributeReference(BlessingType type);
  bool IsAllOn() const;
  bool IsAutoBlessing() const { return isAutoBlessing_; }
  // The auto-blessing offer's grant: every blessing on for good, the free first activations spent.
  void OnBuyAutoBlessing();

 private:
  struct Blessing {
    int32_t count = 0;
    TimePoint end{};
    bool active = false;
  };
  // A number outside the three blessings is std::out_of_range.
  Blessing& Slot(BlessingType type);
  const Blessing& Slot(BlessingType type) const;
  void ApplyBonus(BlessingType type, bool add);

  std::array<Blessing, 3> blessings_{};
  bool isAutoBlessing_ = false;
};

}  // namespace lf
