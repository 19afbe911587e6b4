/*
 * Bends linear progress into eased progress and finds eases by name. Only the "in" curves and the
 * bounce are written out; Apply mirrors them for the other directions. Apply and EaseNamed both
 * compute with enum values, so they depend on each family standing as In, Out, InOut in the order
 * of kFamilies.
 */
#include "engine/anim/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace lf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

float OutBounceOf(float t) {
  constexpr float kSpring = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1 / kSpan) return kSpring * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kSpring * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kSpring * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kSpring * t * t + 0.984375f;
}

// The "in" curve of each family; "out" and "in-out" follow from it by symmetry.
float InOf(Ease family, float t) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InExpo:
      // The power alone would give about 0.001 at 0, so the start is set to 0 exactly.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::InCirc:
      // Rounding can carry t just past 1, and the square root of a negative number would be NaN.
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::InBack:
      return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::InBounce:
      return 1 - OutBounceOf(1 - t);
    default:
      return t;
  }
}

}  // namespace

float Apply(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return t >= 1 ? 1 : 0;
  // OutQuad is 6 and InSine is 2, so the offset is 4 % 3 = 1 and the family is 5, InQuad.
  const int offset = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - offset);
  if (offset == 0) return InOf(family, t);
  if (offset == 1) return 1 - InOf(family, 1 - t);
  // Back overshoots harder in its in-out form, as the usual curve does.
  if (family == Ease::InBack) {
    constexpr float s = kBackOvershootInOut;
    const float u = 2 * t;
    if (u < 1) return u * u * ((s + 1) * u - s) / 2;
    const float v = u - 2;
    return (v * v * ((s + 1) * v + s) + 2) / 2;
  }
  // Each half is the "in" curve at half size, the second turned about the middle: InOutQuad gives
  // 0.125 at 0.25 and 0.875 at 0.75.
  return t < 0.5f ? InOf(family, 2 * t) / 2 : 1 - InOf(family, 2 - 2 * t) / 2;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Ease>, 2> kPlain{{
      {"Linear", Ease::Linear},
      {"Step", Ease::Step},
  }};
  static constexpr std::array<std::string_view, 9> kFamilies{"Sine", "Quad", "Cubic",   "Quart", "Expo",
                                                             "Circ", "Back", "Elastic", "Bounce"};
  for (const auto& [plain, ease] : kPlain) {
    if (name == plain) return ease;
  }
  int direction = 0;
  // "InOut" is tested before "In", which would also match and leave "OutQuad", a name no family
  // has.
  if (name.starts_with("InOut")) {
    direction = 2;
    name.remove_prefix(5);
  } else if (name.starts_with("In")) {
    name.remove_prefix(2);
  } else if (name.starts_with("Out")) {
    direction = 1;
    name.remove_prefix(3);
  } else {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    if (name == kFamilies[i]) {
      return static_cast<Ease>(static_cast<int>(Ease::InSine) + 3 * static_cast<int>(i) + direction);
    }
  }
  return std::nullopt;
}

}  // namespace lf
