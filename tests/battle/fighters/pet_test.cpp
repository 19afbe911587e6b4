/*
 * Checks a pet's attack counter, its shooting and the smoothing function that glides a position to
 * a target. The pet is spawned from a template into a scene that already has a GameManager, whose
 * state decides whether a damage event fires a bullet. Attacks and animation events are triggered
 * by hand, and frames are run just for the bullet's flight.
 */
#include <gtest/gtest.h>

#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/fighter_fixture.h"
#include "battle/fighters/pet.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class PetTest : public testing::EngineTest {
 protected:
  // A bare node: nothing built here moves the bullet or lands its hit.
  Template bullet{"Test/Bullet", [](Node&) {}};
  Template number{"Test/Number", testing::BuildNumber};
  Template imp{"Test/Imp", [](Node& root) { testing::BuildEnemy(root, root.Add<EnemyNormal>()); }};
  Template pet{"Test/Pet", [this](Node& root) {
                 auto& companion = root.Add<Pet>();
                 Node& body = root.AddChild("body");
                 companion.animHelper = &body.Add<WorldFigure>();
                 companion.animHelper->SetRig("pets/owl");
                 companion.posSpamVfx = &root.AddChild("muzzle");
                 companion.petBullet = &bullet;
                 companion.textNormal = &number;
               }};

  PetTest() {
    game = &scene->AddRoot("battle").Add<GameManager>();
    companion = ObjectPool::Spawn(pet).Get<Pet>();
    Frames();
  }

  GameManager* game = nullptr;
  Pet* companion = nullptr;
};

TEST_F(PetTest, ItsRelicHookRunsEveryNthAttackAndCountsOnlyWhileSet) {
  int hooked = 0;
  companion->onInitAttack.push_back([&hooked] { ++hooked; });
  companion->SetMaxAttackUseSkill(3);
  // With a limit of 3 the hook runs on attacks 3 and 6, and the seventh leaves the counter at 1.
  for (int i = 0; i < 7; ++i) companion->InitAttack();
  EXPECT_EQ(hooked, 2);
  EXPECT_EQ(companion->currentCountAttack, 1);
  // Zero switches the counting off without resetting it, so the counter keeps its 1.
  companion->SetMaxAttackUseSkill(0);
  companion->InitAttack();
  EXPECT_EQ(companion->currentCountAttack, 1);
  EXPECT_EQ(hooked, 2);
}

TEST_F(PetTest, ShootsOnlyWhileTheBattleIsInPlayAndTheBulletLandsOnItsCurrentTarget) {
  auto& enemy = *ObjectPool::Spawn(imp, glm::vec3(3, 0, 0)).Get<EnemyNormal>();
  enemy.SetUp(LargeNumber(100), LargeNumber(1));
  companion->Target = &enemy;
  companion->SetDamage(LargeNumber(7));
  // Play comes last so that the one shot allowed is fired at the end and the battle is still in
  // play while the bullet flies.
  for (const GameState state : {GameState::Win, GameState::Lose, GameState::Play}) {
    game->gameState = state;
    companion->Figure()->onEvent(AnimationEvent{.name = "damage"});
  }
  EXPECT_EQ(ObjectPool::CountSpawned(bullet), 1);
  // The flight takes 0.2 seconds, about 12 frames at 60 a second, so 30 leave room to spare.
  Frames(30);  // 3 units at 15 a second
  EXPECT_EQ(ObjectPool::CountSpawned(bullet), 0);
  EXPECT_EQ(enemy.GetStats().currentHealth, LargeNumber(93));
}

TEST(SmoothDamp, GlidesToItsTargetInAboutItsTime) {
  glm::vec3 at(0), velocity(0);
  // Fifteen steps of 0.02 make 0.3 seconds, the smoothing time, after which the point is past
  // halfway but not there. The velocity is carried from call to call and must not be reset between
  // them.
  for (int i = 0; i < 15; ++i) at = SmoothDamp(at, glm::vec3(1, 0, 0), velocity, 0.3f, 0.02f);
  EXPECT_GT(at.x, 0.5f);
  EXPECT_LT(at.x, 1.0f);
  for (int i = 0; i < 100; ++i) at = SmoothDamp(at, glm::vec3(1, 0, 0), velocity, 0.3f, 0.02f);
  EXPECT_NEAR(at.x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace lf
