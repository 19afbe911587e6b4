#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/stats_mission.h"

// The rules that spend currency on relics, apart from the screens: which relic a find gives, where the
// promotion gates stand and which of enhance, advertisement enhance and promotion a relic window offers.
// Levels are level indexes (0 = just found, shown as 1). Main thread.
namespace lf::relic_rules {

inline constexpr int32_t kMaxLevelIndex = 199;
inline constexpr int32_t kRelicsPerType = 4;
// Shown levels at which the next enhance waits for a promotion bought with emeralds.
inline constexpr std::array<int32_t, 5> kPromotionLevels{100, 120, 140, 160, 180};
inline constexpr int32_t kLevelsPerGate = 20;

// The gate of level index `level`: the position of the shown level in kPromotionLevels, or -1.
int32_t GateIndex(int32_t level);

// The saved key of a bought promotion: "isPromotion" + relic id + gate index.
std::string PromotionKey(int32_t relicId, int32_t gate);

// The unit a relic's description gives its X: "%" for "X%", "s" for "X seconds", empty for a bare X, and
// nothing when the description has no X at all.
std::optional<std::string> UnitOfX(std::string_view description);

// Y as the effects use it: they take it as a whole number (swords, a percent of burn), so it shows so.
float ShownY(float y);

// A find: the type is drawn by the types' rates among the types that still have a relic to find, then a
// relic of that type uniformly among those not owned. `randomInt(min, max)` is uniform in [min, max).
// When every type left has a zero rate the type is drawn uniformly among them, so a paid find always finds.
// Only the types that `relicCount` relics fill take part. -1 once every relic is owned.
int32_t DrawUnownedRelic(const std::vector<int32_t>& typeRates, int32_t relicCount,
                         const std::function<bool(int32_t)>& isOwned,
                         const std::function<int(int, int)>& randomInt);

// What a relic window offers for the shown relic.
struct Offer {
  bool equip = false;
  bool equipPressable = false;
  bool unowned = false;
  bool enhance = false;
  bool adEnhance = false;
  bool promotion = false;
  bool maxLevel = false;
};
// `gateBought` tells whether the gate at the next level (if any) was bought; `adLeft` whether the
// advertisement enhance has views left today; `affordable` whether the stones cover the enhance.
Offer OfferFor(StatsMission state, int32_t level, bool gateBought, bool adLeft, bool affordable);

}  // namespace lf::relic_rules
