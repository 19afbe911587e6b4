#pragma once

#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "engine/scene/signal.h"
#include "engine/time/routine.h"

namespace lf {

// Changes scenes behind the loading overlay: loads "LoadingScene" on top, fades it in, tells whoever
// listens that the old scene goes, closes every popup, swaps the scenes, fades out and activates the new one.
// A request while a change runs is dropped. Lives on a kept node, so its routine outlives the old scene.
class SceneController : public MonoSingleton<SceneController> {
 public:
  static constexpr std::string_view LoadingScene = "LoadingScene";

  void LoadScene(std::string_view name);
  void ReloadScene();
  bool LoadDone() const { return !loading_; }

  // Runs during a change, after the overlay is opaque and before popups close.
  Signal<> OnUnloadScene;

 private:
  Task Switch(std::string name);
  Task Reload();
  bool loading_ = false;
};

}  // namespace lf
