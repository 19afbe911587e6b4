/*
 * Registers the dungeon templates and wires four dungeon modes into a battle that already stands.
 * RegisterDungeonTemplates() ties resource paths to the components or builders that make them.
 * AddDungeons() then borrows the hero, enemy manager and banner from the campaign mode, gives each
 * dungeon its spawn points, boss and data table, and hands the whole set to EnemyManager. The
 * templates have to be registered first, because the trait giant is looked up while its mode is
 * being added.
 */
#include "battle/dungeons/dungeon_setup.h"

#include <string>

#include "battle/dungeons/dungeon_scenery.h"
#include "battle/dungeons/enemy_boss_big_trait.h"
#include "battle/dungeons/message_reward_dungeon.h"
#include "battle/dungeons/popup_dungeon_level_select.h"
#include "battle/dungeons/popup_dungeon_level_select_trait.h"
#include "battle/dungeons/popup_preview_dungeon.h"
#include "battle/dungeons/popup_reward_mode_trait.h"
#include "battle/dungeons/popup_sweep_dungeon.h"
#include "battle/dungeons/screen_dungeon.h"
#include "battle/dungeons/state_spam_enemy_dungeon_gem.h"
#include "battle/dungeons/state_spam_enemy_gold.h"
#include "battle/dungeons/state_spam_enemy_relic.h"
#include "battle/dungeons/state_spam_enemy_trait.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "battle/templates/battle_templates.h"
#include "core/screen_manager.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace lf {

namespace {

using namespace battle_paths;

// Where the bosses stand, in world units ahead of the hero's start.
constexpr float kBossAhead = 7.0f;
constexpr float kRunnerAhead = 1.6f;  // within the hero's reach, so the chase opens with a blow
constexpr float kGiantAhead = 5.2f;
constexpr int kGemBossesPerRun = 5;
constexpr int kRelicBossesPerRun = 3;

// Adds a marker under the field. `at` is a world position, set after parenting, so the field's own
// offset does not shift it.
Node& Point(Node& field, std::string name, const glm::vec3& at) {
  Node& point = field.AddChild(std::move(name));
  point.SetPosition(at);
  return point;
}

// Does the wiring the four modes have in common; what differs, such as boss counts and health
// tables, is set by the caller on the returned reference. The campaign's references are copied at
// this moment, so they must already be filled in, and a later change to them does not reach the
// dungeons.
template <class Mode>
Mode& AddMode(Node& managers, UiMainMenu& menu, const StateSpamEnemyNormal& campaign, Node& field,
              const glm::vec3& start, float bossAhead, const std::string& boss) {
  auto& mode = managers.Add<Mode>();
  mode.enemyManager = campaign.enemyManager;
  mode.hero = campaign.hero;
  mode.openEndBanner = campaign.openEndBanner;
  mode.spawnParent = field;
  mode.campaignStage = menu.txtStage->node();
  // Each mode gets its own pair of points, with the mode's name as suffix to tell them apart under
  // the shared field.
  mode.posSpamPlayer = Point(field, "posSpamPlayer" + std::string(ToString(mode.GetMode())), start);
  mode.posSpamEnemy = Point(field, "posSpamEnemy" + std::string(ToString(mode.GetMode())),
                            start + glm::vec3(bossAhead, 0, 0));
  // Keeps a pointer to the template, not an instance, so the boss must be registered by now and
  // the registry must outlive the mode.
  mode.leaderBoss = {&Runtime::Current().templates().Get(boss)};
  return mode;
}

}  // namespace

