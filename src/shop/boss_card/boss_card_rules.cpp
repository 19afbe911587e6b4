/*
 * Draws one boss card reward: a roll picks a row by weight, the row's random kinds become a
 * definite item, and a second random value sets the amount. The caller chooses the table and
 * passes its total weight, while the real flag only changes how amounts are spread.
 */
#include "shop/boss_card/boss_card_rules.h"

#include <algorithm>
#include <cmath>

#include "core/fly_item_manager.h"
#include "core/sprite_manager.h"
#include "engine/time/random.h"

namespace lf::boss_card {

// The weights add up to 100, as they do in the shown table, so each reads as a rough percentage.
std::vector<RewardBossBig> RealRewards() {
  return {{30, RewardType::Gem, 40, 120},          {20, RewardType::ExpShard, 10, 30},
          {15, RewardType::PieceHeroRandom, 2, 6}, {15, RewardType::KeyDungeonRandom, 1, 2},
          {10, RewardType::RelicStone, 5, 15},     {10, RewardType::Emerald, 1, 3}};
}

std::vector<RewardBossBig> ShownRewards() {
  return {{25, RewardType::Gem, 150, 400},          {20, RewardType::ExpShard, 40, 90},
          {20, RewardType::PieceHeroRandom, 8, 20}, {15, RewardType::KeyDungeonRandom, 3, 5},
          {10, RewardType::RelicStone, 20, 50},     {10, RewardType::Emerald, 4, 9}};
}

int32_t TotalWeight(const std::vector<RewardBossBig>& rows) {
  int32_t total = 0;
  for (const RewardBossBig& row : rows) total += row.weight;
  return total;
}

std::optional<std::size_t> PickRow(const std::vector<RewardBossBig>& rows, int32_t roll, int doingQuest) {
  int32_t sum = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    sum += rows[i].weight;
    if (sum < roll) continue;
    // The skipped row's weight stays in the sum, so its share falls to the next row: with the real
    // table and quest 11, a roll of 40 gives hero pieces.
    if (rows[i].rewardType == RewardType::ExpShard && doingQuest <= kShardsAfterQuest) continue;
    return i;
  }
  return std::nullopt;
}

int32_t GetValue(const RewardBossBig& row, float u, float power) {
  const float a = std::clamp(std::pow(u, power), 0.0f, 1.0f);
  // For 40 to 120 gems and u = 0.5, the third power gives 0.125 × 81 + 40 = 50.125, so 50; the
  // first power would give 80.
  return static_cast<int32_t>(std::floor(a * static_cast<float>(row.maxAmount + 1 - row.minAmount) +
                                         static_cast<float>(row.minAmount)));
}

Reward Draw(const std::vector<RewardBossBig>& rows, int32_t weight, bool real, int doingQuest) {
  Random& random = Random::Shared();
  // A weight of zero skips the random call and uses roll 0, which the first row already meets
  // unless it is passed over.
  const int32_t roll = weight > 0 ? random.Range(0, weight) : 0;
  const auto picked = PickRow(rows, roll, doingQuest);
  if (!picked) return {RewardType::Gem, LargeNumber(kFallbackGems)};
  const RewardBossBig& row = rows[*picked];
  RewardType type = row.rewardType;
  if (type == RewardType::PieceHeroRandom)
    type = *SpriteManager::ConvertEnum<RewardType>(FlyItemManager::RandomPieceHero<ItemType>(random));
  if (type == RewardType::KeyDungeonRandom) {
    const ItemType key = FlyItemManager::RandomKeyDungeon(random);
    type = key == ItemType::None ? RewardType::EvilHuntKey : *SpriteManager::ConvertEnum<RewardType>(key);
  }
  const int32_t amount = GetValue(row, random.Value(), real ? kRealPower : kShownPower);
  return {type, LargeNumber(amount)};
}

}  // namespace lf::boss_card
