/*
 * Checks in which order, and in which game states, GameManager ticks its fighters. Each Fighter
 * writes its node's name to the inherited journal, so the journal is the tick order. The fixture
 * wires pet, hero and enemy list, runs one frame, then clears the journal, so a test sees its own
 * steps only.
 */
#include "core/game_manager.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace lf {
namespace {

struct Fighter : Component, BattleFighter {
  void OnUpdate() override {
    journal->push_back(node().name());
    if (onTick) onTick();
  }
  std::vector<std::string>* journal = nullptr;
  std::function<void()> onTick;
};

struct Enemies : Component, LiveEnemies {
  std::size_t EnemyCount() const override { return list.size(); }
  BattleFighter* EnemyAt(std::size_t i) override { return list[i]; }
  std::vector<Fighter*> list;
};

class GameManagerTest : public testing::EngineTest {
 protected:
  GameManagerTest() {
    battle = &scene->AddRoot("battle").Add<GameManager>();
    battle->pet = &Make("pet");
    battle->characterControl = &Make("hero");
    enemies = &scene->AddRoot("enemies").Add<Enemies>();
    battle->enemyManager = enemies;
    Frames(1);
    journal.clear();
  }
  Fighter& Make(const std::string& name) {
    auto& f = scene->AddRoot(name).Add<Fighter>();
    f.journal = &journal;
    return f;
  }
  void Step() { battle->FixedStep(); }
  GameManager* battle = nullptr;
  Enemies* enemies = nullptr;
};

TEST_F(GameManagerTest, PetThenHeroThenEnemiesFromTheLast) {
  EXPECT_EQ(battle->gameState, GameState::Play);
  Fighter& a = Make("a");
  Fighter& b = Make("b");
  Fighter& c = Make("c");
  // Erasing b at index 1 moves c down to index 1, and the walk goes on to index 0, still a. A walk
  // from the front would skip c here.
  enemies->list = {&a, &b, &c};
  // b leaves the list during its own tick; a is still ticked.
  b.onTick = [&] { std::erase(enemies->list, &b); };
  Step();
  EXPECT_THAT(journal, ::testing::ElementsAre("pet", "hero", "c", "b", "a"));
}

TEST_F(GameManagerTest, TutorialFreezesTheBattleAndOtherStatesDoNot) {
  battle->gameState = GameState::Tutorial;
  Step();
  EXPECT_TRUE(journal.empty());
  battle->gameState = GameState::Win;
  Step();
  EXPECT_THAT(journal, ::testing::ElementsAre("pet", "hero"));
}

TEST_F(GameManagerTest, TheEngineTicksItEveryFixedStep) {
  Frames(3);
  // Four entries are two full steps of pet and hero.
  EXPECT_GE(journal.size(), 4u);
}

}  // namespace
}  // namespace lf
