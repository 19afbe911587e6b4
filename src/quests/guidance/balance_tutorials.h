#pragma once

#include "core/numbers/large_number.h"
#include "data/tables/item_type.h"

namespace lf {

class PlayerData;

// The tutorials that a wallet balance starts, each once per save: the hero level-up pages once there is an
// experience shard to spend, the rank-up pages once a hero's pieces pay for its next rank, and the trait
// pages at five trait points. Main thread.
namespace balance_tutorials {

inline constexpr int32_t kTraitPointsForTutorial = 5;

// Hands the three checks to the profile, which runs them as the balances change.
void Install(PlayerData& profile);

void CheckTutUpgradeExpHero(const LargeNumber& total);
void CheckTutUprankHero(ItemType piece, const LargeNumber& total);
void CheckTutTrait(const LargeNumber& total);

}  // namespace balance_tutorials

}  // namespace lf
