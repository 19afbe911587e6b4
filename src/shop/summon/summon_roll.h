#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/large_number.h"
#include "data/tables/stats_mission.h"

namespace lf {

// One pull: the item's icons, its rarity index and its kind. Results with the same icon are the same
// item, so a summary counts them under one key whatever their other fields.
struct SummonResult {
  std::string icon;
  int32_t rarityIndex = 0;
  SummonType summonType = SummonType::Gears;
  std::string iconNoBanner;

  bool operator==(const SummonResult& other) const { return icon == other.icon; }
};

struct SummonResultHash {
  std::size_t operator()(const SummonResult& result) const { return std::hash<std::string>{}(result.icon); }
};

// The rarity index a roll r in [0, 1] wins on a rate row (fractions of 1): the rates are summed from the
// rarest down and the first index whose running sum reaches r wins. A roll beyond the row's sum gives the
// lowest rarity, so every pull yields an item.
int32_t RollRarityIndex(const std::vector<float>& rates, float roll);

// A rate (a fraction of 1) as the rates popup shows it: "47%", "1.5%", "0.1%".
std::string SummonRateText(float rate);

// Whether a gem balance pays a price, and what is left after paying it.
bool HaveEnoughGem(const LargeNumber& gems, const LargeNumber& price);
LargeNumber GemsAfterPaying(const LargeNumber& gems, const LargeNumber& price);

// One item of a kind and a rarity index, drawn at random among them, gains a fragment.
SummonResult PullAtRarity(SummonType type, int32_t rarity);

// Count pulls of a kind at its current summon level, each granting one fragment before the call returns;
// the results in pull order. Raises the kind's badge notice, also for no pulls. With triggerIncrease and
// at least two pulls, the pulls add summon experience and count toward the summon quests.
std::vector<SummonResult> PerformGacha(int32_t count, SummonType type, bool triggerIncrease);

// Count pulls among the items of a kind the player already owns, without rates. Empty, without a notice,
// when nothing of the kind is owned.
std::vector<SummonResult> PerformGachaUnlock(int32_t count, SummonType type);

// A gem summon: nothing when the gems fall short of the price; otherwise the pulls, with summon
// experience, and the price taken off the gems.
std::optional<std::vector<SummonResult>> TryGemSummon(int32_t count, SummonType type,
                                                      const LargeNumber& price);

// Gives the player profile's popup-less chest grant this roll, without summon experience. Run once the
// profile is placed at start.
void InstallChestSummons();

}  // namespace lf
