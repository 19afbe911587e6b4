/*
 * Builds the node trees of the splash, loading, game play and mine scenes. The splash creates the
 * managers on a node that is kept across scene changes, and later scenes reach them through their
 * instances. The game play scene builds its menu switched off, adds battle, popups and guidance
 * around it, then switches it on; the mine scene is a smaller set with the same popup layer.
 * Canvases stack by sorting order: the mine's tutorial at 50, popups at 100, the sleep screen at
 * 200.
 */
#include "app/scenes.h"

#include <fmt/format.h>

#include "battle/dungeons/dungeon_setup.h"
#include "battle/explore/explore_setup.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/modes/battle_scene.h"
#include "battle/relics/effects/battle_skills.h"
#include "core/audio_manager.h"
#include "core/fly_item_manager.h"
#include "core/kit/kit.h"
#include "core/multi_language_manager.h"
#include "core/popup_manager.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/keep_across_scenes.h"
#include "core/shell/loading_scene_controller.h"
#include "core/shell/scene_controller.h"
#include "core/shell/sheet_button_tabs.h"
#include "core/shell/sleep_mode_manager.h"
#include "core/shell/sleep_ui.h"
#include "core/shell/splash_scene.h"
#include "core/shell/ui_main_menu.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"
#include "data/startup/data_managers.h"
#include "data/tables/game_tables.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/localized_label.h"
#include "mine/scene/mine_scene.h"
#include "mine/state/mine_data_manager.h"
#include "progression/item_screens/item_screens.h"
#include "progression/stats/stat_item.h"
#include "progression/stats/stat_ledger.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "quests/daily/daily_setup.h"
#include "quests/guidance/guidance_setup.h"
#include "quests/tutorial/tut_mine_panel.h"
#include "shop/blessings/blessing_data_manager.h"
#include "shop/blessings/blessing_setup.h"
#include "shop/calendar/calendar_setup.h"
#include "shop/chest_ads/chest_ads_setup.h"
#include "shop/power_surge/power_surge_setup.h"
#include "shop/sheet_shop/shop_setup.h"
#include "shop/spin/popup_spin.h"
#include "shop/welcome_back/welcome_back_setup.h"

