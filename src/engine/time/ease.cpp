/*
 * Computes eased progress from linear progress with one closed formula per curve, and translates
 * curves to and from their names. The bounce and elastic families are each built from a single
 * helper by mirroring and halving it. Nothing here keeps state, so a result depends only on the
 * arguments.
 */
#include "engine/time/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// The order must match the Ease enumerators: EaseName indexes this table by enum value and
// EaseFromName casts the index back. A curve added in only one place, or in a different position,
// would shift the names.
constexpr std::array<std::string_view, 29> kNames = {
    "Linear",     "Step",         "InSine",   "OutSine",   "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic",  "OutCubic",  "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InExpo",   "OutExpo",   "InOutExpo",  "InCirc",
    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",   "InOutBack",  "InElastic",
    "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};

// Four parabolas of equal steepness that meet at the value 1, where the bounce lands. The offsets
// 0.75, 0.9375 and 0.984375 are the low points between landings; since n equals d * d, the first
// arc reaches exactly 1 at t = 1 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    const float u = t - 1.5f / d;
    return n * u * u + 0.75f;
  }
  if (t < 2.5f / d) {
    const float u = t - 2.25f / d;
    return n * u * u + 0.9375f;
  }
  const float u = t - 2.625f / d;
  return n * u * u + 0.984375f;
}

float InElastic(float t) {
  // The ends are fixed because the formula alone would give about -0.0005 at t = 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // A quarter-period shift puts the sine at its extreme when t is 1, so the wave ends on exactly
  // 1.
  const float s = kElasticPeriod / 4;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * (2 * kPi) / kElasticPeriod);
}

}  // namespace

// Progress is expected in 0..1 and is not clamped: Linear passes other values through, and InCirc
// gives NaN above 1.
float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return t < 1.0f ? 0.0f : 1.0f;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Both halves give 0.5 at the middle, so the curve has no jump; t = 0.75 gives 1 - 0.25 / 2
      // = 0.875.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo:
      // The power is still about 0.001 at t = 0, so the start is set to 0 explicitly.
      return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack:
      // Negative until t is about 0.63, which makes the pull-back; t = 0.5 gives about -0.088.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InOutBack: {
      // Each half is scaled down by two, so a larger overshoot keeps the dip visible: about -0.1
      // at t = 0.25.
      const float s = kBackOvershoot * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
    }
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      // An Out curve is its In curve turned around both axes, 1 - f(1 - t). The InOut forms play
      // each half at double speed and half height.
      return 1 - InElastic(1 - t);
    case Ease::InOutElastic:
      return t < 0.5f ? InElastic(2 * t) / 2 : 1 - InElastic(2 - 2 * t) / 2;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

std::string_view EaseName(Ease ease) { return kNames[static_cast<std::size_t>(ease)]; }

// The match is exact, including letter case; an unknown name gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace lf
