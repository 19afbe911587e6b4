#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "core/numbers/large_number.h"

namespace lf {

// How a claimed reward is split among the icons that fly it to its counter. Shares are in arrival order:
// every icon but the last to land carries `share`, the last carries `last`.
struct WholeClaimSplit {
  int icons = 1;
  std::int32_t share = 0;
  std::int32_t last = 0;
  // The share of each arrival, first to last.
  std::vector<std::int32_t> Shares() const;
};

// The largest number of icons a whole-number claim flies.
inline constexpr int kMaxFlyIcons = 5;

// Up to 3: one icon of it all; up to 17: icons of 3, the last with the rest; from 18: five icons of a
// fifth, the last with the rest. Zero and negative amounts fly one icon of themselves.
WholeClaimSplit SplitWholeClaim(std::int32_t amount);

struct LargeClaimSplit {
  int icons = 1;
  LargeNumber share;
  LargeNumber last;
};
// `icons` equal shares of the amount, the last taking what rounding left. A count of 0 or less flies one
// icon: a claimed reward is never dropped for want of an icon.
LargeClaimSplit SplitLargeClaim(const LargeNumber& amount, int icons);

// The icon count of a claim that asks for `requested` icons: at least one.
inline int FlyIconCount(int requested) { return requested < 1 ? 1 : requested; }

}  // namespace lf

namespace lf {

// Where a scattering icon stands at `progress` (0 to 1) of its scatter from `from` to `to`: it arcs out
// over most of the way, lands, and bounces once. The arc and the bounce scale with the distance.
glm::vec3 ScatterPoint(const glm::vec3& from, const glm::vec3& to, float progress);

}  // namespace lf
