#include "app/game.h"

#include "app/scenes.h"
#include "core/audio_manager.h"
#include "core/multi_language_manager.h"
#include "core/popup_confirm.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/splash_scene.h"
#include "core/shell/startup.h"
#include "data/player/player_data.h"
#include "data/startup/data_managers.h"
#include "data/tables/game_tables.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/localization.h"

namespace lf {

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  // Read and checked once; a table that breaks a rule stops the start with its file, row and field.
  runtime.Service<GameTables>() = LoadGameTables(DefaultTablesFolder());
  Templates& templates = runtime.templates();
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");

  // What the splash brings up, in this order: later loaders read what earlier ones loaded.
  Startup& startup = Startup::Get();
  RegisterDataLoaders();
  startup.AddLoader("MultiLanguageManager", [] {
    MultiLanguageManager::Instance()->LoadData(PlayerData::Instance()->GetLanguage());
  });
  startup.AddLoader("AudioManager", [] {
    const PlayerData& profile = *PlayerData::Instance();
    AudioManager::Instance()->LoadData(profile.IsSoundOn(SoundType::BGM), profile.IsSoundOn(SoundType::SFX));
  });
  RegisterCoinLoader();
  startup.localizationLoaded = [] { return ui::Localization::Get().loaded(); };

  SceneManager& scenes = runtime.scenes();
  scenes.Register("SplashScene", BuildSplashScene);
  scenes.Register("LoadingScene", BuildLoadingScene);
  scenes.Register("GamePlayScene", BuildGamePlayScene);
  scenes.Load("SplashScene");
}

}  // namespace lf
