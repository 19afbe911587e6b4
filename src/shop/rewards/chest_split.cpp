/*
 * Turns two random draws into three shares of a chest's pulls, with skills as the remainder so
 * that the three always add up to the total.
 */
#include "shop/rewards/chest_split.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {
constexpr int32_t kWoodenChestPulls = 15;
constexpr int32_t kGreenChestPulls = 35;
constexpr int32_t kKingsChestPulls = 105;

// std::nearbyint under the default rounding mode rounds halves to the even neighbour.
int32_t RoundHalfEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }
}  // namespace

std::optional<int32_t> PullsPerChest(RewardType type) {
  switch (type) {
    case RewardType::WoodenChest:
      return kWoodenChestPulls;
    case RewardType::GreenChest:
      return kGreenChestPulls;
    case RewardType::KingsChest:
      return kKingsChestPulls;
    default:
      return std::nullopt;
  }
}

ChestSplit SplitChestPulls(int32_t pulls, float first, float second) {
  const float low = std::min(first, second);
  const float high = std::max(first, second);
  const auto n = static_cast<float>(pulls);
  ChestSplit split;
  // With 35 pulls and draws 0.5 and 0.2, gears get 7, companions 17.5 rounded to 18, and skills
  // 10. With 15 pulls and both draws 0.5, each side rounds 7.5 to 8 and skills come to -1.
  split.gears = RoundHalfEven(low * n);
  split.companions = RoundHalfEven((1.0f - high) * n);
  split.skills = pulls - split.gears - split.companions;
  return split;
}

}  // namespace lf
