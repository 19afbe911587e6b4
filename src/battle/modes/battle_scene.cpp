/*
 * Assembles the campaign battle out of scene nodes and wires its components to one another.
 * Measurements from the 1080 x 1920 screen layout become world units through kUnit. AddBattle
 * makes the camera and scenery first, then the managers, the hero and pet, the campaign panel, the
 * campaign mode with its spawn points, the kill drops and the cloud, since later steps take
 * references to parts that earlier ones made. The links to the interface's counters, the cloud and
 * the hero's health bar are held by Ref, because their callbacks run long after this set-up has
 * returned.
 */
#include "battle/modes/battle_scene.h"

#include <array>
#include <initializer_list>
#include <string>

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_follow.h"
#include "battle/camera/shake_handler.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/pet.h"
#include "battle/modes/campaign_level.h"
#include "battle/modes/hero_enhance_tutorial.h"
#include "battle/modes/reward_kill_enemy_mode_normal.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "battle/modes/time_count_boss.h"
#include "battle/scenery/cloud.h"
#include "battle/scenery/parallax.h"
#include "battle/stage/popup_end_state.h"
#include "battle/stage/popup_lose.h"
#include "battle/templates/battle_templates.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shop/boss_card/popup_card_reward.h"
#include "shop/boss_card/popup_open_card.h"

