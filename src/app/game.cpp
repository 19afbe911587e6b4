#include "app/game.h"

#include "app/scenes.h"
#include "core/audio_manager.h"
#include "core/multi_language_manager.h"
#include "core/popup_confirm.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/splash_scene.h"
#include "core/shell/startup.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/localization.h"

namespace lf {

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  Templates& templates = runtime.templates();
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");

  // What the splash brings up, in this order: later loaders read what earlier ones loaded.
  Startup& startup = Startup::Get();
  startup.AddLoader("MultiLanguageManager", [] { MultiLanguageManager::Instance()->LoadData(); });
  startup.AddLoader("AudioManager", [] { AudioManager::Instance()->LoadData(); });
  startup.localizationLoaded = [] { return ui::Localization::Get().loaded(); };

  SceneManager& scenes = runtime.scenes();
  scenes.Register("SplashScene", BuildSplashScene);
  scenes.Register("LoadingScene", BuildLoadingScene);
  scenes.Register("GamePlayScene", BuildGamePlayScene);
  scenes.Load("SplashScene");
}

}  // namespace lf
