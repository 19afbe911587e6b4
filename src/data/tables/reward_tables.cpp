/*
 * Expands compact reward and boss settings into full lists and decides which guild offers are
 * valid. The list builders clear their output first, so they can be run again after a setting
 * changes.
 */
#include "data/tables/reward_tables.h"

#include <cmath>

namespace lf {
namespace {

constexpr int32_t kRelicStoneAfterGauge = 63;
constexpr int32_t kTraitPointAfterGauge = 88;
constexpr int32_t kMasteryPointAfterGauge = 64;
constexpr int32_t kGemBossWaves = 10;
constexpr float kGemBossWaveFactor = 0.95f;

}  // namespace

void RewardDungeonTraitTable::ConvertMergeRewardArray(const std::vector<int32_t>& values, int32_t index) {
  std::vector<int32_t>* const lists[] = {&rewardCommon, &rewardUnCommon, &rewardRare, &rewardEpic};
  if (index >= 0 && index < 4) *lists[index] = values;
}

void DataBlessing::FillPercentBonus() {
  // Integer division drops a partial last step: 0 to 10 by 3 gives 4 entries, 0, 3, 6 and 9.
  const int32_t count = step == 0 ? 1 : (endValue - startValue) / step + 1;
  percentBonus.clear();
  for (int32_t i = 0; i < count; ++i) percentBonus.emplace_back(static_cast<float>(startValue + step * i));
}

bool GenerateItem::IsValid(const GuildContext& context) const {
  switch (item) {
    case GenerateItemType::KeyDungeonRandom:
      return context.dungeonOneUnlocked;
    case GenerateItemType::RelicStone:
      // Strictly above the limit: a gauge of 63 still refuses RelicStone, 64 allows it.
      return context.levelBossHp > kRelicStoneAfterGauge;
    case GenerateItemType::TraitPoint:
      return context.levelBossHp > kTraitPointAfterGauge;
    case GenerateItemType::CommonMasteryPoint:
      return context.levelBossHp > kMasteryPointAfterGauge;
    default:
      return true;
  }
}

void TraitBossHealthTable::CreateList(int32_t count) {
  listDataHeathBoss.clear();
  if (count < 1) return;
  listDataHeathBoss.push_back(level1);
  for (int32_t i = 2; i <= count; ++i) {
    // Each entry is computed from level1, not from its neighbour: level1 100 with growFactor 0.5
    // gives 100, 150, 225.
    listDataHeathBoss.push_back(level1 *
                                LargeNumber::Pow(LargeNumber(1.0f + growFactor), static_cast<float>(i - 1)));
  }
}

void GemBossHealthTable::CrateList() {
  listDataHeathBoss.clear();
  for (size_t i = 0; i < heathBossMainLevel.size(); ++i) {
    GemBossLevel level{.level = static_cast<int32_t>(i), .listData = {}};
    for (int32_t wave = 1; wave <= kGemBossWaves; ++wave) {
      // The reduction compounds: wave 10 has factor 1, wave 9 has 0.95 and wave 1 has 0.95^9,
      // about 0.63.
      const float factor = std::pow(kGemBossWaveFactor, static_cast<float>(kGemBossWaves - wave));
      level.listData.push_back({wave, heathBossMainLevel[i] * factor});
    }
    listDataHeathBoss.push_back(std::move(level));
  }
}

}  // namespace lf
