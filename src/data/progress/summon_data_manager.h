#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mono_singleton.h"
#include "data/tables/reward_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {

// One summon kind's progress: its level (1 to 10), the experience toward the next and the items summoned.
struct SummonPlayerData {
  int32_t level = 1;
  int32_t exp = 0;
  int32_t summonedTime = 0;
};

// The summon level of each kind, raised by summon experience, and the rarity rates of each level that
// the summon roll draws with. Loaded at start-up; saves at once. Main thread.
class SummonDataManager : public MonoSingleton<SummonDataManager> {
 public:
  static constexpr int32_t kMaxSummonLevel = 10;

  // Set where the manager is placed.
  const std::vector<SummonRatesData>* summonDataSo = nullptr;

  void LoadData();

  const SummonPlayerData& GetSummonLevel(SummonType type) const { return summonDatas_.at(type); }
  int32_t GetSummonedTime(SummonType type) const { return summonDatas_.at(type).summonedTime; }
  // A level without a row is std::out_of_range.
  const SummonRatesData& GetSummonRate(int32_t level) const { return *summonRates_.at(level); }

  // At most one level is gained a call; the surplus waits for the next. Nothing changes at the top level.
  void IncreaseExp(SummonType type, int32_t exp);
  void IncreaseSummonedTime(SummonType type, int32_t count);

 private:
  std::map<SummonType, SummonPlayerData> summonDatas_;
  std::map<int32_t, const SummonRatesData*> summonRates_;
};

}  // namespace lf