namespace lf {
namespace {

// The popup layer of a scene: a canvas over the scene's interface with the safe area popups open in.
PopupManager& AddPopupLayer(Scene& scene) {
  Node& layer = scene.AddRoot("PopupCanvas");
  layer.Add<ui::RectTransform>();
  auto& canvas = layer.Add<ui::Canvas>();
  canvas.sortingOrder = 100;
  Node& arena = layer.AddChild("safeArena");
  arena.Add<ui::RectTransform>().Stretch();
  auto& popups = layer.AddChild("PopupManager").Add<PopupManager>();
  popups.canvas = canvas;
  popups.safeArena = arena;
  // Claimed rewards fly over everything, popups included.
  auto& fly = layer.AddChild("FlyItemManager").Add<FlyItemManager>();
  // The address of the registered template is kept, not an instance, so StartGame must have
  // registered UI/ItemIconUI before a scene with popups is built.
  fly.itemIconUI = &Runtime::Current().templates().Get("UI/ItemIconUI");
  return popups;
}

// What the stat rows buy with: the hero roster and the profile. Lives with the scene.
class MainScreenData : public Component {
 public:
  // The stat rows hold a plain pointer to this ledger, so it must live as long as they do; that is
  // why a component on the menu owns it.
  ProfileStatLedger ledger;
};

constexpr glm::vec2 kStatRowSize{1040, 124};
// Between the mine's interface (10) and the popups (100).
constexpr int kMineTutorialSortingOrder = 50;

// The stat panel: a row for each stat, each locked until the stat before it opens it.
void AddStatRows(Node& list, MainScreenData& data, const UpgradesStatTable& curves) {
  auto& panel = list.Add<StatsHeroControl>();
  for (const AttributeType stat : stat_rules::kRows) {
    Node& node = list.AddChild(std::string(ToString(stat)));
    node.Add<ui::RectTransform>().sizeDelta = kStatRowSize;
    kit::Size(node, kStatRowSize);
    auto& row = node.Add<StatItem>();
    row.attributeType = stat;
    row.ledger = &data.ledger;
    row.data = curves.GetStatData(stat);
    row.statsHeroControl = panel;
    row.isPercent = stat_rules::IsPercent(stat);
    // A stat without a lock leaves attributeTypeUnlock as it was, and the comparison with NA
    // further down decides whether a lock text is set.
    if (const auto lock = stat_rules::LockOf(stat)) {
      row.attributeTypeUnlock = lock->stat;
      row.levelUnlock = lock->level;
    }
    // Build comes after the fields are filled and before the name, icon and lock label are used,
    // as those are parts of the built row.
    row.Build(node);
    row.txtName->node().Add<ui::LocalizedLabel>().SetKey(stat_rules::NameKey(stat));
    row.icon->SetPicture(SpriteManager::Instance()->GetSpriteStatsUpgrade(stat));
    // The unlocking stat's name is translated here and passed as finished text, so the
    // localization must be loaded before this scene is built. A lock at level 50 passes that name
    // and "50".
    if (row.attributeTypeUnlock != AttributeType::NA)
      row.txtLockDes->node().Add<ui::LocalizedLabel>().SetKey(
          "text_StatUnlocksAt",
          {ui::Localization::Get().Localize(stat_rules::NameKey(row.attributeTypeUnlock)),
           std::to_string(row.levelUnlock)});
    panel.statItems.push_back(row);
  }
  panel.LayBackgrounds();
}

// The battery saver: the sleep screen over everything, and the manager that hides what is drawn while
// awake once the player has left the game alone.
void AddSleepMode(Scene& scene, std::vector<Ref<Node>> drawnWhileAwake) {
  // The sleep screen is a root of its own, apart from the nodes in drawnWhileAwake, so that hiding
  // those leaves it visible. It is built once and starts switched off.
  Node& screenRoot = scene.AddRoot("SleepUI");
  screenRoot.Add<ui::RectTransform>();
  screenRoot.Add<ui::Canvas>().sortingOrder = 200;
  auto& screen = screenRoot.Add<SleepUI>();
  screen.Build(screenRoot);
  screenRoot.SetActive(false);
  auto& sleep = scene.AddRoot("SleepModeManager").Add<SleepModeManager>();
  sleep.sleepUI = screen;
  sleep.drawnWhileAwake = std::move(drawnWhileAwake);
  // Looked up at each call, as the battle's state can change during play. No battle at all counts
  // as campaign; with one, a state other than Normal gives false.
  sleep.isCampaign = [] {
    const EnemyManager* battle = EnemyManager::Find();
    return !battle || battle->GetStateSpamEnemy() == StateSpamEnemy::Normal;
  };
}

}  // namespace

// Needs the tables that StartGame puts in the runtime: several managers keep pointers into them,
// so the tables must outlive the managers.
void BuildSplashScene(Scene& scene) {
  // The managers that live for the whole run wake first, on a node kept across scene changes.
  Node& managers = scene.AddRoot("Managers");
  managers.Add<KeepAcrossScenes>();
  managers.AddChild("SceneController").Add<SceneController>();
  const GameTables& tables = Runtime::Current().Service<GameTables>();
  AddDataManagers(managers, tables);
  managers.AddChild("DailyQuestDataManager").Add<DailyQuestDataManager>().dataQuestDailyDaySo =
      &tables.dailyQuests;
  managers.AddChild("BlessingDataManager").Add<BlessingDataManager>().dataBlessingSo = &tables.blessings;
  AddChestAdsManager(managers);
  AddPowerSurgeManager(managers, tables);
  managers.AddChild("MineDataManager").Add<MineDataManager>().mineDataSo = &tables.mine;
  AddShopManagers(managers, tables);
  AddGuidanceManagers(managers);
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
  // The main interface, built whole before it wakes.
  Node& menu = scene.AddRoot("UiMainMenu");
  // Stays off until the fields, callbacks and rows below are in place; otherwise components could
  // wake with some of them unset.
  menu.SetActive(false);
  auto& data = menu.Add<MainScreenData>();
  auto& ui = menu.Add<UiMainMenu>();
  ui.Build(menu);
  // The callbacks look the managers up at each call, so the menu gets current values. Where a
  // manager is missing, its part of the progress reads as 0.
  ui.readProgress = [] {
    const QuestProgressData* quests = QuestProgressData::Instance();
    const PlayerData* profile = PlayerData::Instance();
    return UnlockProgress{.doingQuestIndex = quests ? quests->DoingQuestIndex() : 0,
                          .levelBossHp = profile ? profile->GetLevelBossHp() : 0};
  };
  // Gem reads the gems, and whatever else is asked for reads the coins. Without a profile the
  // balance is a default LargeNumber.
  ui.readBalance = [](ItemType item) {
    const PlayerData* profile = PlayerData::Instance();
    if (!profile) return LargeNumber();
    return item == ItemType::Gem ? profile->GetGem() : profile->GetCoin();
  };
  AddStatRows(*ui.statList, data, Runtime::Current().Service<GameTables>().statUpgrades);
  ui.tabHero->sheet = Runtime::Current().templates().Find("UI/Sheets/SheetHeroControl");
  // Entries may be empty, so the reference is tested before popupType is read. This loop gives an
  // action to the lucky spin button and leaves the others as they are.
  for (const Ref<ButtonBaseScreenMain>& button : ui.featureButtons) {
    if (button && button->popupType == PopupType::PopupLuckySpin)
      button->openPopup = [] {
        if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupSpin>();
      };
  }
  AddBlessingButton(ui);
  WireDailyQuests(ui);
  WireCalendar(ui);
  WireWelcomeBack(ui);
  WirePowerSurge(ui);
  AddBattle(scene, ui);
  AddDungeons(scene, ui);
  AddBattleSkills(ui, Runtime::Current().Service<GameTables>().relics);
  WireItemScreens(ui);
  AddPopupLayer(scene).beforeCloud = ui.beforeCloud;
  AddGuidance(scene, ui, Runtime::Current().Service<GameTables>());
  WireShopTab(ui);
  WireExploreTab(ui);
  menu.SetActive(true);
  // Asleep, only the sleep screen is drawn: the field, the interface, the popups and the tutorial go.
  std::vector<Ref<Node>> drawnWhileAwake{menu};
  // Must follow the calls that add these layers: Find sees what exists now, and a name it does not
  // find is skipped silently, so a renamed layer would stay drawn during sleep.
  for (const char* layer : {"Battle", "CloudCanvas", "PopupCanvas", "TutorialCanvas"})
    if (Node* node = scene.Find(layer)) drawnWhileAwake.emplace_back(*node);
  AddSleepMode(scene, std::move(drawnWhileAwake));
}

// No sleep mode is added here. The tutorial is created after the popup layer, so its sorting
// order, not the order of creation, is what puts it underneath.
void BuildMineScene(Scene& scene) {
  AddMine(scene);
  AddPopupLayer(scene);
  // The mine's tutorial pages lie over its interface, under the popups.
  Node& tutorial = scene.AddRoot("TutorialCanvas");
  tutorial.Add<ui::RectTransform>();
  tutorial.Add<ui::Canvas>().sortingOrder = kMineTutorialSortingOrder;
  tutorial.Add<TutMinePanel>().Build(tutorial);
}

}  // namespace lf
