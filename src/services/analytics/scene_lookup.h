#pragma once

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace lf {

// The service component of type T in the loaded scenes: found by a search on first use and kept until it
// is destroyed. The slot lives in the runtime, so a restarted game searches again.
template <class T>
T* FindInLoadedScenes() {
  struct Slot {
    Ref<Component> found;
  };
  Runtime& runtime = Runtime::Current();
  Ref<Component>& slot = runtime.Service<Slot>().found;
  if (Component* live = slot.get(); live && !live->destroying()) return static_cast<T*>(live);
  SceneManager& scenes = runtime.scenes();
  auto search = [](const Scene& scene) -> T* {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
      if (T* found = scene.root(i).GetInChildren<T>(true)) return found;
    return nullptr;
  };
  T* found = search(scenes.kept());
  for (std::size_t i = 0; !found && i < scenes.count(); ++i) found = search(scenes.scene(i));
  if (found) slot = Ref<Component>(static_cast<Component*>(found));
  return found;
}

}  // namespace lf
