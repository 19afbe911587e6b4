/*
 * Looks up relic, trait and collection data in vectors filled beforehand, and holds two authoring
 * steps that change those vectors in place. Lookups scan in table order and take the first match;
 * a miss gives an empty value, a null pointer or a fallback rather than an exception.
 */
#include "data/tables/research_tables.h"

#include <algorithm>

namespace lf {
namespace {

template <class T>
T AtOrZero(const std::vector<T>& values, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(values.size()) ? values[index] : T{};
}

}  // namespace

float RelicData::GetStats(int32_t level) const { return AtOrZero(x, level); }
float RelicData::GetStatsY(int32_t level) const { return AtOrZero(y, level); }

void RelicData::SetOwnerEffect(int32_t index) {
  // A negative index is raised to 0 first, since as size_t it would become huge and skip the loop.
  // Each call multiplies again, so two calls give a factor of 100; y is untouched.
  for (size_t i = static_cast<size_t>(std::max(index, 0)); i < x.size(); ++i) x[i] *= 10;
}

void CollectionTable::SetUp(const std::vector<std::string>& itemNames) {
  for (auto& collection : collections) {
    for (size_t id = 0; id < itemNames.size(); ++id) {
      for (const auto& required : collection.requiredObjects) {
        // Appends without clearing, so a second SetUp would list each id twice.
        if (required == itemNames[id]) collection.id.push_back(static_cast<int32_t>(id));
      }
    }
  }
}

// The pointer refers into the vector and dangles once that reallocates.
const OwnedEffectByType* RelicTable::GetOwnedEffectByType(RelicType type) const {
  const auto group = std::ranges::find(ownedEffectByRarityArray, type, &OwnedEffectByType::rarity);
  return group == ownedEffectByRarityArray.end() ? nullptr : &*group;
}

LargeNumber RelicTable::GetOwnedEffectAtk(int32_t relicId, int32_t level) const {
  for (const auto& group : ownedEffectByRarityArray) {
    if (std::ranges::find(group.relics, relicId) != group.relics.end()) {
      return AtOrZero(group.ownedEffectsPercentAtk, level);
    }
  }
  return {};
}

TraitData TraitTable::PickTraitData(float draw) const {
  for (const auto& grade : traitDatas) {
    draw -= grade.percentValue;
    // With weights 60, 30 and 11, a draw of 70 goes to 10, then -20, and picks the second grade. A
    // draw of exactly 60 leaves 0, which is not negative, and moves on too.
    if (draw < 0) return grade;
  }
  return traitDatas.empty() ? TraitData{} : traitDatas.front();
}

TraitData TraitTable::GetTraitDataByType(TraitType type) const {
  const auto grade = std::ranges::find(traitDatas, type, &TraitData::type);
  // A miss returns type F with weight 0, so callers cannot tell it from a real F row by its type.
  return grade == traitDatas.end() ? TraitData{} : *grade;
}

TraitStatsData TraitTable::GetTraitStatsData(AttributeType attribute) const {
  const auto row = std::ranges::find(traitStats, attribute, &TraitStatsData::attribute);
  return row == traitStats.end() ? TraitStatsData{} : *row;
}

TraitSetEffectsData TraitTable::GetTraitSetEffectsDataByType(TraitHitEffectType type) const {
  const auto row = std::ranges::find(traitSetEffectsData, type, &TraitSetEffectsData::type);
  return row == traitSetEffectsData.end() ? TraitSetEffectsData{} : *row;
}

std::string CollectionData::GetStringStats() const {
  switch (attribute) {
    case AttributeType::ATTACK:
      return "text_Attack";
    case AttributeType::HEALTH:
      return "text_Health";
    case AttributeType::ATTACK_SPEED:
      return "text_AttackSpeed";
    case AttributeType::CRITICAL_DAMAGE:
      return "text_CriticalDamage";
    case AttributeType::PET_SPD:
      return "text_CompanionAttackSpeed";
    case AttributeType::DAMAGE_BASIC_BOSS:
      return "text_BossDamageAmount";
    default:
      return "ERROR";
  }
}

}  // namespace lf
