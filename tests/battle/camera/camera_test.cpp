/*
 * Runs the battle camera in a small scene, stepping frames and checking the view size, the rig's
 * position and the game state. The fixture puts a game manager on one root, and a camera with its
 * follower on another. Boss zooms start from a static event rather than a call on the follower,
 * and the game state decides whether they may run. Shakes and edge walls are added by the tests
 * that need them.
 */
#include <gtest/gtest.h>

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_follow.h"
#include "battle/camera/screen_fit.h"
#include "battle/camera/shake_handler.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/player_stats.h"
#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class CameraTest : public testing::EngineTest {
 protected:
  CameraTest() {
    game = &scene->AddRoot("battle").Add<GameManager>();
    Node& rig = scene->AddRoot("camera");
    camera = &rig.Add<render::Camera>();
    follow = &rig.Add<CameraFollow>();
    // The follower gets its camera and the rig its place before the first frames run, so each test
    // starts from a scene that has already been stepped.
    follow->main = camera;
    rig.SetPosition({0, 3, -10});
    Frames();
  }

  GameManager* game = nullptr;
  render::Camera* camera = nullptr;
  CameraFollow* follow = nullptr;
};

TEST_F(CameraTest, ShakesNeverGiveWayToWeakerOnes) {
  auto& shake = scene->AddRoot("field").Add<ShakeHandler>();
  shake.StartShake(1, 0.3f);
  // The weaker 0.1 leaves the running 0.3 in place, while the later 0.5 replaces it.
  shake.StartShake(1, 0.1f);
  EXPECT_FLOAT_EQ(shake.ShakePower(), 0.3f);
  shake.StartShake(1, 0.5f);
  EXPECT_FLOAT_EQ(shake.ShakePower(), 0.5f);
  Frames(70);
  EXPECT_FLOAT_EQ(shake.ShakePower(), 0.0f);
  // The node's roll must return to zero with the power, or the field would stay tilted after the
  // shake.
  EXPECT_FLOAT_EQ(shake.node().localEuler().z, 0.0f);
}

TEST_F(CameraTest, AResetAtTheNormalSizeChangesNothingAndOtherwiseRestoresFollowing) {
  follow->isFollowHero = false;
  // The size is still the normal one, so the reset leaves following switched off. At 14 it
  // differs, and the same call restores both.
  follow->OnDefaultSize();
  EXPECT_FALSE(follow->isFollowHero);
  camera->orthographicSize = 14;
  follow->OnDefaultSize();
  EXPECT_FLOAT_EQ(camera->orthographicSize, CameraFollow::kResetSize);
  EXPECT_TRUE(follow->isFollowHero);
}

TEST_F(CameraTest, TheBossZoomWaitsForPlayAndLeavesAWonStageWon) {
  game->gameState = GameState::Tutorial;
  Node& boss = scene->AddRoot("boss");
  boss.SetPosition({6, 0, 0});
  InGameEvent::TriggerAttackBoss(InGameEventType::AttackBoss, &boss);
  // During the tutorial the request is held: ten frames leave the size alone. Switching to Play
  // starts the zoom without a second event.
  Frames(10);
  EXPECT_FLOAT_EQ(camera->orthographicSize, CameraFollow::kResetSize);
  game->gameState = GameState::Play;
  Frames(31);
  EXPECT_EQ(game->gameState, GameState::ZoomCamera);
  EXPECT_NEAR(camera->orthographicSize, CameraFollow::kResetSize / 2, 0.01f);
  // The view halves in size and the rig stops at x = 5, not at the boss's own 6.
  EXPECT_NEAR(follow->node().position().x, 5.0f, 0.01f);
  // The win arrives while the camera is zoomed in. The way back must still restore size and
  // following, but must not set the state back to Play.
  game->gameState = GameState::Win;
  Frames(90);
  EXPECT_EQ(game->gameState, GameState::Win);
  EXPECT_NEAR(camera->orthographicSize, CameraFollow::kResetSize, 0.01f);
  EXPECT_TRUE(follow->isFollowHero);
}

// A dungeon screen resets the size while the camera swings to a campaign boss: the fight the zoom leads
// into starts at once instead of standing at the zoom.
TEST_F(CameraTest, AResetDuringTheBossZoomStillStartsTheFight) {
  int timersStarted = 0;
  follow->onPlayTimeAttackBoss.Connect([&timersStarted] { ++timersStarted; });
  Node& boss = scene->AddRoot("boss");
  InGameEvent::TriggerAttackBoss(InGameEventType::AttackBoss, &boss);
  // Twenty frames are fewer than the 31 that the test above gives the zoom, so the reset cuts into
  // it.
  Frames(20);
  ASSERT_EQ(game->gameState, GameState::ZoomCamera);
  InGameEvent::Trigger(InGameEventType::ResetDefaultSizeCamera);
  // No frame runs between the event and these checks, so the reset itself must resume play and
  // fire the signal.
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_EQ(timersStarted, 1);
  Frames(120);
  EXPECT_EQ(timersStarted, 1) << "the cut zoom does not end a second time";
  EXPECT_FLOAT_EQ(camera->orthographicSize, CameraFollow::kResetSize);
}

TEST_F(CameraTest, EdgeWallsHugTheViewOnThreeSides) {
  auto& walls = scene->AddRoot("walls").Add<ScreenEdgeColliders>();
  Frames();
  // The orthographic size is half the view's height, hence the doubling.
  const float h = 2 * camera->orthographicSize, w = h * camera->aspect();
  const glm::vec3 at = camera->node().position();
  ASSERT_EQ(walls.node().childCount(), 3u);
  // Walls are one unit thick, so a centre half a unit outside puts the inner face on the view's
  // edge. With a width of 8 and the camera at x = 0, the left centre is -4.5.
  EXPECT_FLOAT_EQ(walls.node().Find("Left")->position().x, at.x - w / 2 - 0.5f);
  EXPECT_FLOAT_EQ(walls.node().Find("Right")->position().x, at.x + w / 2 + 0.5f);
  EXPECT_FLOAT_EQ(walls.node().Find("Top")->position().y, at.y + h / 2 + 0.5f);
  EXPECT_EQ(walls.node().Find("Top")->Get<BoxCollider>()->size(), glm::vec2(w, 1));
}

}  // namespace
}  // namespace lf
