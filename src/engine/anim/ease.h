#pragma once

#include <optional>
#include <string_view>

namespace lf {

// The shape of the way to a key of a clip. Progress runs from 0 to 1 over the time between two keys.
enum class Ease : unsigned char {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress for a linear progress in [0, 1].
float Apply(Ease ease, float progress);

// The ease of that name as rigs write it ("OutQuad"), or nothing.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace lf
