#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The coins of the current campaign level (the profile's level + 1): per killed enemy, per stage and per
// offline minute, raised by the owned gold bonus. The last manager loaded at start-up; holds only the
// table's index by level. Main thread.
class CoinRewardManager : public MonoSingleton<CoinRewardManager> {
 public:
  // Levels up to this one share the stage's coins among fewer enemies.
  static constexpr int32_t kEarlyLevels = 5;
  static constexpr int32_t kEnemiesPerEarlyLevel = 14;
  static constexpr int32_t kEnemiesPerLevel = 32;

  // Set where the manager is placed.
  const std::vector<CoinEarnData>* coinDataSo = nullptr;

  void LoadData();

  // None, after a warning, for a level without a row.
  const CoinEarnData* GetCoinEarnData(int32_t index) const;
  LargeNumber GetWelcombackCoin(int32_t level) const;
  LargeNumber GetWelcombackCoinThisLevel() const { return GetWelcombackCoin(CurrentLevel()); }
  LargeNumber GetWelcombackCoinPerMinutes(int32_t minutes) const;
  LargeNumber GetCoinPerLevel(int32_t index) const;
  LargeNumber GetCoinKillRewardPerEnemy() const;
  // c + c x gold bonus / 100.
  static LargeNumber HandleIncreaseCoinOwnedEffect(const LargeNumber& coins);

 private:
  static int32_t CurrentLevel();

  std::map<int32_t, const CoinEarnData*> coinEarnDataDictionary_;
};

}  // namespace lf
