/*
 * Sets up the saved-state managers in two separate steps: one places each on its own child node
 * and hands it the addresses of its tables, the other queues their LoadData calls with the
 * start-up sequence. Both must be done before that sequence runs, because a loader looks its
 * manager up only then and the manager reads its tables while loading.
 */
#include "data/startup/data_managers.h"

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
#include "engine/scene/node.h"

namespace lf {
namespace {

// The lambda captures nothing and asks for the instance when it runs, so registering may come
// before placing. A manager that does not exist by then is skipped without a message.
template <class Manager>
void AddLoader(const char* name) {
  Startup::Get().AddLoader(name, [] {
    if (Manager* manager = Manager::Instance()) manager->LoadData();
  });
}

}  // namespace

void AddDataManagers(Node& managers, const GameTables& tables) {
  auto& profile = managers.AddChild("PlayerData").Add<PlayerData>();
  profile.masteryData = &tables.mastery;
  profile.relicDataSo = &tables.relics;
  auto& roster = managers.AddChild("HeroData").Add<HeroData>();
  roster.characters = &tables.heroes;
  roster.upgradesStatData = &tables.statUpgrades;
  roster.dataUpdateHeroSo = &tables.heroUpgrades;
  managers.AddChild("QuestProgressData").Add<QuestProgressData>();
  managers.AddChild("SkillDataManager").Add<SkillDataManager>().skillDataSo = &tables.skills;
  managers.AddChild("SummonDataManager").Add<SummonDataManager>().summonDataSo = &tables.summonRates;
  managers.AddChild("ResearchDataManager").Add<ResearchDataManager>().itemResearchDataSo = &tables.research;
  auto& gears = managers.AddChild("GearsDataManager").Add<GearsDataManager>();
  gears.weaponsDataSo = &tables.weapons;
  gears.armorsDataSo = &tables.armors;
  gears.mergeCosts = &tables.gearMergeCosts;
  managers.AddChild("CompanionsDataManager").Add<CompanionsDataManager>().companionsDataSO =
      &tables.companions;
  managers.AddChild("CoinRewardManager").Add<CoinRewardManager>().coinDataSo = &tables.coins;
}

void RegisterDataLoaders() {
  AddLoader<PlayerData>("PlayerData");
  AddLoader<HeroData>("HeroData");
  AddLoader<QuestProgressData>("QuestProgressData");
  AddLoader<SkillDataManager>("SkillDataManager");
  AddLoader<SummonDataManager>("SummonDataManager");
  // Needs the profile loaded already: a level that ended while the game was shut is completed
  // during this load, and its bonus goes to PlayerData.
  AddLoader<ResearchDataManager>("ResearchDataManager");
  AddLoader<GearsDataManager>("GearsDataManager");
  AddLoader<CompanionsDataManager>("CompanionsDataManager");
}

// Separate from RegisterDataLoaders so that other loaders can be registered between the two.
void RegisterCoinLoader() { AddLoader<CoinRewardManager>("CoinRewardManager"); }

}  // namespace lf
