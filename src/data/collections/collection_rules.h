#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/numbers/large_number.h"
#include "data/tables/collectible_tables.h"
#include "engine/time/random.h"

namespace lf::collection_rules {

// The owned-effect rows of a table by rarity; a rarity listed twice is std::invalid_argument.
std::map<Rarity, const OwnedEffectByRarity*> IndexOwnedEffects(const std::vector<OwnedEffectByRarity>& rows,
                                                               const std::string& table);

// The owned effect of a rarity at a level: from the index, else the first row of that rarity; none when
// there is no such row. A level outside the row is std::out_of_range.
std::optional<LargeNumber> OwnedEffect(const std::map<Rarity, const OwnedEffectByRarity*>& index,
                                       const std::vector<OwnedEffectByRarity>& rows, Rarity rarity,
                                       int32_t level);

// A uniform pick from the engine's random source; an empty pool is std::out_of_range.
template <class T>
const T& Pick(const std::vector<const T*>& pool) {
  if (pool.empty()) throw std::out_of_range("nothing to pick from");
  return *pool[Random::Shared().Range(0, static_cast<int>(pool.size()))];
}

}  // namespace lf::collection_rules
