#include "app/game.h"

#include "app/scenes.h"
#include "core/popup_confirm.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/splash_scene.h"
#include "data/startup/data_managers.h"
#include "data/tables/game_tables.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace lf {

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  // Read and checked once; a table that breaks a rule stops the start with its file, row and field.
  runtime.Service<GameTables>() = LoadGameTables(DefaultTablesFolder());
  RegisterDataLoaders();
  Templates& templates = runtime.templates();
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");

  SceneManager& scenes = runtime.scenes();
  scenes.Register("SplashScene", BuildSplashScene);
  scenes.Register("LoadingScene", BuildLoadingScene);
  scenes.Register("GamePlayScene", BuildGamePlayScene);
  scenes.Load("SplashScene");
}

}  // namespace lf