namespace lf {
namespace {

using namespace battle_paths;

// One canvas unit of the 1080 x 1920 screen in world units at the camera's normal size.
constexpr float kUnit = 2 * CameraFollow::kResetSize / 1920.0f;
constexpr float kScreenMiddleY = 960;  // canvas units from the top
// Where battle.png puts the hero's feet, and the camera holds him there.
constexpr float kFeetY = (kScreenMiddleY - 906) * kUnit;
// The layout has the hero 434 units from the left edge and the middle of the screen is at 540, so
// the camera stands 106 units to his right.
constexpr float kHeroOffsetX = (540 - 434) * kUnit;
constexpr float kHalfViewWidth = 540 * kUnit;
// Waves come from just beyond both edges, spread around their point.
constexpr float kSpawnBeyondEdge = StateSpamEnemyNormal::kSpreadX + 0.6f;
constexpr float kSpawnY = kFeetY + 0.4f;
constexpr float kGiantAhead = 4.2f;
constexpr float kTileWidth = 1080 * kUnit;  // one tile of scenery
constexpr int kCloudCanvasOrder = 60;       // over the interface, under the popups

struct SceneryLayer {
  const char* picture;
  float top;    // canvas units from the top of the screen
  float speed;  // how much of the camera's travel it scrolls
  int order;
};
constexpr std::array kScenery{
    SceneryLayer{"scenery/sky", 0, 0.0f, -200},         SceneryLayer{"scenery/clouds", 330, 0.05f, -190},
    SceneryLayer{"scenery/hills-far", 410, 0.1f, -180}, SceneryLayer{"scenery/hills-near", 490, 0.25f, -170},
    SceneryLayer{"scenery/trees", 254, 0.6f, -160},     SceneryLayer{"scenery/ground", 676, 1.0f, -150},
    SceneryLayer{"scenery/lanterns", 396, 1.0f, -140},  SceneryLayer{"scenery/foreground", 936, 1.3f, 200},
};

// Each layer is three tiles side by side that keep within a tile of the camera, so the screen is always
// covered whichever way the hero walks.
void AddScenery(Node& world, Node& eye) {
  Node& background = world.AddChild("Background");
  background.Add<BackgroundManager>();
  for (const SceneryLayer& layer : kScenery) {
    Node& strip = background.AddChild(layer.picture);
    // The y axis points up while top counts down: the sky's 0 gives 960 units above the middle,
    // the ground's 676 gives 284.
    strip.SetPosition({0, (kScreenMiddleY - layer.top) * kUnit, 0});
    auto& parallax = strip.Add<Parallax>();
    // The effect is the departure from a layer fixed in the world: the ground (1.0) gets 0, the
    // sky (0.0) gets -1 and the foreground (1.3) gets 0.3.
    parallax.parallaxEffect = layer.speed - 1.0f;
    parallax.length = kTileWidth;
    parallax.cam = eye;
    for (int tile = -1; tile <= 1; ++tile) {
      Node& piece = strip.AddChild("tile" + std::to_string(tile + 1));
      // Tiles -1, 0 and 1 land at -1.5, -0.5 and 0.5 tile widths, so neighbours are exactly one
      // width apart, the same width that Parallax receives as its length.
      piece.SetLocalPosition({(static_cast<float>(tile) - 0.5f) * kTileWidth, 0, 0});
      auto& sprite = piece.Add<render::SpriteRenderer>();
      sprite.SetPicture(layer.picture);
      sprite.sortingOrder = layer.order;
    }
  }
}

// The cloud gets a root canvas of its own, so its sorting order is set apart from the main
// interface's.
Cloud& AddCloud(Scene& scene, CameraFollow& follow) {
  Node& layer = scene.AddRoot("CloudCanvas");
  layer.Add<ui::RectTransform>();
  layer.Add<ui::Canvas>().sortingOrder = kCloudCanvasOrder;
  Node& clouds = layer.AddChild("Cloud");
  clouds.Add<ui::RectTransform>().Stretch();
  auto& figure = clouds.Add<CanvasFigure>();
  figure.SetRig("props/cloud");
  // The figure covers the whole screen; as a raycast target it would take the touches meant for
  // the interface beneath it.
  figure.raycastTarget = false;
  auto& cloud = clouds.Add<Cloud>();
  cloud.animHelper = figure;
  cloud.cameraFollow = follow;
  return cloud;
}

// Looks each rig up under folder + rig and keeps the order of the list. The pointers refer to
// templates that the registry owns, so they must not outlive it.
std::vector<const Template*> TemplatesUnder(Templates& templates, std::string_view folder,
                                            std::initializer_list<const char*> rigs) {
  std::vector<const Template*> found;
  for (const char* rig : rigs) found.push_back(&templates.Get(std::string(folder) + rig));
  return found;
}

}  // namespace

// The menu's node and its flyItems are read during this call, so both must exist beforehand; a
// flyItems set later would not reach the drops.
void AddBattle(Scene& scene, UiMainMenu& menu) {
  Templates& templates = Runtime::Current().templates();
  Node& world = scene.AddRoot("Battle");

  Node& eye = world.AddChild("Camera");
  // The hero is spawned at x 0, so this start already frames him as the layout does; CameraFollow
  // gets the same numbers as its offset below.
  eye.SetPosition({kHeroOffsetX, 0, -10});
  auto& camera = eye.Add<render::Camera>();
  camera.orthographicSize = CameraFollow::kResetSize;
  auto& shake = eye.Add<ShakeHandler>();
  eye.Add<CameraController>().shakeHandler = shake;
  AddScenery(world, eye);

  Node& managers = world.AddChild("Managers");
  auto& game = managers.Add<GameManager>();
  auto& enemies = managers.Add<EnemyManager>();
  managers.Add<HeroEnhanceTutorialCheck>();
  enemies.battleCamera = camera;
  Node& field = world.AddChild("Field");

  // The hero's and the pet's templates must carry these components, since the results are
  // dereferenced at once.
  auto& hero = *ObjectPool::Spawn(kHero, &field, {0, kFeetY, 0}).Get<CharacterControl>();
  auto& pet = *ObjectPool::Spawn(kPet, &field, {-1, kFeetY, 0}).Get<Pet>();
  pet.characterControl = hero;
  game.characterControl = hero;
  game.enemyManager = enemies;
  game.pet = pet;

  auto& follow = eye.Add<CameraFollow>();
  follow.main = camera;
  follow.characterControl = hero;
  follow.offset = {kHeroOffsetX, 0, -10};

  // The campaign's panel rides on the main interface.
  Node& panelNode = menu.node().AddChild("CampaignLevel");
  panelNode.Add<ui::RectTransform>().Stretch();
  auto& panel = panelNode.Add<CampaignLevel>();
  // Build creates timeCountBoss, so it has to run before the next line reaches through that
  // reference.
  panel.Build(panelNode, menu);
  panel.timeCountBoss->hero = hero;
  // The campaign's boss bar and timer; a dungeon's giant has its own screen.
  const auto inCampaign = [enemiesRef = Ref<EnemyManager>(enemies)] {
    // Once the enemy manager is gone this answers true, so the panel then reacts as in the
    // campaign.
    return !enemiesRef || enemiesRef->GetStateSpamEnemy() == StateSpamEnemy::Normal;
  };
  follow.onStartAttackBoss.Connect(&panel, [&panel, inCampaign] {
    if (inCampaign()) panel.StartAttackBoss();
  });
  follow.onPlayTimeAttackBoss.Connect(&panel, [&panel, inCampaign] {
    if (inCampaign()) panel.PlayTimeAttackBoss();
  });

  auto& campaign = managers.Add<StateSpamEnemyNormal>();
  enemies.controllers = {campaign};
  campaign.enemyManager = enemies;
  campaign.hero = hero;
  campaign.campaignLevel = panel;
  // Points into the shared game tables; the campaign does not own this data.
  campaign.dataSpamEnemySo = &Runtime::Current().Service<GameTables>().campaignBosses;
  campaign.spawnParent = field;
  campaign.listEnemyPrefabs =
      TemplatesUnder(templates, kEnemies,
                     {"enemies/turnip-imp", "enemies/briar-hog", "enemies/acorn-sprout", "enemies/cap-shroom",
                      "enemies/lantern-bat", "enemies/frost-radish", "enemies/thorn-wolf",
                      "enemies/gourd-knight", "enemies/ember-boar"});
  campaign.leaderBoss = TemplatesUnder(templates, kBosses,
                                       {"bosses/turnip-warlord", "bosses/briar-tusk", "bosses/shroom-matron",
                                        "bosses/gourd-king", "bosses/frost-alpha"});
  campaign.enemyBossBig = TemplatesUnder(
      templates, kGiants,
      {"bosses/gourd-colossus", "bosses/stone-treant", "bosses/ember-colossus", "bosses/frost-titan"});
  for (const float side : {1.0f, -1.0f}) {
    Node& point = eye.AddChild(side > 0 ? "spawnRight" : "spawnLeft");
    // The points are children of the camera and travel with it. Taking the hero's offset away
    // centres the pair on the hero instead of on the view, and z 10 cancels the camera's -10,
    // which puts them on the field's plane.
    point.SetLocalPosition({-kHeroOffsetX + side * (kHalfViewWidth + kSpawnBeyondEdge), kSpawnY, 10});
    // The right point comes first in the list and the left one second.
    campaign.transformPosSpam.emplace_back(point);
  }
  Node& giantPoint = eye.AddChild("posSpamBossBig");
  // Unlike the wave points, this one is measured from the camera's centre, 4.2 world units to its
  // right.
  giantPoint.SetLocalPosition({kGiantAhead, kFeetY, 10});
  campaign.posSpamBossBig = giantPoint;
  // The sheet controller is looked up on each call, so it may appear or go after the battle is
  // built; without one the answer is no.
  campaign.isSheetShown = [] {
    const SheetController* sheets = SheetController::Find();
    return sheets && sheets->IsShowScreen();
  };

  auto& drops = managers.Add<RewardKillEnemyModeNormal>();
  drops.rewardKillEnemyDatas = RewardKillEnemyModeNormal::DefaultDrops();
  // The campaign and the drops are components of the same node, so the captured reference lives as
  // long as its user.
  drops.coinRewardKillEnemy = [&campaign] { return campaign.GetCoinDie(); };
  drops.battleCamera = camera;
  // Both canvases are the menu's one fly layer here, so wallet items and other items fly on the
  // same canvas.
  drops.canvasSpamItemBeforeCloud = menu.flyItems;
  drops.canvasSpamItemAfterCloud = menu.flyItems;
  Ref<UiMainMenu> counters(menu);
  // A null counter makes the drops skip the flight, which covers the case of the interface going
  // away before the battle does.
  drops.counterOf = [counters](ItemType item) { return counters ? &counters->GetPosSpamFly(item) : nullptr; };
  drops.counterOfSummon = [counters](SummonType kind) {
    return counters ? &counters->GetPosSpamFly(kind) : nullptr;
  };
  campaign.rewardKillEnemyModeNormal = drops;

  Cloud& cloud = AddCloud(scene, follow);
  game.cloud = cloud;
  Ref<Cloud> cloudRef(cloud);
  Ref<CharacterControl> heroRef(hero);
  // The banner's set-up function and its hideHeroHealthBar callback can both run later than this
  // call, so everything they need is captured by value. With no popup manager the request is
  // dropped and no banner opens.
  campaign.openEndBanner = [cloudRef, heroRef](bool withCloud) {
    PopupManager* popups = MonoSingleton<PopupManager>::Find();
    if (!popups) return;
    popups->OpenPopup<PopupEndState>(
        [cloudRef, heroRef, withCloud](PopupEndState& banner) {
          banner.IsShowAnimCloud = withCloud;
          banner.cloud = cloudRef;
          banner.hideHeroHealthBar = [heroRef] {
            if (heroRef && heroRef->healthBar) heroRef->healthBar->HideHeathBar();
          };
        },
        nullptr, false);
  };
}

// PopupEndState is the popup that the campaign's openEndBanner asks for by type.
void RegisterBattlePopups(Templates& templates) {
  templates.RegisterComponent<PopupEndState>("UI/Popups/PopupEndState");
  templates.RegisterComponent<PopupLose>("UI/Popups/PopupLose");
  templates.RegisterComponent<PopupOpenCard>("UI/Popups/PopupOpenCard");
  templates.RegisterComponent<PopupCardReward>("UI/Popups/PopupCardReward");
}

}  // namespace lf