void RegisterDungeonTemplates(Templates& templates) {
  templates.RegisterComponent<ScreenDungeonGem>("UI/Screens/ScreenDungeonGem");
  templates.RegisterComponent<ScreenDungeonGold>("UI/Screens/ScreenDungeonGold");
  templates.RegisterComponent<ScreenDungeonRelic>("UI/Screens/ScreenDungeonRelic");
  templates.RegisterComponent<ScreenDungeonTrait>("UI/Screens/ScreenDungeonTrait");
  templates.RegisterComponent<PopupDungeonLevelSelect>("UI/Popups/PopupDungeonLevelSelect");
  templates.RegisterComponent<PopupDungeonLevelSelectTrait>("UI/Popups/PopupDungeonLevelSelectTrait");
  // Needs a builder of its own because the reward table has to be handed over. The lambda runs
  // when the popup is built, so GameTables must be available as a service by then, not at
  // registration.
  templates.Register("UI/Popups/PopupSweepDungeon", [](Node& root) {
    auto& sweep = root.Add<PopupSweepDungeon>();
    // The trait sweep pays by the furthest bar from the trait dungeon's own reward table.
    sweep.rewardDungeonTraitDataSo = &Runtime::Current().Service<GameTables>().traitDungeonRewards;
    sweep.Build(root);
  });
  templates.RegisterComponent<PopupRewardAutoDungeon>("UI/Popups/PopupRewardAutoDungeon");
  templates.RegisterComponent<MessageRewardDungeon>("UI/Popups/MessageRewardDungeon");
  templates.RegisterComponent<PopupRewardModeTrait>("UI/Popups/PopupRewardModeTrait");
  templates.RegisterComponent<PopupPreviewDungeon>("UI/Popups/PopupPreviewDungeon");
  // The builder captures `templates` by reference and uses it again when a giant is built, so the
  // registry must still be alive then.
  templates.Register(kTraitGiant, [&templates](Node& root) {
    BuildGiantParts(root, root.Add<EnemyBossBigTrait>(), "bosses/ember-colossus", templates);
  });
}

void AddDungeons(Scene& scene, UiMainMenu& menu) {
  // Each lookup depends on the one before, so a missing "Battle" leaves all the later pointers
  // null and a single check below covers the chain.
  Node* battle = scene.Find("Battle");
  Node* managers = battle ? battle->Find("Managers") : nullptr;
  Node* field = battle ? battle->Find("Field") : nullptr;
  auto* enemies = managers ? managers->Get<EnemyManager>() : nullptr;
  auto* campaign = managers ? managers->Get<StateSpamEnemyNormal>() : nullptr;
  // Checked before anything is added, so a failure leaves the scene as it was. The hero is part of
  // the check because its position is read below.
  if (!enemies || !campaign || !field || !campaign->hero)
    throw std::logic_error("the dungeons need the battle");

  // The dungeon screens lie over the field, under the campaign's panel and what covers it.
  Node& screens = menu.node().AddChild("Screens");
  screens.Add<ui::RectTransform>().Stretch();
  if (Node* panel = menu.node().Find("CampaignLevel")) screens.SetSiblingIndex(panel->siblingIndex() + 1);
  // The manager sits on the node that holds the dungeon screens and uses that same node as its
  // safe area.
  screens.Add<ScreenManager>().safeArea = screens;

  // The modes keep pointers into these tables, so the GameTables service must outlive them.
  const GameTables& tables = Runtime::Current().Service<GameTables>();
  // Read once and shared by all four modes, so call this while the hero stands at the starting
  // place. With the hero at x = -2, the gem boss stands at 5, the gold runner at -0.4 and the
  // trait giant at 3.2.
  const glm::vec3 start = campaign->hero->node().position();
  auto& gem = AddMode<StateSpamEnemyDungeonGem>(*managers, menu, *campaign, *field, start, kBossAhead,
                                                std::string(kBosses) + "bosses/shroom-matron");
  gem.countBoss = kGemBossesPerRun;
  gem.heathBossDungeonGemDataSo = &tables.gemBoss;
  auto& gold = AddMode<StateSpamEnemyGold>(*managers, menu, *campaign, *field, start, kRunnerAhead, kRunner);
  gold.heathBossDungeonGoldDataSo = &tables.goldBoss;
  auto& relic = AddMode<StateSpamEnemyRelic>(*managers, menu, *campaign, *field, start, kBossAhead,
                                             std::string(kBosses) + "bosses/frost-alpha");
  relic.countBoss = kRelicBossesPerRun;
  relic.heathBossDungeonRelicDataSo = &tables.relicBoss;
  auto& trait =
      AddMode<StateSpamEnemyTrait>(*managers, menu, *campaign, *field, start, kGiantAhead, kTraitGiant);
  trait.heathBossDungeonDataTraitDataSo = &tables.traitBoss;
  trait.rewardDungeonTraitDataSo = &tables.traitDungeonRewards;
  // The assignment replaces the whole list, so the campaign is named again beside the dungeons. A
  // new dungeon mode has to be added here too for EnemyManager to have it.
  enemies->controllers = {*campaign, gem, gold, relic, trait};
  // The scenery is optional: a battle without a "Background" node still gets its dungeons.
  if (Node* background = battle->Find("Background")) managers->Add<DungeonScenery>().background = *background;
}

}  // namespace lf
