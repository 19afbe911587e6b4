/*
 * Two coroutines do the work, Switch for a named scene and Reload for the active one. The public
 * calls set loading_ before starting one, and the coroutine clears it on its last line, so a
 * single change at a time uses the overlay. The old scene is unloaded before the next one loads.
 */
#include "core/shell/scene_controller.h"

#include "core/popup_manager.h"
#include "core/shell/loading_scene_controller.h"
#include "engine/scene/scene.h"

namespace lf {

void SceneController::LoadScene(std::string_view name) {
  if (loading_) return;
  loading_ = true;
  // The coroutine gets its own string, because the caller's view may be gone by the time it
  // resumes.
  StartTask(Switch(std::string(name)));
}

void SceneController::ReloadScene() {
  if (loading_) return;
  loading_ = true;
  StartTask(Reload());
}

Task SceneController::Switch(std::string name) {
  SceneManager& scenes = Runtime::Current().scenes();
  // Copied here because it is used after later waits; an empty string means no scene was active,
  // and the unload is skipped.
  const std::string leaving = scenes.active() ? scenes.active()->name() : std::string();
  co_await WaitDone(scenes.LoadAsync(LoadingScene, LoadMode::Additive));
  if (LoadingSceneController* overlay = LoadingSceneController::Instance()) co_await overlay->FadeIn();
  OnUnloadScene.Emit();
  if (PopupManager* popups = PopupManager::Instance()) popups->DisableAllPopup();
  if (!leaving.empty()) co_await WaitDone(scenes.UnloadAsync(leaving));
  co_await WaitDone(scenes.LoadAsync(name, LoadMode::Additive));
  if (LoadingSceneController* overlay = LoadingSceneController::Instance()) co_await overlay->FadeOut();
  if (Scene* next = scenes.Find(name)) scenes.SetActive(*next);
  scenes.UnloadAsync(LoadingScene);
  loading_ = false;
}

Task SceneController::Reload() {
  SceneManager& scenes = Runtime::Current().scenes();
  const std::string name = scenes.active() ? scenes.active()->name() : std::string();
  co_await WaitDone(scenes.LoadAsync(LoadingScene, LoadMode::Additive));
  if (LoadingSceneController* overlay = LoadingSceneController::Instance()) co_await overlay->FadeIn();
  if (PopupManager* popups = PopupManager::Instance()) popups->DisableAllPopup();
  if (!name.empty()) co_await WaitDone(scenes.UnloadAsync(name));
  auto load = scenes.LoadAsync(name, LoadMode::Additive);
  // Activation is held back so that the overlay fades out first: the wait ends at progress 0.8,
  // the fade runs, and then the scene may activate.
  load->allowActivation = false;
  co_await WaitUntil{[load] { return load->progress() >= 0.8f; }};
  if (LoadingSceneController* overlay = LoadingSceneController::Instance()) co_await overlay->FadeOut();
  load->allowActivation = true;
  co_await WaitDone(load);
  if (Scene* again = scenes.Find(name)) scenes.SetActive(*again);
  co_await NextFrame{};
  scenes.UnloadAsync(LoadingScene);
  loading_ = false;
}

}  // namespace lf
