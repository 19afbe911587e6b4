/*
 * Classifies a screen by the ratio of its sides, against fixed thresholds.
 */
#include "core/this_platform.h"

#include <cfenv>
#include <cmath>

namespace lf {
namespace {

constexpr double kLongFrom = 2.1;
constexpr double kNearlyLongFrom = 1.8;
constexpr double kTabletShape = 0.75;
constexpr double kThousandths = 1000.0;

}  // namespace

bool ThisPlatform::IsLongScreen(float width, float height) {
  const double r = static_cast<double>(width) / height;
  if (r > kNearlyLongFrom && r < kLongFrom) return false;
  return r >= kLongFrom;
}

bool ThisPlatform::IsTablet(float width, float height) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double shape = std::nearbyint(static_cast<double>(height) / width * kThousandths) / kThousandths;
  // Exact comparison works because 750 / 1000 is exactly 0.75: 2048 wide by 1536 high passes,
  // while 1920 by 1080 gives 0.562.
  return shape == kTabletShape;
}

}  // namespace lf
