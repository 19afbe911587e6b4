#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "data/tables/attribute_type.h"
#include "data/tables/research_tables.h"

// The trait rows and what they give, apart from the screen. Five rows each carry a grade, a set effect
// and a stat (-1 while never rolled); a row's stat gives its grade's percent, and the rows that share a
// set effect raise its level, whose highest reached tier gives its percent to each of its attributes.
// The hero's Trait bonuses are kept equal to what the rows on the hero give, by applying the difference
// from what the profile holds: so no order of rolls, locks, loads or restarts can add a bonus twice or
// leave one behind. Percent; main thread.
namespace lf::trait_rules {

inline constexpr int32_t kRows = 5;
inline constexpr int32_t kPricePerLock = 5;

struct Row {
  int32_t grade = -1;
  int32_t set = -1;
  int32_t attribute = -1;
  bool Empty() const { return grade < 0 || set < 0 || attribute < 0; }
  bool operator==(const Row&) const = default;
};
using Rows = std::array<Row, kRows>;

// Trait points for a roll with `locks` rows locked.
int32_t RollPrice(int32_t locks);
// The highest tier that `level` rows reach, -1 for none.
int32_t TierOf(const TraitSetEffectsData& set, int32_t level);
// Rows carrying each set effect, by set index.
std::map<int32_t, int32_t> SetLevels(const TraitTable& table, const Rows& rows,
                                     const std::array<bool, kRows>& on);
// The percent each attribute gets from the rows that are `on` and their set tiers.
std::map<AttributeType, int32_t> Totals(const TraitTable& table, const Rows& rows,
                                        const std::array<bool, kRows>& on);
// The stat row of an attribute, none when the table has none.
const TraitStatsData* StatOf(const TraitTable& table, int32_t attribute);

// Saved rows: "traitData<i>", "traitHitEffectType<i>", "attributeType<i>"; the save slots use their own
// stems and a slot digit.
Rows Load(std::string_view gradeKey = "traitData", std::string_view setKey = "traitHitEffectType",
          std::string_view attributeKey = "attributeType");
void Save(const Row& row, int32_t index, std::string_view gradeKey = "traitData",
          std::string_view setKey = "traitHitEffectType", std::string_view attributeKey = "attributeType");

// Brings the profile's Trait bonuses to `wanted`: every attribute a trait can give ends at exactly its
// wanted percent (0 when absent). What the traits hold is saved as "traitBonus<attribute>".
void Apply(const TraitTable& table, const std::map<AttributeType, int32_t>& wanted);

}  // namespace lf::trait_rules
