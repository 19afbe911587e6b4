/*
 * Turns authored gear, skill and companion rows into values for a given level, and builds the gear
 * table's look-ups. The level formulas read only their row and arguments, so they can be called in
 * any order once a row is filled. The rarity groups hold copies of the rows, so ids must be set
 * before OnCreateData runs, and later edits to the main list do not reach the groups.
 */
#include "data/tables/collectible_tables.h"

#include <algorithm>

namespace lf {

// For levels from 2 up this equals the last amount GetEffectByLevel adds on the way to `level`. It
// stops falling at `min` from level 101 on.
float GearData::CalculateGrowth(int32_t level) const {
  return max - (max - min) / 100.0f * static_cast<float>(std::min(level - 1, kMaxCollectibleLevel));
}

LargeNumber GearData::GetEffectByLevel(int32_t level) const {
  float effect = baseEffect;
  // Level 1 adds nothing. With base 10, min 1 and max 2, level 3 adds 1.99 and 1.98, giving 13.97.
  for (int32_t step = 1; step < level; ++step) {
    effect += max - (max - min) / 100.0f * static_cast<float>(std::min(step, kMaxCollectibleLevel));
  }
  return LargeNumber(effect);
}

LargeNumber GearData::GetOwnedEffectByLevel(int32_t level) const {
  return LargeNumber(slope * static_cast<float>(level) + constant);
}

std::string GearData::GenerateName() const {
  const std::string rarityName(ToString(rarity));
  if (rarity < GearRarity::OfArchangel) return rarityName + " " + type;
  // Dropping two characters removes the "Of" of the member name, so each rarity from OfArchangel
  // up must begin with it.
  return type + " of " + rarityName.substr(2);
}

bool GearsTable::IsKindOf(GearType gearType, const std::string& kind) {
  if (gearType == GearType::Weapon) return FromString<WeaponKind>(kind).has_value();
  if (gearType == GearType::Armor) return FromString<ArmorKind>(kind).has_value();
  return false;
}

void GearsTable::OnCreateData() {
  rarityGroups.clear();
  // Every rarity gets a group, even one without rows.
  for (const auto& member : Members<GearRarity>()) rarityGroups[member.value];
  std::vector<GearData> kept;
  for (auto row : gearsData) {
    if (!IsKindOf(gearType, row.type)) continue;
    row.gearType = gearType;
    row.name = row.GenerateName();
    // The group takes its copy before the row is moved into `kept`.
    rarityGroups[row.rarity].push_back(row);
    kept.push_back(std::move(row));
  }
  gearsData = std::move(kept);
}

std::string GearsTable::GetIcon(int32_t id) const {
  for (const auto& row : gearsData) {
    if (row.id == id) return row.icon;
  }
  return {};
}

std::vector<GearData> GearsTable::GetGearsByRarity(GearRarity rarity) const {
  const auto group = rarityGroups.find(rarity);
  return group == rarityGroups.end() ? std::vector<GearData>{} : group->second;
}

std::vector<GearData> GearsTable::GetGearsWithIds(const std::vector<int32_t>& ids) const {
  std::vector<GearData> rows;
  for (const auto& row : gearsData) {
    if (std::ranges::find(ids, row.id) != ids.end()) rows.push_back(row);
  }
  return rows;
}

float SkillData::GetTimeCooldown(float cooldownTotalPercent) const {
  return cooldown * (1.0f - cooldownTotalPercent / 100.0f);
}

LargeNumber SkillData::GetCurrentStat(int32_t level) const {
  // The increase counts from level 1: stat 150 with 5 per level gives 160 at level 3.
  return stat + statIncreasePerLevel * static_cast<float>(level - 1);
}

float CompanionData::GetCorrectionFactor(int32_t level) const {
  return baseCorrectionFactor + constant * static_cast<float>(level - 1);
}

LargeNumber CompanionData::GetBaseAttack(const LargeNumber& heroAttack, int32_t level) const {
  return heroAttack * GetCorrectionFactor(level);
}

LargeNumber CompanionData::GetAttack(const LargeNumber& heroAttack, int32_t level,
                                     float attackCoefficient) const {
  return GetBaseAttack(heroAttack, level) * attackCoefficient;
}

float CompanionData::GetAtkSpeed(const std::map<CompanionTrait, float>& traitSpeedCoefficients) const {
  float speed = atkSpeed;
  // Coefficients add to the speed rather than multiply it; a trait without one adds nothing.
  for (const CompanionTrait trait : traits) {
    const auto coefficient = traitSpeedCoefficients.find(trait);
    if (coefficient != traitSpeedCoefficients.end()) speed += coefficient->second;
  }
  return speed;
}

}  // namespace lf
