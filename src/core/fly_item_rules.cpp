/*
 * Splits a claimed reward among flying icons and gives each icon's position as it scatters. Both
 * splits compute the last share by subtraction, so rounding never loses part of a whole-number
 * claim. ScatterPoint keeps no state: the same inputs give the same point.
 */
#include "core/fly_item_rules.h"

#include <cmath>

namespace lf {
namespace {
constexpr std::int32_t kSmallShare = 3;
constexpr std::int32_t kFiveIconsFrom = 18;
}  // namespace

std::vector<std::int32_t> WholeClaimSplit::Shares() const {
  // Needs `icons` of at least 1, since a count of 0 would turn the size into a huge unsigned
  // number.
  std::vector<std::int32_t> shares(static_cast<std::size_t>(icons - 1), share);
  shares.push_back(last);
  return shares;
}

WholeClaimSplit SplitWholeClaim(std::int32_t amount) {
  if (amount <= kSmallShare) return {1, 0, amount};
  if (amount < kFiveIconsFrom) {
    const int icons = amount / kSmallShare;
    // For 17 this gives 5 icons: four of 3 and a last one of 5.
    return {icons, kSmallShare, amount - kSmallShare * (icons - 1)};
  }
  // For 23 the share is 4 and the last icon carries 23 - 16 = 7.
  const std::int32_t share = amount / kMaxFlyIcons;
  return {kMaxFlyIcons, share, amount - (kMaxFlyIcons - 1) * share};
}

LargeClaimSplit SplitLargeClaim(const LargeNumber& amount, int icons) {
  icons = FlyIconCount(icons);
  const LargeNumber share = amount / static_cast<float>(icons);
  return {icons, share, amount - (icons - 1) * share};
}

}  // namespace lf

namespace lf {
namespace {
constexpr float kOutShare = 0.75f;  // of the scatter, the arc out; the rest is the bounce
constexpr float kArcHeightShare = 0.35f;
constexpr float kBounceHeightShare = 0.12f;
constexpr float kPi = 3.14159265f;
}  // namespace

glm::vec3 ScatterPoint(const glm::vec3& from, const glm::vec3& to, float progress) {
  const float u = glm::clamp(progress, 0.0f, 1.0f);
  // Depth is left out, so only the distance in x and y scales the heights.
  const float distance = glm::length(glm::vec2(to - from));
  if (u < kOutShare) {
    const float s = u / kOutShare;
    const float eased = 1 - (1 - s) * (1 - s);
    glm::vec3 point = glm::mix(from, to, eased);
    // 4s(1 - s) peaks at 1 when s is 0.5 and is 0 at both ends, so the arc joins the bounce
    // exactly at `to`.
    point.y += distance * kArcHeightShare * 4 * s * (1 - s);
    return point;
  }
  const float s = (u - kOutShare) / (1 - kOutShare);
  glm::vec3 point = to;
  point.y += distance * kBounceHeightShare * std::sin(kPi * s);
  return point;
}

}  // namespace lf
