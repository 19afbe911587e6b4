#include "app/scenes.h"

#include "core/audio_manager.h"
#include "core/kit/kit.h"
#include "core/multi_language_manager.h"
#include "core/popup_manager.h"
#include "core/shell/keep_across_scenes.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/scene_controller.h"
#include "core/shell/splash_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "quests/tutorial/tut_data_manager.h"
#include "quests/tutorial/tut_focus.h"

namespace lf {
namespace {

// The popup layer of a scene: a canvas over the scene's interface with the safe area popups open in.
void AddPopupLayer(Scene& scene) {
  Node& layer = scene.AddRoot("PopupCanvas");
  layer.Add<ui::RectTransform>();
  auto& canvas = layer.Add<ui::Canvas>();
  canvas.sortingOrder = 100;
  Node& arena = layer.AddChild("safeArena");
  arena.Add<ui::RectTransform>().Stretch();
  auto& popups = layer.AddChild("PopupManager").Add<PopupManager>();
  popups.canvas = canvas;
  popups.safeArena = arena;
}

// The tutorial's spotlight over everything else, popups included (a spotlight may point into one), and
// the manager that shows it with the tutorial flags.
void AddTutorialLayer(Scene& scene) {
  Node& layer = scene.AddRoot("TutorialCanvas");
  layer.Add<ui::RectTransform>();
  layer.Add<ui::Canvas>().sortingOrder = 150;
  Node& overlay = layer.AddChild("TutFocus");
  auto& focus = overlay.Add<TutFocus>();
  focus.Build(overlay);
  overlay.SetActive(false);
  auto& tutorials = layer.AddChild("TutDataManager").Add<TutDataManager>();
  tutorials.tutFocus = focus;
  tutorials.LoadData();
}

}  // namespace

void BuildSplashScene(Scene& scene) {
  // The managers that live for the whole run wake first, on a node kept across scene changes.
  Node& managers = scene.AddRoot("Managers");
  managers.Add<KeepAcrossScenes>();
  managers.AddChild("SceneController").Add<SceneController>();
  managers.AddChild("MultiLanguageManager").Add<MultiLanguageManager>();
  managers.AddChild("AudioManager").Add<AudioManager>();

  Node& root = scene.AddRoot("SplashScene");
  root.Add<SplashScene>().Build(root);
}

void BuildLoadingScene(Scene& scene) {
  Node& root = scene.AddRoot("LoadingSceneController");
  root.Add<LoadingSceneController>().Build(root);
}

void BuildGamePlayScene(Scene& scene) {
  // The battlefield's scenery, back to front, over the upper part of the screen.
  Node& field = scene.AddRoot("Field");
  field.Add<ui::RectTransform>();
  field.Add<ui::Canvas>().sortingOrder = -10;
  struct Layer {
    const char* picture;
    float top;  // canvas units from the top of the screen
  };
  for (const Layer& layer :
       {Layer{"scenery/sky", 0}, Layer{"scenery/clouds", 330}, Layer{"scenery/hills-far", 410},
        Layer{"scenery/hills-near", 490}, Layer{"scenery/trees", 254}, Layer{"scenery/ground", 676},
        Layer{"scenery/lanterns", 396}, Layer{"scenery/foreground", 936}}) {
    ui::Image& image = kit::Picture(field, layer.picture, layer.picture, {1080, 100});
    image.SetNativeSize();
    image.preserveAspect = false;
    auto* rect = image.node().Get<ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {0, -layer.top};
  }
  AddPopupLayer(scene);
  AddTutorialLayer(scene);
}

}  // namespace lf
