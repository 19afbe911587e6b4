#pragma once

#include "core/popup_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace lf::testing {

// A screen canvas with the popup layer and its manager, as the gameplay scene has them.
inline PopupManager& MakePopupLayer(Scene& scene) {
  Node& canvas = scene.AddRoot("Canvas");
  canvas.Add<ui::RectTransform>();
  auto& layer = canvas.Add<ui::Canvas>();
  Node& arena = canvas.AddChild("safeArena");
  arena.Add<ui::RectTransform>().Stretch();
  auto& manager = canvas.AddChild("PopupManager").Add<PopupManager>();
  manager.canvas = layer;
  manager.safeArena = arena;
  return manager;
}

}  // namespace lf::testing
