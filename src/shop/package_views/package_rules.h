#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "data/tables/reward_tables.h"

namespace lf {

// What decides whether a package of the package tab is offered, read when its view is set up and after
// each grant of it.
struct PackageContext {
  int32_t levelBossHp = 0;
  bool removeInterstitialsOwned = false;  // the plain entry "OnBuyPackRemoveAds" is 1
  bool removeRewardedOwned = false;       // the plain entry "PopupRemoveVideoAd" is 1
  bool autoBlessingOwned = false;
  bool resetReached = false;  // the package's own next reset moment has come
};

// The campaign bands of the three level packages, in campaign levels (counted from 0).
inline constexpr int32_t kNormalBandFirst = 50;
inline constexpr int32_t kHardBandFirst = 150;
inline constexpr int32_t kVeryHardBandFirst = 200;

// Whether the package tab offers `id`; gem offers and ids without a rule always are.
bool IsPackageOffered(PackageIdType id, const PackageContext& context);
// Whether a package locks itself for some days after it is taken.
bool ResetsByTime(PackageIdType id);

// Whole seconds from `now` to `moment`, less the one second a countdown never shows; negative once the
// moment has passed.
int64_t SecondsLeft(std::chrono::system_clock::time_point now, std::chrono::system_clock::time_point moment);
// A countdown as timed offers show it: "05h:07m" under a day, "1d:01h" from a day on.
std::string ShowTime(int64_t seconds);

}  // namespace lf
