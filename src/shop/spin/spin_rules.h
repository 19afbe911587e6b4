#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/reward_tables.h"

namespace lf {

// The wheel segment a draw x in [0, 100] lands on: the segments' rates (percent, in wheel order) are taken
// off x in turn and the first that brings it to zero or below wins. None when the rates fall short of x.
std::optional<int32_t> DrawSpinSegment(const std::vector<ItemRewardSpinData>& segments, float draw);

// The wheel angle in degrees that stops segment `index` of `count` under the pointer.
float SpinStopAngle(int32_t count, int32_t index);

// "{hours:00}h : {minutes:00}m" of a whole number of seconds, both rounded down.
std::string SpinCountdownText(int64_t seconds);

}  // namespace lf
