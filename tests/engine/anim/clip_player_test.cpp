/*
 * Drives a ClipPlayer over a small state graph and checks which state and clip it reaches. The
 * animation state plays the clips and reports each completed one, the fixture hands that report to
 * the player, and the player then names the ended state and follows its graph. Triggers and flags
 * enter from the other side, through calls that also take the animation state. Start comes first
 * in each test, and tests use it again to show what a restart forgets.
 */
#include "engine/anim/clip_player.h"

#include <gtest/gtest.h>

#include "engine/anim/rig_folder.h"

namespace lf {
namespace {

// A day cell's claim: it waits, plays its claim once when told "Reward", then settles.
std::shared_ptr<const ClipGraph> ClaimGraph() {
  return std::make_shared<const ClipGraph>(ClipGraph{
      .states = {{"Idle", "idle", true}, {"Reward", "swing", false, "Claimed"}, {"Claimed", "rest", false}},
      .transitions = {{"Idle", "Reward", "Reward"}, {"Claimed", "Again", "Idle"}},
  });
}

class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest() {
    // Closes the loop between the two objects: Step completes a clip, and this callback passes it
    // to the player, which can then change the clip on the same state.
    AnimationListener listener;
    listener.onComplete = [this](int track, const Clip& clip) { player.OnComplete(state, track, clip); };
    state.SetListener(listener);
    player.onStateEnd = [this](const std::string& name) { ended.push_back(name); };
  }

  test::RigFolder folder{"fx/swing", test::kSwingRig};
  RigLibrary library{folder.Root()};
  AnimationState state{library.Get("fx/swing")};
  ClipPlayer player{ClaimGraph()};
  std::vector<std::string> ended;
};

TEST_F(ClipPlayerTest, ATriggerPlaysAStateWhoseEndIsToldAndMovesOn) {
  player.Start(state);
  EXPECT_EQ(player.CurrentState(), "Idle");
  state.Step(3);
  EXPECT_TRUE(ended.empty()) << "a looping state never ends";

  player.SetTrigger(state, "Reward");
  EXPECT_EQ(player.CurrentState(), "Reward");
  EXPECT_EQ(state.Current(0)->name, "swing");
  // Neither Reward nor Claimed has a way out on "Reward", so this repeat must not replay the
  // swing.
  player.SetTrigger(state, "Reward");
  // The swing lasts 0.45 s, so one step of 0.5 s runs past its end.
  state.Step(0.5f);
  EXPECT_EQ(ended, (std::vector<std::string>{"Reward"}));
  EXPECT_EQ(player.CurrentState(), "Claimed");
  EXPECT_EQ(state.Current(0)->name, "rest");
  state.Step(1);
  EXPECT_EQ(ended, (std::vector<std::string>{"Reward", "Claimed"}));
}

TEST_F(ClipPlayerTest, ATriggerWaitsForAStateThatTakesItAndStartForgetsIt) {
  player.Start(state);
  player.SetTrigger(state, "Reward");
  player.SetTrigger(state, "Again");
  EXPECT_EQ(player.CurrentState(), "Reward") << "nothing leaves Reward on a trigger";
  state.Step(0.5f);
  EXPECT_EQ(player.CurrentState(), "Idle") << "Claimed took the waiting trigger";

  player.SetTrigger(state, "Again");
  player.Start(state);
  // "Again" was waiting before the restart. Had it survived, Claimed would have passed straight on
  // to Idle.
  player.SetTrigger(state, "Reward");
  state.Step(0.5f);
  EXPECT_EQ(player.CurrentState(), "Claimed");
  EXPECT_THROW(player.Play(state, "Gone"), std::out_of_range);
}

TEST_F(ClipPlayerTest, AFlagLeadsOnWhileItHoldsAndStartClearsIt) {
  ClipPlayer burning{std::make_shared<const ClipGraph>(ClipGraph{
      .states = {{"Burn", "idle", true}, {"End", "rest", false}},
      .flagTransitions = {{"", "isEnd", true, "End"}, {"End", "isEnd", false, "Burn"}},
  })};
  burning.Start(state);
  burning.SetFlag(state, "isEnd", true);
  EXPECT_EQ(burning.CurrentState(), "End") << "and it does not enter End again and again";
  burning.SetFlag(state, "isEnd", false);
  EXPECT_EQ(burning.CurrentState(), "Burn");
  burning.SetFlag(state, "isEnd", true);
  burning.Start(state);
  EXPECT_EQ(burning.CurrentState(), "Burn");
}

}  // namespace
}  // namespace lf
