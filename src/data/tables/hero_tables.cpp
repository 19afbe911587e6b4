/*
 * Answers look-ups and level formulas for heroes, stat upgrades and mastery slots. An upgrade's
 * price runs through GetCost, which settles level 0 itself and takes the growth term of later
 * levels from GetValueC. Row look-ups return pointers into the tables, null without a match, which
 * hold only while those rows stay in place.
 */
#include "data/tables/hero_tables.h"

#include <algorithm>
#include <cmath>

namespace lf {

std::optional<int32_t> PromotionIndexAt(int32_t heroLevel) {
  const auto cap = std::ranges::find(kPromotionLevels, heroLevel);
  if (cap == kPromotionLevels.end()) return std::nullopt;
  return static_cast<int32_t>(cap - kPromotionLevels.begin());
}

// Stat 5 at hero level 11 with a 20 percent rank bonus gives 5 + 1 + 0.2 = 6.2. An index outside
// the hero's skills throws std::out_of_range.
LargeNumber ItemHeroData::GetStat(int32_t index, int32_t heroLevel,
                                  const LargeNumber& rankBonusPercent) const {
  return uniqueSkills.at(index - 1).stat + static_cast<float>(heroLevel - 1) * 0.1f +
         rankBonusPercent / 100.0f;
}

const ItemHeroData* HeroTable::GetHero(ItemType piece) const {
  const auto hero = std::ranges::find(heroes, piece, &ItemHeroData::itemTypePiece);
  return hero == heroes.end() ? nullptr : &*hero;
}

const ItemHeroData* HeroTable::GetHeroByName(const std::string& name) const {
  const auto hero = std::ranges::find(heroes, name, &ItemHeroData::nameHero);
  return hero == heroes.end() ? nullptr : &*hero;
}

LargeNumber HeroTable::RankBonus(int32_t ranks) const {
  LargeNumber bonus;
  for (int32_t i = 0; i < ranks && i < static_cast<int32_t>(percentOwnedUpgradeRank.size()); ++i) {
    bonus = bonus + percentOwnedUpgradeRank[i];
  }
  return bonus;
}

// Amounts to d x (1 + r2)^level apart from rounding. Level 0 would divide by zero and yield NaN.
double StatData::GetValueC(int32_t level) const {
  // Kept in this order, as authored costs depend on its rounding.
  const double base = r1 + ((r2 - r1) / level) * level + 1;
  return d * std::exp(level * std::log(base));
}

LargeNumber StatData::GetCost(int32_t level) const {
  if (level == 0) return LargeNumber(static_cast<float>(a));
  // At level 9 with k = 1 the exponent is 3, so the growth term is multiplied by 10^3.
  const float exponent = static_cast<float>(level + 1) / k * 0.1f + 2.0f;
  const double cost = GetValueC(level) * std::exp(exponent * std::log(static_cast<double>(level + 1))) +
                      static_cast<double>(a + level * b);
  const LargeNumber rounded(std::nearbyint(cost));
  // Only a cost in the lowest unit is rounded again to a whole number.
  if (rounded.UnitIndex() != 0) return rounded;
  return LargeNumber(std::nearbyint(rounded.BaseValue()), 0);
}

const StatData* UpgradesStatTable::GetStatData(AttributeType attribute) const {
  const auto curve = attributeMap.find(attribute);
  return curve == attributeMap.end() ? nullptr : &curve->second;
}

// Needs `maxLevel` set first. Start 2, increase 3 and three levels give 2, 5, 8.
void ItemMasteryData::AutoSetBonus(int32_t increase, float start) {
  bonus.clear();
  for (int32_t i = 0; i < maxLevel; ++i) bonus.push_back(start + static_cast<float>(i * increase));
}

}  // namespace lf
