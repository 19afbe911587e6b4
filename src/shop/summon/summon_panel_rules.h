#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/stats_mission.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace lf {

// The pulls of the advertisement summon after one more view: 20 at first, one more each time, at most 35.
inline constexpr int32_t kFirstAdSummonPulls = 20;
inline constexpr int32_t kMostAdSummonPulls = 35;
int32_t NextAdSummonPulls(int32_t pulls);

// The advertisement placement of a summon kind's panel.
AdLocation GetAdLocation(SummonType type);

// Where a gem summon's spend is reported: the "500" location of the kind for 11 pulls, the "1500" one for
// 35, `not_location` for any other count.
LocationMessageType GetLocationMessageType(SummonType type, int32_t pulls);

// A summon level gauge: the filled share, and the experience text, which is empty at the top level
// (the panel shows its "max" text there).
struct SummonGauge {
  float fill = 0;
  std::optional<std::string> expText;
};
SummonGauge GetSummonGauge(int32_t level, int32_t exp, int32_t nextLevelExp);

}  // namespace lf
