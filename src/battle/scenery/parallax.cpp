/*
 * Shifts scenery layers against the camera each frame and finds the height of the background's
 * middle.
 */
#include "battle/scenery/parallax.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace lf {

void Parallax::OnBegin() {
  startPos_ = node().position().x;
  if (!cam)
    if (render::Camera* main = render::Camera::Main()) cam = &main->node();
}

void Parallax::Update() {
  if (!cam) return;
  const float camX = cam->position().x;
  const Node* parent = node().parent();
  const float parentX = parent ? parent->position().x : 0.0f;
  const float x = startPos_ + parallaxEffect * (parentX - camX);
  const glm::vec3 at = node().position();
  node().SetPosition({x, at.y, at.z});
  // The position is already set, so the jump shows next frame, one width at a time: 11.8125 units
  // by default.
  if (x - camX > length) {
    startPos_ -= length;
  } else if (camX - x > length) {
    startPos_ += length;
  }
}

float BackgroundManager::MiddleY() const {
  // Falls back to this node's own height when either child level is missing.
  if (node().childCount() == 0 || node().child(0).childCount() == 0) return node().position().y;
  return node().child(0).child(0).position().y;
}

}  // namespace lf
