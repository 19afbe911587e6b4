/*
 * Decides which packages are offered and turns reset moments into seconds and text. The functions
 * work from their arguments alone; the caller gathers the profile data and the clock.
 */
#include "shop/package_views/package_rules.h"

#include <fmt/format.h>

namespace lf {

bool IsPackageOffered(PackageIdType id, const PackageContext& context) {
  using enum PackageIdType;
  switch (id) {
    case pkad:
      return !context.removeInterstitialsOwned;
    case pkenhance:
    case pkmine:
    case pkdungeon:
    case pkminedes:
    case pkMiniFree:
      return context.resetReached;
    case pknor6_1:
      // The bands are half-open: level 149 still gets this package, 150 the next one, and below 50
      // none of the three is offered.
      return context.levelBossHp >= kNormalBandFirst && context.levelBossHp < kHardBandFirst;
    case pkhard6_1:
      return context.levelBossHp >= kHardBandFirst && context.levelBossHp < kVeryHardBandFirst;
    case pkvhard:
      return context.levelBossHp >= kVeryHardBandFirst;
    case pkblessing:
      return !context.autoBlessingOwned;
    case pkadreward:
      return !context.removeRewardedOwned;
    default:
      return true;
  }
}

// Must list the same ids as the resetReached cases above: one missing here never has its reset
// read and would stay locked.
bool ResetsByTime(PackageIdType id) {
  using enum PackageIdType;
  return id == pkenhance || id == pkmine || id == pkdungeon || id == pkminedes || id == pkMiniFree;
}

int64_t SecondsLeft(std::chrono::system_clock::time_point now, std::chrono::system_clock::time_point moment) {
  // With 1.9 seconds to go the cast gives 1 and the result is 0, which callers take as reached.
  return std::chrono::duration_cast<std::chrono::seconds>(moment - now).count() - 1;
}

std::string ShowTime(int64_t seconds) {
  constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
  const int64_t days = seconds / kDay;
  const int64_t hours = (seconds % kDay) / kHour;
  if (days <= 0) return fmt::format("{:02}h:{:02}m", hours, (seconds % kHour) / kMinute);
  return fmt::format("{}d:{:02}h", days, hours);
}

}  // namespace lf
