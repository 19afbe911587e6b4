#pragma once

#include "progression/summary/enhance_result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/large_number.h"
#include "data/tables/collectible_tables.h"

// The rules that the skill, companion and gear screens share, as plain functions a test can call without a
// scene: how a fragment bar reads, how a value is filled into a description, how a gear is named, how a
// bonus line shows its boost and how an enhance-all run is counted.
namespace lf::collectible_rules {

// What a fragment bar shows: "have/cost", its fill in 0..1 (0 when nothing is owed) and whether the
// fragments cover the cost.
struct FragmentBar {
  std::string text;
  float fill = 0;
  bool ready = false;
};
FragmentBar Fragments(int32_t have, int32_t cost);

// Rounds to two decimals, halves to even, as the pet speed is shown.
float RoundHalfEven2(float value);
// A float with at most two decimals and no trailing zeros: 1.5, 0.85, 2.
std::string ShortFloat(float value);

// "A " and, when the boost above the base is positive, "(B+D)" with the boost in green: the attack and
// speed lines of a companion.
std::string BoostedLine(std::string_view shown, std::string_view base, std::string_view boost, bool boosted);

// The localized words a gear's name is made of, and the whole name: "Steel Axe", but "Axe of Darkness"
// for the two highest rarities. `localize` turns a key into its text.
std::string GearKindKey(const GearData& gear);
std::string GearRarityKey(GearRarity rarity);
std::string GearFullName(const GearData& gear, const std::function<std::string(std::string_view)>& localize);

// The key of the count of completed advertisements that unlock an item: "skillAdsCount_Skills3".
std::string AdsCountKey(std::string_view source, int32_t id);

// One row of the enhance-all summary: an item's icon, its level before and how many levels it gained.
using EnhanceResult = ::lf::EnhanceResult;

// Enhances one item for as long as it can, counting the levels; none when it could not gain one.
template <class CanEnhance, class Enhance>
std::optional<EnhanceResult> EnhanceWhilePossible(std::string icon, int32_t level, CanEnhance&& canEnhance,
                                                  Enhance&& enhance) {
  if (!canEnhance()) return std::nullopt;
  EnhanceResult result{.Icon = std::move(icon), .PrevLevel = level, .IncreasedLevel = 0};
  while (canEnhance()) {
    enhance();
    ++result.IncreasedLevel;
  }
  return result;
}

// The ids of the `count` last owned items, in table order: the skills worth a slot.
std::vector<int32_t> LastOwned(const std::vector<bool>& owned, int32_t count);

}  // namespace lf::collectible_rules
