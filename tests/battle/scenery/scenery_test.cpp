#include <gtest/gtest.h>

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

class SceneryTest : public testing::EngineTest {};

TEST_F(SceneryTest, TheCloudHandsTheStageResultOverAsItParts) {
  for (const auto& [state, expected] : {std::pair{GameState::Win, InGameEventType::WinState},
                                        {GameState::Lose, InGameEventType::LoseState}}) {
    GameManager& game = scene->AddRoot("battle").Add<GameManager>();
    Node& root = scene->AddRoot("cloud");
    Node& art = root.AddChild("art");
    auto& figure = art.Add<CanvasFigure>();
    figure.SetRig("props/cloud");
    auto& cloud = root.Add<Cloud>();
    cloud.animHelper = &figure;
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
    root.Destroy();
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
