#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_follow.h"
#include "battle/camera/shake_handler.h"
#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/player_stats.h"
#include "battle/fighters/stats.h"
#include "battle/relics/effects/relic_effects.h"
#include "battle/skills/skill.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/skill_templates.h"
#include "battle/skills/unique_skills.h"
#include "battle/templates/battle_templates.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/shell/startup.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/save_fixture.h"
#include "data/startup/data_managers.h"
#include "data/tables/game_tables.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lf::testing {

// A mode that keeps the hero on the nearest enemy and counts nothing else.
class StandingField : public BaseStateSpamEnemy {
 public:
  void RemoveListEnemy(BaseEnemy&) override {}
  void SetHealthBoss() override {}
  void WinState() override {}
  void LoseState() override {}
  StateSpamEnemy Mode() const override { return StateSpamEnemy::Normal; }
  // Set, the hero is given no enemy and stands idle, so that only skills deal damage.
  bool heroStandsStill = false;
  BaseEnemy* GetEnemyHeroAttack() override {
    if (heroStandsStill) return nullptr;
    const auto& listed = EnemyManager::Find()->ListEnemy();
    for (const auto& enemy : listed)
      if (enemy && !enemy->GetStats().IsDead()) return enemy.get();
    return nullptr;
  }
};

// The battle as the game puts it together, over the shipped tables: the managers loaded as at start-up,
// the field with its camera, the hero and its pet, the skill manager and the relic listeners. Enemies are
// set up standing in front of the hero with health enough to outlast any skill.
class SkillBattleTest : public SaveTest {
 protected:
  static constexpr float kFeetY = -2.0f;

  static void SetUpTestSuite() {
    tables = std::make_unique<GameTables>(LoadGameTables(DefaultTablesFolder()));
  }
  static void TearDownTestSuite() { tables.reset(); }

  SkillBattleTest() {
    render::Graphics::Get().Attach(&device);
    Start();
  }
  ~SkillBattleTest() override { render::Graphics::Get().Attach(nullptr); }

  void Start() {
    AddDataManagers(scene->AddRoot("Managers"), *tables);
    RegisterDataLoaders();
    RegisterCoinLoader();
    Startup::LoadManagers();
    RegisterBattleTemplates(runtime->templates());
    RegisterSkillTemplates(runtime->templates());
    RegisterRelicTemplates(runtime->templates());
    BuildField();
  }

  void RestartGame() {
    Restart();
    render::Graphics::Get().Attach(&device);
    Start();
  }

  void BuildField() {
    Node& battle = scene->AddRoot("battle");
    game = &battle.Add<GameManager>();
    manager = &battle.Add<EnemyManager>();
    mode = &battle.Add<StandingField>();
    manager->controllers = {mode};
    Node& eye = scene->AddRoot("camera");
    eye.SetPosition({1.2f, 0, -10});
    camera = &eye.Add<render::Camera>();
    camera->orthographicSize = CameraFollow::kResetSize;
    manager->battleCamera = camera;
    auto& shake = eye.Add<ShakeHandler>();
    eye.Add<CameraController>().shakeHandler = &shake;
    hero = ObjectPool::Spawn(battle_paths::kHero, nullptr, {0, kFeetY, 0}).Get<CharacterControl>();
    GiveHeroUniqueSkills(*hero);
    game->characterControl = hero;
    game->enemyManager = manager;
    pet = ObjectPool::Spawn(battle_paths::kPet).Get<Pet>();
    pet->characterControl = hero;
    game->pet = pet;
    skills = &battle.AddChild("SkillManager").Add<SkillManager>();
    AddRelicSkills(battle, tables->relics);
    relics = RelicSkillManager::Find();
    Frames();
  }

  // `count` enemies standing in a row in front of the hero, 1.1 units apart from `fromX`, each with
  // `health` (enough to outlast a skill, small enough that a hit still shows in its single precision).
  std::vector<BaseEnemy*> Standing(int count, float fromX = 2.5f, LargeNumber health = LargeNumber(1e6f)) {
    std::vector<BaseEnemy*> enemies;
    for (int i = 0; i < count; ++i) {
      auto* enemy = ObjectPool::Spawn(std::string(battle_paths::kEnemies) + "enemies/turnip-imp", nullptr,
                                      {fromX + 1.1f * static_cast<float>(i), kFeetY, 0})
                        .Get<BaseEnemy>();
      enemy->SetUp(health, LargeNumber(1));
      enemy->GetStats().moveSpeed = 0;
      enemies.push_back(enemy);
    }
    hero->SetCharacterTarget(enemies.empty() ? nullptr : enemies.front());
    Frames();
    return enemies;
  }

  static LargeNumber DamageTaken(const std::vector<BaseEnemy*>& enemies) {
    LargeNumber total;
    for (const BaseEnemy* enemy : enemies)
      total = total + (enemy->GetStats().maxHealth - enemy->GetStats().currentHealth);
    return total;
  }

  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) runner->Frame(1.0f / 60.0f, false);
  }

  // Live objects spawned from any skill template: a skill, a piece or an impact.
  int StraySkillObjects(std::string_view prefix = SkillManager::kTemplatePrefix) const {
    int stray = 0;
    std::vector<const Node*> open;
    for (std::size_t i = 0; i < scene->rootCount(); ++i) open.push_back(&scene->root(i));
    while (!open.empty()) {
      const Node* node = open.back();
      open.pop_back();
      if (node->activeInHierarchy() && node->origin() && node->origin()->path().starts_with(prefix) &&
          ObjectPool::IsSpawned(*node))
        ++stray;
      for (std::size_t i = 0; i < node->childCount(); ++i) open.push_back(&node->child(i));
    }
    return stray;
  }

  static inline std::unique_ptr<GameTables> tables;
  render::Device device{{.size = {1080, 1920}, .offscreen = true, .vsync = false}};
  GameManager* game = nullptr;
  EnemyManager* manager = nullptr;
  StandingField* mode = nullptr;
  render::Camera* camera = nullptr;
  CharacterControl* hero = nullptr;
  Pet* pet = nullptr;
  SkillManager* skills = nullptr;
  RelicSkillManager* relics = nullptr;
};

}  // namespace lf::testing
