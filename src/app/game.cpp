/*
 * Puts the game together at start. StartGame loads the tables into the runtime, registers the
 * templates, queues loaders on the shared Startup object, registers the scenes and then loads the
 * splash. Much of what it registers runs later: a scene's builder when that scene is loaded, the
 * loaders from the splash in the order they were added. AddServices belongs to the splash's
 * builder; it hangs the outside services on the Managers node and points Startup's hooks at them.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "battle/dungeons/dungeon_setup.h"
#include "battle/explore/explore_setup.h"
#include "battle/modes/battle_scene.h"
#include "battle/relics/effects/battle_skills.h"
#include "battle/templates/battle_templates.h"
#include "core/audio_manager.h"
#include "core/common_dialogs.h"
#include "core/fly_item_manager.h"
#include "core/message_change_total_stats_popup.h"
#include "core/message_popup.h"
#include "core/multi_language_manager.h"
#include "core/popup_confirm.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/popup_preview_item.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/popup_language.h"
#include "core/shell/popup_policy.h"
#include "core/shell/popup_rating.h"
#include "core/shell/popup_setting.h"
#include "core/shell/splash_scene.h"
#include "core/shell/startup.h"
#include "core/wallet/popup_confirm_purchase.h"
#include "data/player/player_data.h"
#include "data/startup/data_managers.h"
#include "data/tables/game_tables.h"
#include "engine/platform/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/store/device.h"
#include "engine/ui/localization.h"
#include "mine/scene/mine_scene.h"
#include "mine/state/mine_data_manager.h"
#include "progression/heroes/hero_templates.h"
#include "progression/item_screens/item_screens.h"
#include "progression/mastery/mastery_screens.h"
#include "progression/relics/relic_screens.h"
#include "progression/research/research_screens.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "progression/traits/trait_screens.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "quests/daily/daily_setup.h"
#include "quests/guidance/guidance_setup.h"
#include "quests/tutorial/popup_tut.h"
#include "services/ads/ads_manager.h"
#include "services/ads/local_ad_network.h"
#include "services/ads/popup_confirm_ad.h"
#include "services/analytics/analytics_manager.h"
#include "services/dev/cheat_hack_ui.h"
#include "services/review/review_manager.h"
#include "shop/blessings/blessing_data_manager.h"
#include "shop/blessings/blessing_setup.h"
#include "shop/calendar/calendar_setup.h"
#include "shop/chest_ads/chest_ads_setup.h"
#include "shop/gems/gems_setup.h"
#include "shop/guild/guild_setup.h"
#include "shop/package_views/package_setup.h"
#include "shop/power_surge/power_surge_setup.h"
#include "shop/rewards/reward_popup_shop.h"
#include "shop/sheet_shop/shop_setup.h"
#include "shop/spin/popup_spin.h"
#include "shop/summon/popup_rate_shop.h"
#include "shop/summon/summon_reward_popup.h"
#include "shop/summon/summon_roll.h"
#include "shop/welcome_back/welcome_back_setup.h"

namespace lf {
namespace {

// The outside services, each with the game's own provider, beside the other managers that live for the
// whole run. The splash brings them up through the start-up hooks.
void AddServices(Node& managers, const std::filesystem::path& dataFolder) {
  // Both providers are given the folder StartGame settled on, so a run started with its own data
  // folder hands them that one instead of the default.
  auto& analytics = managers.AddChild("AnalyticsManager").Add<AnalyticsManager>();
  analytics.service = std::make_shared<AnalyticsLogFile>(dataFolder);
  analytics.remoteService = std::make_shared<RemoteConfigFile>(dataFolder);
  Node& adsNode = managers.AddChild("AdsManager");
  auto& network = adsNode.Add<LocalAdNetwork>();
  auto& ads = adsNode.Add<AdsManager>();
  ads.network = network;
  // The popup manager belongs to a scene while this node outlives scenes, so it is looked up at
  // the moment of the call; where there is none, nothing opens.
  ads.onNoAd = [] {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupNoAd>();
  };
  // Views a local day; placements without a row have no quota.
  ads.adsCount = {
      {AdLocation::SummonGear, 5},   {AdLocation::SummonSkill, 5},  {AdLocation::SummonCompanion, 5},
      {AdLocation::DungeonGem, 2},   {AdLocation::DungeonGold, 2},  {AdLocation::DungeonRelic, 2},
      {AdLocation::DungeonTrait, 2}, {AdLocation::LuckySpin, 3},    {AdLocation::EnhanceHero, 5},
      {AdLocation::FindRelic, 1},    {AdLocation::EnhanceRelic, 5}, {AdLocation::SkipResearch, 3},
      {AdLocation::ChangeTrait, 3}};
  managers.AddChild("ReviewManager").Add<ReviewManager>();

  // Startup is shared and the hooks capture nothing: they find the managers when called. They use
  // the instance without a null check, so the managers must exist by then.
  Startup& startup = Startup::Get();
  startup.initAnalytics = [] { return AnalyticsManager::instance()->OnInit(); };
  startup.initAds = [] { return AdsManager::Instance()->OnInit(); };
  startup.adsReady = [] { return AdsManager::Instance()->isInitSdk(); };
  startup.rewardedVideoReady = [] { return AdsManager::Instance()->IsVideoReady(); };
}

}  // namespace

void StartGame(Application& app) {
  Runtime& runtime = app.runtime();
  // Read and checked once; a table that breaks a rule stops the start with its file, row and field.
  runtime.Service<GameTables>() = LoadGameTables(DefaultTablesFolder());
  Templates& templates = runtime.templates();
  RegisterCommonDialogs(templates);
  templates.RegisterComponent<PopupConfirmPurchase>("UI/Popups/PopupConfirmPurchase");
  templates.RegisterComponent<PopupConfirmAd>("UI/Popups/PopupConfirmAd");
  // The popup layer of the scenes fetches this template by the same path for its flying rewards,
  // so the two paths must match.
  templates.RegisterComponent<ItemIconUI>("UI/ItemIconUI");
  templates.RegisterComponent<PopupTut>("UI/Popups/PopupTut");
  templates.RegisterComponent<PopupUnlockFeature>("UI/Popups/PopupUnlockFeature");
  templates.RegisterComponent<PopupSetting>("UI/Popups/PopupSetting");
  templates.RegisterComponent<PopupLanguage>("UI/Popups/PopupLanguage");
  templates.RegisterComponent<PopupPolicy>("UI/Popups/PopupPolicy");
  templates.RegisterComponent<PopupRating>("UI/Popups/PopupRating");
  templates.RegisterComponent<PopupThanks>("UI/Popups/PopupThanks");
  templates.RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
  templates.RegisterComponent<SummonRewardPopup>("UI/Popups/SummonRewardPopup");
  templates.RegisterComponent<PopupRateShop>("UI/Popups/PopupRateShop");
  RegisterShopTemplates(templates);
  RegisterPackageTemplates(templates);
  RegisterGemTemplates(templates);
  // A reference to the object in the runtime, not a copy. Builders and managers keep addresses
  // inside it, so the tables must not be replaced or moved while the game runs.
  const GameTables& tables = runtime.Service<GameTables>();
  RegisterGuildTemplates(templates, tables);
  RegisterItemScreens(templates, tables);
  RegisterRelicScreens(templates, tables);
  RegisterResearchScreens(templates, tables);
  RegisterMasteryScreens(templates, tables);
  RegisterTraitScreens(templates, tables);
  // The spin popup has its own builder because it needs a table, which is set before Build runs.
  // The builder may run long after StartGame has returned; it still reaches the runtime's tables,
  // since the capture refers to them and not to a local object.
  templates.Register("UI/Popups/PopupSpin", [&tables](Node& root) {
    auto& spin = root.Add<PopupSpin>();
    spin.rewardSpinDataSo = &tables.spin;
    spin.Build(root);
  });

  // What the splash brings up, in this order: later loaders read what earlier ones loaded.
  Startup& startup = Startup::Get();
  RegisterDataLoaders();
  RegisterTutorialLoader();
  // Chests the profile grants roll their summons through the summon shop's roll.
  startup.AddLoader("ChestSummons", [] { InstallChestSummons(); });
  // The body runs with the splash, as the manager it asks for is created by BuildSplashScene. It
  // takes the language from the profile, so it must stay behind the loading of PlayerData.
  startup.AddLoader("MultiLanguageManager", [] {
    MultiLanguageManager::Instance()->LoadData(PlayerData::Instance()->GetLanguage());
  });
  // Reads the profile too, so the same order holds. The switches for music and for effects go in
  // separately.
  startup.AddLoader("AudioManager", [] {
    const PlayerData& profile = *PlayerData::Instance();
    AudioManager::Instance()->LoadData(profile.IsSoundOn(SoundType::BGM), profile.IsSoundOn(SoundType::SFX));
  });
  startup.AddLoader("DailyQuestDataManager", [] { DailyQuestDataManager::Instance()->LoadData(); });
  startup.AddLoader("BlessingDataManager", [] { BlessingDataManager::Instance()->LoadData(); });
  RegisterChestAds(templates);
  RegisterBlessingPopups(templates, tables);
  RegisterDailyQuestPopup(templates, tables);
  RegisterCalendar(templates, tables);
  RegisterWelcomeBack(templates, tables);
  RegisterPowerSurge(templates, tables);
  startup.AddLoader("MineDataManager", [] { MineDataManager::Instance()->LoadData(); });
  RegisterShopLoader();
  RegisterNavigationLoader();
  RegisterCoinLoader();
  // A spin spent before a quit is paid now, once.
  startup.AddLoader("UnpaidSpin", [] { PopupSpin::SettleUnpaidSpin(); });
  startup.localizationLoaded = [] { return ui::Localization::Get().loaded(); };
  // Later than the loaders in the text but ahead of them in time: templates are registered at
  // once, while a loader waits for the splash.
  RegisterBattleTemplates(templates);
  RegisterEnhanceAllSummary(templates);
  RegisterHeroTemplates(templates);
  RegisterBattleSkills(templates);
  RegisterGuidanceTemplates(templates);
  RegisterBattlePopups(templates);
  RegisterDungeonTemplates(templates);
  RegisterExploreTemplates(templates);
  RegisterMineTemplates(templates);

  SceneManager& scenes = runtime.scenes();
  const std::filesystem::path& dataDir = app.options().dataDir;
  // An empty path means that no folder was asked for. With "--data-dir saves" the folder is
  // "saves"; without the option it is the one DefaultDataFolder gives.
  const std::filesystem::path dataFolder = dataDir.empty() ? device::DefaultDataFolder() : dataDir;
  // The folder is captured by value, because the builder can run after this function's locals are
  // gone. BuildSplashScene comes first since it creates the Managers root that Find looks for;
  // without that root no service is added and no hook is set.
  scenes.Register("SplashScene", [dataFolder](Scene& scene) {
    BuildSplashScene(scene);
    if (Node* managers = scene.Find("Managers")) AddServices(*managers, dataFolder);
  });
  scenes.Register("LoadingScene", BuildLoadingScene);
  const bool dev = app.options().dev;
  scenes.Register("GamePlayScene", [dev](Scene& scene) {
    BuildGamePlayScene(scene);
    // The cheat panel is for developers only.
    if (dev) AddCheatPanel(scene);
    if (dev) AddMineDevDoor(scene);
  });
  scenes.Register("MineScene", [dev](Scene& scene) {
    BuildMineScene(scene);
    if (dev) AddMineAutoDig(scene);
  });
  // Comes last because building the splash reads the tables from the runtime, and what follows it
  // needs the loaders, templates and remaining scenes to be registered.
  scenes.Load("SplashScene");
}

}  // namespace lf
