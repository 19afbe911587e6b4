#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/player/player_data.h"
#include "data/tables/item_type.h"

namespace lf {

// One row of a boss card's reward table: its weight in the draw and its amount range.
struct RewardBossBig {
  int32_t weight = 0;
  RewardType rewardType = RewardType::Gem;
  int32_t minAmount = 1;
  int32_t maxAmount = 1;
};

// The rules of the boss card reward, without a scene: the weighted draw and the amounts.
namespace boss_card {

// A real draw leans towards the low end (the uniform value to the third power); a shown one does not.
inline constexpr float kRealPower = 3.0f;
inline constexpr float kShownPower = 1.0f;
// Shards are not yet part of the game until this main quest.
inline constexpr int kShardsAfterQuest = 11;
// What a draw gives when the walk finds no row.
inline constexpr int32_t kFallbackGems = 404;

// The cards a win pays from, and the ones shown on the cards not taken.
std::vector<RewardBossBig> RealRewards();
std::vector<RewardBossBig> ShownRewards();
int32_t TotalWeight(const std::vector<RewardBossBig>& rows);

// The first row whose running sum of weights is at least `roll`; shard rows are passed over while the
// main quest in progress is 11 or lower. None when the walk ends without a row.
std::optional<std::size_t> PickRow(const std::vector<RewardBossBig>& rows, int32_t roll, int doingQuest);
// floor(u^power × (max + 1 − min) + min), with u^power clamped to [0, 1].
int32_t GetValue(const RewardBossBig& row, float u, float power);
// A draw: the row, its random kinds made concrete, the amount; 404 gems when no row is found.
Reward Draw(const std::vector<RewardBossBig>& rows, int32_t weight, bool real, int doingQuest);

}  // namespace boss_card
}  // namespace lf
