/*
 * Turns the campaign level into coin amounts for kills and for time away. LoadData indexes the
 * coin table by level and has to run before the lookups, which otherwise warn and yield zero. The
 * kill and per-minute amounts start from the player's current level, take that level's row and
 * finish by adding the owned gold bonus, while the plain per-level getters return the table value
 * without it.
 */
#include "data/progress/coin_reward_manager.h"

#include "data/player/player_data.h"
#include "engine/scene/log.h"

namespace lf {

void CoinRewardManager::LoadData() {
  coinEarnDataDictionary_.clear();
  if (!coinDataSo) {
    log::Warn("CoinDataSo is not assigned in CoinRewardManager.");
    return;
  }
  // The map points into the table, so the table must stay alive and unmoved until the next load.
  // For a repeated index the first row wins.
  for (const CoinEarnData& row : *coinDataSo) coinEarnDataDictionary_.try_emplace(row.index, &row);
}

int32_t CoinRewardManager::CurrentLevel() {
  const PlayerData* profile = PlayerData::Instance();
  // The profile counts levels from 0 and the table from 1, so stored level 0 reads row 1, as does
  // a missing profile.
  return (profile ? profile->GetLevelBossHp() : 0) + 1;
}

const CoinEarnData* CoinRewardManager::GetCoinEarnData(int32_t index) const {
  const auto it = coinEarnDataDictionary_.find(index);
  if (it != coinEarnDataDictionary_.end()) return it->second;
  log::Warn("CoinEarnData with index {} not found.", index);
  return nullptr;
}

LargeNumber CoinRewardManager::GetWelcombackCoin(int32_t level) const {
  if (const CoinEarnData* row = GetCoinEarnData(level)) return row->welcomeBack;
  log::Warn("Welcomback with index {} not found.", level);
  return LargeNumber::Zero();
}

LargeNumber CoinRewardManager::GetWelcombackCoinPerMinutes(int32_t minutes) const {
  return HandleIncreaseCoinOwnedEffect(GetWelcombackCoin(CurrentLevel()) * static_cast<float>(minutes));
}

LargeNumber CoinRewardManager::GetCoinPerLevel(int32_t index) const {
  if (const CoinEarnData* row = GetCoinEarnData(index)) return row->coinPerLevel;
  log::Warn("CoinPerLevel with index {} not found.", index);
  return LargeNumber::Zero();
}

LargeNumber CoinRewardManager::GetCoinKillRewardPerEnemy() const {
  const int32_t level = CurrentLevel();
  const int32_t enemies = level <= kEarlyLevels ? kEnemiesPerEarlyLevel : kEnemiesPerLevel;
  // The level's coins are split evenly over its enemies before the bonus is added.
  return HandleIncreaseCoinOwnedEffect(GetCoinPerLevel(level) / static_cast<float>(enemies));
}

LargeNumber CoinRewardManager::HandleIncreaseCoinOwnedEffect(const LargeNumber& coins) {
  const PlayerData* profile = PlayerData::Instance();
  if (!profile) return coins;
  // The bonus comes on top: 200 coins at 25 percent become 250.
  return coins + coins * profile->GetPercentOwnerIncreaseGold() / 100.0f;
}

}  // namespace lf
