#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/research_tables.h"

// The rules of the item collections, as plain functions: a member's level, what the next enhance grants
// and whether a collection can be enhanced now. A collection's level L counts its enhances plus one; entry
// L - 1 of its `level` list is what the next enhance grants, so after the last entry it is finished.
namespace lf::collection_rules {

// The level of a member (the skill, the companion or, for gear, the weapon with that id); 0 while it is not
// owned.
int32_t MemberLevel(CollectionType type, int32_t id);

// What the enhance at level L grants; none once every entry has been granted.
std::optional<int32_t> NextBonus(const CollectionData& collection, int32_t level);
bool IsFinished(const CollectionData& collection, int32_t level);

// "Attack +15%", "Health +120", or with the word for a finished collection "Attack Max".
std::string StatLine(const CollectionData& collection, int32_t level, std::string_view statName,
                     std::string_view maxWord);

// Whether some collection of the tables can be enhanced now, from the saved levels: the main screen's badge.
// Each table answers for its own collections; this gives them the members' levels and the saved levels.
bool AnyReady(const std::vector<CollectionTable>& tables);

}  // namespace lf::collection_rules
