#include <gtest/gtest.h>

#include "battle/fighters/enemy_manager.h"
#include "battle/scenery/cloud.h"
#include "battle/scenery/parallax.h"
#include "core/game_manager.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class Heard : public QBEventListener<InGameEvent> {
 public:
  std::vector<InGameEventType> kinds;
  void OnQBEvent(InGameEvent record) override { kinds.push_back(record.EventType); }
};

class SceneryTest : public testing::EngineTest {
 protected:
  // The full-screen clouds on a root of their own.
  Cloud& AddCloud() {
    Node& root = scene->AddRoot("cloud");
    auto& figure = root.AddChild("art").Add<CanvasFigure>();
    figure.SetRig("props/cloud");
    auto& cloud = root.Add<Cloud>();
    cloud.animHelper = &figure;
    return cloud;
  }
};

TEST_F(SceneryTest, TheCloudHandsTheStageResultOverAsItParts) {
  for (const auto& [state, expected] : {std::pair{GameState::Win, InGameEventType::WinState},
                                        {GameState::Lose, InGameEventType::LoseState}}) {
    GameManager& game = scene->AddRoot("battle").Add<GameManager>();
    Cloud& cloud = AddCloud();
    Heard heard;
    QBEventManager::AddListener<InGameEvent>(&heard);
    Frames();
    game.gameState = state;
    cloud.StartAnimation();
    Frames(60);  // the clouds part at 1 s
    EXPECT_TRUE(heard.kinds.empty());
    Frames(30);
    // Without a skill manager the reset still reaches the hero, before the result.
    EXPECT_EQ(heard.kinds, (std::vector<InGameEventType>{InGameEventType::ResetCooldownSkill, expected}));
    EXPECT_EQ(game.gameState, GameState::Play);
    QBEventManager::RemoveListener<InGameEvent>(&heard);
    game.node().Destroy();
    cloud.node().Destroy();
    Frames();
  }
}

// The player left for a dungeon while the clouds passed, before they parted or in the moment after: the
// stage result is the campaign's, so nothing is handed to the mode that runs now.
TEST_F(SceneryTest, TheCloudHandsNothingOverOnceTheBattleHasSwitchedModes) {
  for (const int switchAtFrame : {30, 65}) {  // the clouds part at frame 60 and hand over at frame 78
    Node& battle = scene->AddRoot("battle");
    GameManager& game = battle.Add<GameManager>();
    EnemyManager& enemies = battle.Add<EnemyManager>();
    Cloud& cloud = AddCloud();
    Heard heard;
    QBEventManager::AddListener<InGameEvent>(&heard);
    Frames();
    game.gameState = GameState::Lose;
    cloud.StartAnimation();
    Frames(switchAtFrame);
    enemies.ChangeState(StateSpamEnemy::DungeonGold);
    game.gameState = GameState::Win;  // the dungeon's own end, under its own banner
    heard.kinds.clear();
    Frames(90 - switchAtFrame);
    EXPECT_TRUE(heard.kinds.empty()) << switchAtFrame;
    EXPECT_EQ(game.gameState, GameState::Win) << switchAtFrame;
    QBEventManager::RemoveListener<InGameEvent>(&heard);
    battle.Destroy();
    cloud.node().Destroy();
    Frames();
  }
}

TEST_F(SceneryTest, AStillLayerOnlyJumpsByItsWidthWhenTheCameraIsAWidthAway) {
  Node& eye = scene->AddRoot("camera");
  Node& layers = scene->AddRoot("layers");
  Node& layer = layers.AddChild("hills");
  auto& parallax = layer.Add<Parallax>();
  parallax.length = 10;
  parallax.cam = &eye;
  Frames();
  eye.SetPosition({5, 0, 0});
  Frames();
  EXPECT_FLOAT_EQ(layer.position().x, 0);
  eye.SetPosition({11, 0, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(parallax.StartPos(), 10);
  EXPECT_FLOAT_EQ(layer.position().x, 10);
}

}  // namespace
}  // namespace lf
