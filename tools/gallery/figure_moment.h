#pragma once

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"

namespace lf::gallery {

// A clip shown at one moment, in one skin; no clip is the rig's setup pose.
struct Moment {
  const Clip* clip = nullptr;
  float time = 0;  // seconds into the clip
  std::string_view skin;
};

// A box in rig space (SVG units, y down).
struct Bounds {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  void Add(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    if (other.empty()) return;
    Add(other.min);
    Add(other.max);
  }
};

// Puts the state at the moment: its skin, then its clip stepped to the time.
void Pose(AnimationState& state, const Moment& moment);
// What the whole figure covers at the moment: the corners of every visible part's picture, posed.
Bounds BoundsAt(const std::shared_ptr<const Rig>& rig, const Moment& moment);

}  // namespace lf::gallery
