#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/node.h"

namespace lf {

// A node's place in the plane of the physics: its world x and y, and its turn about z in radians.
inline glm::vec2 PlanarPosition(const Node& node) {
  const glm::vec3 position = node.position();
  return {position.x, position.y};
}

inline float PlanarAngle(const Node& node) { return glm::roll(node.rotation()); }

}  // namespace lf
