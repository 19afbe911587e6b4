/*
 * Builds the scene that fly-item tests run in: one canvas root with the counter and the manager as
 * its children. MakeFlyStage hands back plain pointers for the canvas and the manager, so the
 * returned stage does not keep either of them alive.
 */
#pragma once

#include "core/fly_item_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace lf::testing {

// A screen canvas with a counter at the top and the fly manager with its interface icon template.
struct FlyStage {
  Node* canvas = nullptr;
  Ref<Node> counter;
  Ref<ui::Label> label;
  FlyItemManager* manager = nullptr;
};

inline FlyStage MakeFlyStage(Runtime& runtime, Scene& scene) {
  const Template& icon = runtime.templates().Register("UI/ItemIconUI", [](Node& root) {
    root.Add<ui::RectTransform>().sizeDelta = {88, 88};
    root.Add<ui::Image>();
    root.Add<ItemIconUI>();
  });
  FlyStage stage;
  stage.canvas = &scene.AddRoot("Canvas");
  stage.canvas->Add<ui::RectTransform>();
  stage.canvas->Add<ui::Canvas>();
  Node& counter = stage.canvas->AddChild("counter");
  counter.Add<ui::RectTransform>().Place({0.5f, 1}, {0, -100}, {280, 64});
  stage.counter = counter;
  stage.label = counter.Add<ui::Label>();
  stage.manager = &stage.canvas->AddChild("FlyItemManager").Add<FlyItemManager>();
  // The manager receives the address of the registered template, which is why icon is a reference
  // to Register's result and not a copy.
  stage.manager->itemIconUI = &icon;
  return stage;
}

}  // namespace lf::testing
