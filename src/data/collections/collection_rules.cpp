/*
 * Indexes owned-effect rows by rarity and looks up the effect for a level. The index stores
 * pointers into the caller's rows, so the vector must outlive it and must not be resized while it
 * is in use.
 */
#include "data/collections/collection_rules.h"

#include <fmt/format.h>

namespace lf::collection_rules {

std::map<Rarity, const OwnedEffectByRarity*> IndexOwnedEffects(const std::vector<OwnedEffectByRarity>& rows,
                                                               const std::string& table) {
  std::map<Rarity, const OwnedEffectByRarity*> index;
  for (const OwnedEffectByRarity& row : rows) {
    // emplace leaves an existing entry alone and returns false, which is how a repeated rarity is
    // noticed.
    if (!index.emplace(row.rarity, &row).second) {
      throw std::invalid_argument(
          fmt::format("{} lists the owned effects of {} twice", table, ToString(row.rarity)));
    }
  }
  return index;
}

std::optional<LargeNumber> OwnedEffect(const std::map<Rarity, const OwnedEffectByRarity*>& index,
                                       const std::vector<OwnedEffectByRarity>& rows, Rarity rarity,
                                       int32_t level) {
  const OwnedEffectByRarity* row = nullptr;
  if (const auto it = index.find(rarity); it != index.end()) {
    row = it->second;
  } else {
    // Serves a caller whose index is empty or lacks the rarity, at the cost of a linear search.
    for (const OwnedEffectByRarity& candidate : rows) {
      if (candidate.rarity == rarity) {
        row = &candidate;
        break;
      }
    }
  }
  if (!row) return std::nullopt;
  // The level is used directly as the index, so level 0 reads the first entry.
  return row->ownedEffectsPercent.at(level);
}

}  // namespace lf::collection_rules
