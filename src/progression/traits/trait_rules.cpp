/*
 * Turns trait rows into attribute percents and brings the hero's profile in line with them. Load
 * reads the rows, Totals adds up their stats and set tiers through SetLevels and TierOf, and Apply
 * moves the profile from what the traits gave before to the new totals. Everything but Load, Save
 * and Apply is pure calculation on its arguments.
 */
#include "progression/traits/trait_rules.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"

namespace lf::trait_rules {

// No locks cost 5 points, four locks 25.
int32_t RollPrice(int32_t locks) { return (locks + 1) * kPricePerLock; }

// The last threshold met wins, so millionStone must rise for this to be the highest tier. With
// thresholds 2, 3 and 5, level 4 gives tier 1 and level 1 gives -1.
int32_t TierOf(const TraitSetEffectsData& set, int32_t level) {
  int32_t tier = -1;
  for (std::size_t k = 0; k < set.millionStone.size(); ++k)
    if (level >= set.millionStone[k]) tier = static_cast<int32_t>(k);
  return tier;
}

const TraitStatsData* StatOf(const TraitTable& table, int32_t attribute) {
  for (const TraitStatsData& stat : table.traitStats)
    if (static_cast<int32_t>(stat.attribute) == attribute) return &stat;
  return nullptr;
}

std::map<int32_t, int32_t> SetLevels(const TraitTable& table, const Rows& rows,
                                     const std::array<bool, kRows>& on) {
  std::map<int32_t, int32_t> levels;
  for (int32_t i = 0; i < kRows; ++i) {
    const Row& row = rows[i];
    // Empty is tested before the cast, since a set of -1 would turn into a huge index. Sets that
    // pass are valid indices into the table, and Totals relies on that.
    if (!on[i] || row.Empty() || static_cast<std::size_t>(row.set) >= table.traitSetEffectsData.size())
      continue;
    ++levels[row.set];
  }
  return levels;
}

std::map<AttributeType, int32_t> Totals(const TraitTable& table, const Rows& rows,
                                        const std::array<bool, kRows>& on) {
  std::map<AttributeType, int32_t> totals;
  for (int32_t i = 0; i < kRows; ++i) {
    const Row& row = rows[i];
    if (!on[i] || row.Empty()) continue;
    const TraitStatsData* stat = StatOf(table, row.attribute);
    // Rows with the same stat add up; a grade beyond the stat's list gives nothing.
    if (stat && static_cast<std::size_t>(row.grade) < stat->percentOwnerStats.size())
      totals[stat->attribute] += stat->percentOwnerStats[row.grade];
  }
  // A set pays once per attribute for its tier, not once per row: three rows of one set add that
  // tier's percent a single time.
  for (const auto& [set, level] : SetLevels(table, rows, on)) {
    const TraitSetEffectsData& effect = table.traitSetEffectsData[set];
    const int32_t tier = TierOf(effect, level);
    if (tier < 0 || static_cast<std::size_t>(tier) >= effect.percentOwnerStats.size()) continue;
    for (const AttributeType attribute : effect.attribute)
      totals[attribute] += effect.percentOwnerStats[tier];
  }
  return totals;
}

Rows Load(std::string_view gradeKey, std::string_view setKey, std::string_view attributeKey) {
  Rows rows;
  for (int32_t i = 0; i < kRows; ++i) {
    // The -1 defaults make a row that was never saved read as Empty.
    rows[i].grade = SecurePlayerPrefs::GetOrSetDefault(fmt::format("{}{}", gradeKey, i), -1);
    rows[i].set = SecurePlayerPrefs::GetOrSetDefault(fmt::format("{}{}", setKey, i), -1);
    rows[i].attribute = SecurePlayerPrefs::GetOrSetDefault(fmt::format("{}{}", attributeKey, i), -1);
  }
  return rows;
}

void Save(const Row& row, int32_t index, std::string_view gradeKey, std::string_view setKey,
          std::string_view attributeKey) {
  SecurePlayerPrefs::SetInt(fmt::format("{}{}", gradeKey, index), row.grade);
  SecurePlayerPrefs::SetInt(fmt::format("{}{}", setKey, index), row.set);
  SecurePlayerPrefs::SetInt(fmt::format("{}{}", attributeKey, index), row.attribute);
}

// Pass the full totals, not a change: an attribute left out of `wanted` counts as 0 and loses what
// the traits gave it.
void Apply(const TraitTable& table, const std::map<AttributeType, int32_t>& wanted) {
  PlayerData* profile = PlayerData::Instance();
  // Leaves before the records are touched, so a later call still finds the whole difference to
  // apply.
  if (!profile) return;
  // Gathers every attribute the table can give as well as the wanted ones, so that bonuses no
  // longer wanted are visited and withdrawn.
  std::set<AttributeType> attributes;
  for (const TraitStatsData& stat : table.traitStats) attributes.insert(stat.attribute);
  for (const TraitSetEffectsData& set : table.traitSetEffectsData)
    attributes.insert(set.attribute.begin(), set.attribute.end());
  for (const auto& [attribute, percent] : wanted) attributes.insert(attribute);
  for (const AttributeType attribute : attributes) {
    const auto it = wanted.find(attribute);
    const float target = it == wanted.end() ? 0.0f : static_cast<float>(it->second);
    // The profile keeps totals, not every source's share, so the traits keep their own record of theirs.
    const std::string key = fmt::format("traitBonus{}", ToString(attribute));
    const auto held = static_cast<float>(SecurePlayerPrefs::GetOrSetDefault(key, 0));
    // The amount passed is positive and the last argument says whether it is taken away. With 30
    // held and 20 wanted, 10 is removed and 20 recorded; calling again with 20 changes nothing.
    if (target > held)
      profile->SetOwnerEffect(attribute, LargeNumber(target - held), OwnedType::Trait, false);
    if (target < held) profile->SetOwnerEffect(attribute, LargeNumber(held - target), OwnedType::Trait, true);
    if (target != held) SecurePlayerPrefs::SetInt(key, static_cast<int32_t>(target));
  }
}

}  // namespace lf::trait_rules
