#include "app/game.h"

#include "app/scenes.h"
#include "core/popup_confirm.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/splash_scene.h"
#include "core/shell/startup.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/progress/coin_reward_manager.h"
#include "data/progress/quest_progress_data.h"
#include "data/progress/research_data_manager.h"
#include "data/progress/summon_data_manager.h"
#include "data/tables/game_tables.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace lf {
namespace {

template <class Manager>
void AddLoader(const char* name) {
  Startup::Get().AddLoader(name, [] {
    if (Manager* manager = Manager::Instance()) manager->LoadData();
  });
}

// The splash loads the saved state in this order: the profile first, as every later loader reads it, and
// the coins last.
void RegisterLoaders() {
  AddLoader<PlayerData>("PlayerData");
  AddLoader<HeroData>("HeroData");
  AddLoader<QuestProgressData>("QuestProgressData");
  AddLoader<SkillDataManager>("SkillDataManager");
  AddLoader<SummonDataManager>("SummonDataManager");
  AddLoader<ResearchDataManager>("ResearchDataManager");
  AddLoader<GearsDataManager>("GearsDataManager");
  AddLoader<CompanionsDataManager>("CompanionsDataManager");
  AddLoader<CoinRewardManager>("CoinRewardManager");
}

}  // namespace

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  // Read and checked once; a table that breaks a rule stops the start with its file, row and field.
  runtime.Service<GameTables>() = LoadGameTables(DefaultTablesFolder());
  RegisterLoaders();
  Templates& templates = runtime.templates();
  templates.RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");

  SceneManager& scenes = runtime.scenes();
  scenes.Register("SplashScene", BuildSplashScene);
  scenes.Register("LoadingScene", BuildLoadingScene);
  scenes.Register("GamePlayScene", BuildGamePlayScene);
  scenes.Load("SplashScene");
}

}  // namespace lf
