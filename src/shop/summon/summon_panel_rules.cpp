/*
 * Pure lookups and small sums behind a summon panel: which advertisement placement and spend
 * location a summon reports, how many pulls the next view gives, and how its level gauge reads.
 */
#include "shop/summon/summon_panel_rules.h"

#include <algorithm>

#include "data/progress/summon_data_manager.h"

namespace lf {

int32_t NextAdSummonPulls(int32_t pulls) { return pulls < kMostAdSummonPulls ? pulls + 1 : pulls; }

AdLocation GetAdLocation(SummonType type) {
  switch (type) {
    case SummonType::Gears:
      return AdLocation::SummonGear;
    case SummonType::Skills:
      return AdLocation::SummonSkill;
    case SummonType::Companions:
      return AdLocation::SummonCompanion;
  }
  return AdLocation::Summon;
}

LocationMessageType GetLocationMessageType(SummonType type, int32_t pulls) {
  constexpr int32_t kX11Pulls = 11, kX35Pulls = 35;
  using enum LocationMessageType;
  if (pulls != kX11Pulls && pulls != kX35Pulls) return not_location;
  const bool x11 = pulls == kX11Pulls;
  switch (type) {
    case SummonType::Gears:
      return x11 ? gear_summon_500 : gear_summon_1500;
    case SummonType::Skills:
      return x11 ? skills_summon_500 : skills_summon_1500;
    case SummonType::Companions:
      return x11 ? companions_summon_500 : companions_summon_1500;
  }
  return not_location;
}

// The top level is tested first, so it gives a full bar without text whatever the experience.
SummonGauge GetSummonGauge(int32_t level, int32_t exp, int32_t nextLevelExp) {
  if (level >= SummonDataManager::kMaxSummonLevel) return {1, std::nullopt};
  // A requirement of zero or less counts as full, which avoids dividing by zero. With 30 of 120
  // the fill is 0.25.
  const float fill = nextLevelExp > 0 ? static_cast<float>(exp) / static_cast<float>(nextLevelExp) : 1;
  // Only the fill is clamped: 130 of 120 draws a full bar but still reads "130/120".
  return {std::clamp(fill, 0.0f, 1.0f), std::to_string(exp) + "/" + std::to_string(nextLevelExp)};
}

}  // namespace lf
