/*
 * Plays real fights frame by frame on an offscreen device and checks how they end. The fixture
 * sets up the hero's tables, starts the game, registers the templates and then builds a field
 * where the managers, camera, hero and pet refer to one another. Tests place enemies, put the hero
 * in its start state and let time pass with Play; Skirmish picks the hero's target and counts the
 * kills. Shot saves pictures along the way only if a folder is named in the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_follow.h"
#include "battle/camera/shake_handler.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_boss_big.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/player_stats.h"
#include "battle/templates/battle_templates.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/profile_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lf {
namespace {

// A mode for the test field: the hero fights the nearest living enemy, and every kill is counted.
class Skirmish : public testing::TestMode {
 public:
  int kills = 0;
  bool lost = false;
  void RemoveListEnemy(BaseEnemy&) override { ++kills; }
  // Measures along x alone, so an enemy in the back lane ranks equally with one in front. On a tie
  // the one listed first stays the target, and with nobody alive the result is null.
  BaseEnemy* GetEnemyHeroAttack() override {
    const auto* hero = dynamic_cast<BaseCharacter*>(GameManager::Find()->GetChar());
    BaseEnemy* nearest = nullptr;
    for (const auto& listed : EnemyManager::Find()->ListEnemy()) {
      BaseEnemy* enemy = listed.get();
      // The list can hold empty entries and enemies already dead; neither may be chosen.
      if (!enemy || enemy->GetStats().IsDead()) continue;
      const float d = std::abs(enemy->node().position().x - hero->node().position().x);
      if (!nearest || d < std::abs(nearest->node().position().x - hero->node().position().x)) nearest = enemy;
    }
    return nearest;
  }
  void StartLoseState() override { lost = true; }
};

// World units per canvas unit at the camera's normal size, and where the look puts the hero's feet and the
// back lane on the 1080 x 1920 screen.
constexpr float kUnit = 21.0f / 1920.0f;
// Screen rows count downwards and world heights upwards, so row 906 lies 54 units above the middle
// row 960: 54 * 21 / 1920 is about 0.59.
constexpr float kFeetY = (960.0f - 906.0f) * kUnit;
constexpr float kBackLaneY = (960.0f - 790.0f) * kUnit;
// How far the camera stands to the right of the hero: 106 * 21 / 1920, about 1.16, which leaves
// the hero left of the middle with more room on the side the enemies come from.
constexpr float kHeroOffsetX = (540.0f - 434.0f) * kUnit;

class BattleSceneTest : public testing::ProfileTest {
 protected:
  BattleSceneTest() {
    render::Graphics::Get().Attach(&device);
    heroTable.heroes[0].rig = "heroes/vashrel";
    heroTable.heroes[0].maxAttack = 4;
    heroTable.heroes[0].hitEffect = "fx/hit-spark";
    const std::pair<AttributeType, float> base[] = {{AttributeType::HEALTH_REGEN, 2},
                                                    {AttributeType::CRITICAL_CHANCE, 0.25f},
                                                    {AttributeType::CRITICAL_DAMAGE, 2.5f},
                                                    {AttributeType::DOUBLE_SHOT, 0.2f},
                                                    {AttributeType::TRIPLE_SHOT, 0.05f}};
    // No increase per level, so these stats keep the given value whatever level the profile holds.
    for (const auto& [attribute, value] : base)
      stats.attributeMap[attribute] = StatData{.valueLevel1 = value, .valueIncreasePerLevel = 0};
    StartGame();
    // Must come before BuildField, which spawns the hero and the pet by their template paths.
    RegisterBattleTemplates(runtime->templates());
    BuildField();
  }
  // The device is a member and dies after this body has run, so it is detached first; otherwise
  // Graphics would keep a pointer to a destroyed device.
  ~BattleSceneTest() override { render::Graphics::Get().Attach(nullptr); }

  void BuildField() {
    Node& battle = scene->AddRoot("battle");
    game = &battle.Add<GameManager>();
    manager = &battle.Add<EnemyManager>();
    mode = &battle.Add<Skirmish>();
    manager->controllers = {mode};

    Node& eye = scene->AddRoot("camera");
    eye.SetPosition({kHeroOffsetX, 0, -10});
    camera = &eye.Add<render::Camera>();
    camera->orthographicSize = CameraFollow::kResetSize;
    BuildBackdrop(eye);
    Node& ground = scene->AddRoot("ground");
    // The box is one unit high and placed by its centre, so half a unit down brings its top edge
    // exactly to the hero's feet.
    ground.SetPosition({0, kFeetY - 0.5f, 0});
    ground.Add<BoxCollider>(glm::vec2(400, 1));
    manager->battleCamera = camera;

    hero = ObjectPool::Spawn(battle_paths::kHero, nullptr, {0, kFeetY, 0}).Get<CharacterControl>();
    game->characterControl = hero;
    game->enemyManager = manager;
    auto& shake = eye.Add<ShakeHandler>();
    eye.Add<CameraController>().shakeHandler = &shake;
    auto& follow = eye.Add<CameraFollow>();
    follow.main = camera;
    follow.characterControl = hero;
    follow.offset = {kHeroOffsetX, 0, -10};

    pet = ObjectPool::Spawn(battle_paths::kPet).Get<Pet>();
    pet->characterControl = hero;
    game->pet = pet;
    // Lets the spawned components run before the pet's look, damage and speed are set over their
    // starting values.
    Frames();
    pet->ChangePet("pets/lantern-moth", 1);
    pet->SetDamage(LargeNumber(4));
    pet->AtkSpeed = 0.8f;
    hero->GetStats().rangeSee = 2.2f;
  }

  // The scenery as the main screen lays it, held still behind the fight.
  void BuildBackdrop(Node& eye) {
    const std::pair<const char*, float> layers[] = {{"scenery/sky", 0},         {"scenery/clouds", 330},
                                                    {"scenery/hills-far", 410}, {"scenery/hills-near", 490},
                                                    {"scenery/trees", 254},     {"scenery/ground", 676},
                                                    {"scenery/lanterns", 396}};
    // Each layer is drawn over the one before it: the sky gets -100 and the lanterns, seventh in
    // the list, -94.
    int order = -100;
    for (const auto& [picture, top] : layers) {
      Node& layer = eye.AddChild(picture);
      // Places the picture from the screen's left edge and its top row: a top of 410 is 550 units
      // above the middle, about 6 world units. As children of the camera the layers move along
      // with it.
      layer.SetLocalPosition({-540 * kUnit, (960 - top) * kUnit, 10});
      auto& sprite = layer.Add<render::SpriteRenderer>();
      sprite.SetPicture(picture);
      sprite.sortingOrder = order++;
    }
  }

  // Four enemies 1.8 apart, every second one in the back lane: from 7 they stand at 7, 8.8, 10.6
  // and 12.4, and so reach the hero one after another.
  void Wave(float fromX) {
    const char* kinds[] = {"enemies/turnip-imp", "enemies/briar-hog", "enemies/turnip-imp",
                           "enemies/lantern-bat"};
    float x = fromX;
    for (int i = 0; i < 4; ++i, x += 1.8f) {
      const float y = i % 2 == 1 ? kBackLaneY : kFeetY;
      auto* enemy = ObjectPool::Spawn(std::string(battle_paths::kEnemies) + kinds[i], nullptr, {x, y, 0})
                        .Get<BaseEnemy>();
      enemy->SetUp(LargeNumber(60), BaseStateSpamEnemy::GetDamage(LargeNumber(60), false));
    }
  }

  void Play(float seconds) {
    // Steps of a sixtieth of a second, whatever the real time taken; a leftover part of a frame is
    // dropped.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) runner->Frame(1.0f / 60.0f, false);
  }
  void Shot(const char* name) {
    const char* folder = std::getenv("LF_BATTLE_SHOTS");
    if (folder) render::Graphics::Get().RequestScreenshot(std::filesystem::path(folder) / name);
    // The frame runs whether or not a picture was asked for, so saving pictures does not shift the
    // timing of the fight.
    runner->Frame(1.0f / 60.0f, true);
  }

  render::Device device{{.size = {1080, 1920}, .offscreen = true, .vsync = false}};
  GameManager* game = nullptr;
  EnemyManager* manager = nullptr;
  Skirmish* mode = nullptr;
  render::Camera* camera = nullptr;
  CharacterControl* hero = nullptr;
  Pet* pet = nullptr;
};

TEST_F(BattleSceneTest, AHeroAndItsPetFightAWaveByThemselves) {
  Wave(7);
  hero->StartState();
  Play(1.2f);
  Shot("battle-approach.png");
  Play(1.4f);
  Shot("battle-fight.png");
  Play(1.0f);
  Shot("battle-ragdolls.png");
  Play(8.0f);
  Shot("battle-after.png");
  EXPECT_EQ(mode->kills, 4);
  EXPECT_FALSE(mode->lost);
  // The margin of one lets a hero at full health pass; the check is that healing never lifts it
  // above its maximum.
  EXPECT_LT(hero->GetStats().currentHealth, hero->GetStats().maxHealth + LargeNumber(1));
  // The kills are counted before the bodies are gone, so the list of enemies gets three more
  // seconds to empty.
  Play(3.0f);
  EXPECT_EQ(manager->EnemyCount(), 0u);
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

TEST_F(BattleSceneTest, EveryKindOfEnemyComesOnFightsAndFalls) {
  using namespace battle_paths;
  const std::string kinds[] = {std::string(kEnemies) + "enemies/lantern-bat",
                               std::string(kBosses) + "bosses/briar-tusk",
                               std::string(kGiants) + "bosses/ember-colossus", kSummoner, kRunner};
  for (const std::string& path : kinds) {
    auto* enemy = ObjectPool::Spawn(path, nullptr, {4, kFeetY, 0}).Get<BaseEnemy>();
    ASSERT_NE(enemy, nullptr) << path;
    enemy->SetUp(LargeNumber(40), LargeNumber(1));
    enemy->ResumeAction();
    hero->StartState();
    Play(1.0f);
    // A blow of 1000 against a health of 40 fells any kind at once, however the first second of
    // fighting went.
    enemy->TakenDamage(*hero->textNormal, LargeNumber(1000), 1);
    Play(4.0f);
    // Four seconds are enough for the fall to end and the body to return to its pool.
    EXPECT_FALSE(ObjectPool::IsSpawned(enemy->node())) << path;
    manager->ClearListEnemy();
  }
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

TEST_F(BattleSceneTest, AGiantBossTowersOverTheField) {
  auto* giant =
      ObjectPool::Spawn(std::string(battle_paths::kGiants) + "bosses/stone-treant", nullptr, {7, kFeetY, 0})
          .Get<EnemyBossBig>();
  // Enough health to outlast the whole camera move, so that the giant is still standing for the
  // last picture.
  giant->SetUp(LargeNumber(5000), LargeNumber(3));
  hero->StartState();
  // Starts the close-up. At 1.5 s the camera is near and the game is held in ZoomCamera; at 5 s it
  // has drawn back to the wider boss view and play has resumed.
  InGameEvent::TriggerAttackBoss(InGameEventType::AttackBossBig, &giant->node());
  Play(1.5f);
  EXPECT_NEAR(camera->orthographicSize, CameraFollow::kGiantCloseUpSize, 0.05f);
  Shot("battle-giant-close-up.png");
  EXPECT_EQ(game->gameState, GameState::ZoomCamera);
  Play(3.5f);
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_NEAR(camera->orthographicSize, CameraFollow::kGiantBossOutSize, 0.05f);
  Play(3.0f);
  Shot("battle-giant.png");
  EXPECT_LT(giant->GetStats().currentHealth, LargeNumber(5000));
  EXPECT_EQ(errors, 0) << (lines.empty() ? "" : lines.back());
}

}  // namespace
}  // namespace lf
