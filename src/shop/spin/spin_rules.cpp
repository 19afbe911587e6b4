/*
 * Holds the wheel's arithmetic as free functions without state: the weighted draw, the stop angle
 * and the countdown text.
 */
#include "shop/spin/spin_rules.h"

#include <fmt/format.h>

namespace lf {

namespace {
constexpr float kFullTurnDegrees = 360;
constexpr float kFirstSegmentDegrees = 22.5f;  // the cells are laid out half a segment of eight past 0
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
}  // namespace

std::optional<int32_t> DrawSpinSegment(const std::vector<ItemRewardSpinData>& segments, float draw) {
  // With rates 50, 30, 20 a draw of 60 goes to 10, then to -20, so index 1 wins.
  for (int32_t index = 0; index < static_cast<int32_t>(segments.size()); ++index) {
    draw -= segments[index].rate;
    if (draw <= 0) return index;
  }
  return std::nullopt;
}

float SpinStopAngle(int32_t count, int32_t index) {
  // Index 3 of 8 gives 45 x 3 + 22.5 = 157.5.
  return kFullTurnDegrees / static_cast<float>(count) * static_cast<float>(index) + kFirstSegmentDegrees;
}

std::string SpinCountdownText(int64_t seconds) {
  // 3725 seconds give "01h : 02m"; the last 5 are dropped.
  return fmt::format("{:02}h : {:02}m", seconds / kSecondsPerHour,
                     seconds % kSecondsPerHour / kSecondsPerMinute);
}

}  // namespace lf
