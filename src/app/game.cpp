#include "app/game.h"

#include "app/scenes.h"
#include "battle/templates/battle_templates.h"
#include "core/popup_confirm.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/splash_scene.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace lf {

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  Templates& templates = runtime.templates();
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");
  RegisterBattleTemplates(templates);

  SceneManager& scenes = runtime.scenes();
  scenes.Register("SplashScene", BuildSplashScene);
  scenes.Register("LoadingScene", BuildLoadingScene);
  scenes.Register("GamePlayScene", BuildGamePlayScene);
  scenes.Load("SplashScene");
}

}  // namespace lf
