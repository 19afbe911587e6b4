#pragma once

// Authoring: turns the comma- or blank-separated lists of a spreadsheet into table fields. Run by the author,
// never during play. An unreadable entry is a std::invalid_argument naming it.

#include <string_view>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/numbers/level.h"
#include "data/tables/collectible_tables.h"
#include "data/tables/reward_tables.h"

namespace lf {

// "2,3,5" as whole numbers: merge costs, trait stat percents, trait-dungeon fragments.
std::vector<int32_t> ConvertMergeCostArray(std::string_view text);
// "1.5A,2B" as large numbers: dungeon rewards and dungeon boss health.
std::vector<LargeNumber> ConvertLargeNumberArray(std::string_view text);
// "5%,10%" as the owned attack percents of one rarity, by level.
OwnedEffectByRarity ConvertOwnedEffect(Rarity rarity, std::string_view text);

}  // namespace lf
