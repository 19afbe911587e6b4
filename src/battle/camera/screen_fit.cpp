/*
 * Three components fit the scene to the screen as they begin, and nothing here reacts to a later
 * change of the viewport. The walls use the camera's size as it stands when they are built, so a
 * resize after that does not move them.
 */
#include "battle/camera/screen_fit.h"

#include "battle/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace lf {

namespace {

glm::vec2 ScreenSize() {
  const render::Viewport viewport = render::Graphics::Get().viewport();
  return {static_cast<float>(viewport.size.x), static_cast<float>(viewport.size.y)};
}

}  // namespace

void AutoScale::OnBegin() {
  const glm::vec2 screen = ScreenSize();
  node().SetLocalScale({screen.x / defaultResolution.x, screen.y / defaultResolution.y, 1});
}

void ResizeCameraForVerticalScreen::OnBegin() {
  render::Camera* camera = CameraController::Cam();
  if (!camera) return;
  const glm::vec2 screen = ScreenSize();
  // Orthographic size is half the view's height, so it must grow with the screen's height over
  // width to keep the width: 10.5 on 1080 x 2400 becomes 13.125.
  camera->orthographicSize = camera->orthographicSize / kDesignAspect * (screen.y / screen.x);
}

void ScreenEdgeColliders::OnBegin() {
  const render::Camera* camera = render::Camera::Main();
  if (!camera) return;
  const float h = 2 * camera->orthographicSize;
  const float w = h * camera->aspect();
  const glm::vec3 centre = camera->node().position();
  const auto wall = [this](const char* name, glm::vec2 size, glm::vec2 at) {
    Node& edge = node().AddChild(name);
    edge.SetPosition({at, 0});
    edge.Add<BoxCollider>(size);
  };
  // Centres lie half a thickness beyond the edge, so the inner face meets it: with w = 10 and
  // thickness 1, the right wall spans 5 to 6 from the centre.
  wall("Left", {thickness, h}, {centre.x - w / 2 - thickness / 2, centre.y});
  wall("Right", {thickness, h}, {centre.x + w / 2 + thickness / 2, centre.y});
  wall("Top", {w, thickness}, {centre.x, centre.y + h / 2 + thickness / 2});
}

}  // namespace lf
