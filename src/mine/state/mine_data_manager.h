#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "data/player/player_data.h"
#include "data/tables/reward_tables.h"

namespace lf {

// A depth's new-tile chances, in percent.
struct TileRate {
  float Blank = 0;
  float Dirt = 0;
  float Rock = 0;
};

// What of the mine outlives a visit, but the board itself: the depth goal and its reward, the cycle of
// the pickaxe-use reward, the total of dug tiles and the clock that regenerates pickaxes up to the
// player's limit (one a period of 15 minutes, shortened by the owned charge speed). It also answers the
// mine table's rates by depth. Loaded at start-up and kept for the run; every setter writes its entry at
// once. The balances themselves live in the player profile. Main thread.
class MineDataManager : public MonoSingleton<MineDataManager> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr float kBaseRegenMinutes = 15.0f;
  static constexpr int32_t kLastDepthGoal = 74;

  // Set where the manager is placed.
  const MineTable* mineDataSo = nullptr;

  void LoadData();

  // The rates of the depth's row: the last row, from the end down to the second, whose depth is at most
  // the given one, else the first row.
  TileRate GetTileRateByDepth(int32_t depth) const;
  float GetOreRateByDepth(int32_t depth) const;
  const std::vector<float>& GetOreRewardRatesByDepth(int32_t depth) const;

  // Adds the pickaxes regenerated since the anchor, up to the limit, and moves the anchor by whole periods.
  void CheckPickAxeAmount();
  bool IsMaxPickAxeLimit() const;
  float PickaxeRegenTimeMinutes() const;
  void SetLastPickaxeGainTime(TimePoint time);
  // Spends pickaxes; a stock still at or above the limit starts a fresh period now.
  void UsePickaxe(int32_t count);

  // One more dug tile: stored, and counted toward the daily quests.
  void SetTotalTilesMine();
  // Clamped to the last goal.
  void SetDepthGoal(int32_t index);
  void SetDepthReward(const Reward& reward);
  void SetPickaxeUseReward(const Reward& reward);
  void SetPickaxeUsedCount(int32_t count);
  void SetPickaxeRewardResetTime(std::string_view time);
  bool IsInitializedDepthReward() const;
  void SetInitializedDepthReward(bool initialized);
  // The last depth goal pays once; after its claim it stays on show, paid.
  bool IsLastDepthGoalClaimed() const;
  void SetLastDepthGoalClaimed(bool claimed);
  bool IsInitializedPickaxeReward() const;
  void SetInitializedPickaxeReward(bool initialized);

  // The pickaxe-use reward draw over the table's rows; None with amount 0 when no row is reached. A coin
  // reward's drawn amount is minutes of offline coin income.
  static Reward GenerateRandomReward(std::span<const RewardRatePair> table);

  const MineTable& MineDataSo() const { return *mineDataSo; }
  const std::vector<DepthRateCollection>& OreRewards() const { return mineDataSo->oreRewards; }
  int32_t PickaxeCount() const;
  int32_t BombCount() const;
  int32_t DrillCount() const;
  int32_t PickaxeUsedCount() const { return pickaxeUsedCount_; }
  const Reward& PickaxeUseReward() const { return pickaxeUseReward_; }
  const Reward& DepthReward() const { return depthReward_; }
  int32_t DepthGoal() const { return depthGoal_; }
  const std::string& RegenPickaxeStartTime() const { return regenPickaxeStartTime_; }
  const std::string& PickaxeRewardResetTime() const { return pickaxeRewardResetTime_; }
  TimePoint LastPickaxeGainTime() const { return lastPickaxeGainTime_; }
  int32_t GetTotalTilesMine() const { return totalTilesMine_; }

 private:
  // `clockStored`: the save held a regeneration start before this load, readable or not.
  void LoadEnergyState(bool clockStored);

  int32_t pickaxeUsedCount_ = 0;
  Reward pickaxeUseReward_;
  Reward depthReward_;
  int32_t depthGoal_ = 0;
  std::string pickaxeRewardResetTime_;
  std::string regenPickaxeStartTime_;
  int32_t totalTilesMine_ = 0;
  TimePoint lastPickaxeGainTime_{};
};

}  // namespace lf
