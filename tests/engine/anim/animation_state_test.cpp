/*
 * Steps an animation state through clips of a small test rig and compares the order of its
 * callbacks with an expected list. SetClip starts a clip at once, QueueClip appends one, and Step
 * moves time forward, firing events, completions and ends through the listener as it goes. The
 * fixture's log collects these as text, and Take() empties it between phases.
 */
#include "engine/anim/animation_state.h"

#include <gtest/gtest.h>

#include "engine/anim/rig_folder.h"

namespace lf {
namespace {

// Keeps what a figure tells, in order: event names, "complete" and "end:<clip>".
struct Log {
  std::vector<std::string> lines;
  // The callbacks hold a pointer to this Log, so it must stay in place for as long as they can be
  // called.
  AnimationListener Listener() {
    return {
        .onEvent = [this](int, const Clip&, const ClipEvent& event) { lines.push_back(event.name); },
        .onComplete = [this](int, const Clip&) { lines.push_back("complete"); },
        .onEnd = [this](int, const Clip& clip) { lines.push_back("end:" + clip.name); },
    };
  }
};

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() { state.SetListener(log.Listener()); }
  std::vector<std::string> Take() { return std::exchange(log.lines, {}); }

  // Members are built in the order of declaration: the library needs the folder, and the state
  // needs the library.
  test::RigFolder folder{"fx/swing", test::kSwingRig};
  RigLibrary library{folder.Root()};
  AnimationState state{library.Get("fx/swing")};
  Log log;
};

struct Pace {
  float frameSeconds;
  float speed;
};

// Whatever the frame length and speed, each pass fires its events once and in order, with nothing drawn.
TEST_F(AnimationStateTest, EachPassFiresItsEventsOnceInOrderAtAnyFrameLengthAndSpeed) {
  constexpr float kClipSeconds = 0.45f;
  constexpr int kPasses = 5;
  // Stop a tenth of a second into the sixth pass, well clear of any event.
  constexpr float kClipTime = kPasses * kClipSeconds + 0.1f;
  // Five full passes and 0.1 s of a sixth make 2.35 s of clip time, so the sixth has fired its
  // "start" and nothing more.
  std::vector<std::string> expected;
  for (int pass = 0; pass < kPasses; ++pass)
    expected.insert(expected.end(), {"start", "damage", "end", "complete"});
  expected.push_back("start");

  for (const float frame : {1 / 144.0f, 1 / 60.0f, 1 / 30.0f, 0.1f, 0.25f, 0.45f, 0.5f, 1.0f, 2.0f}) {
    for (const float speed : {0.5f, 1.0f, 2.5f}) {
      SCOPED_TRACE(::testing::Message() << "frame " << frame << " s, speed " << speed);
      state.SetSpeed(speed);
      state.SetClip(0, "swing", true);
      // Replacing the clip of the previous round logs an end, which must not count towards this
      // round.
      Take();
      const double seconds = kClipTime / speed;
      double elapsed = 0;
      for (; elapsed + frame <= seconds; elapsed += frame) state.Step(frame);
      // The last, shorter step makes the total exact. At speed 2.5 with frames of 2 s the loop
      // does not run, and this one step covers all five passes.
      state.Step(static_cast<float>(seconds - elapsed));
      EXPECT_EQ(Take(), expected);
      EXPECT_NEAR(state.TrackTime(0), 0.1f, 1e-3);
    }
  }
}

TEST_F(AnimationStateTest, AQueuedClipFollowsTheEndOfThePass) {
  state.SetClip(0, "swing", false);
  state.QueueClip(0, "idle", true);
  state.Step(0.5f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start", "damage", "end", "complete", "end:swing"}));
  EXPECT_EQ(state.Current(0)->name, "idle");
  EXPECT_NEAR(state.TrackTime(0), 0.05f, 1e-5) << "the rest of the frame goes to the next clip";
  EXPECT_FALSE(state.IsDone(0));

  state.SetClip(0, "swing", true);
  state.QueueClip(0, "rest", false);
  Take();
  // 0.3 s is short of the 0.45 s pass, so the queued clip waits; the second 0.3 s crosses its end.
  state.Step(0.3f);
  EXPECT_EQ(state.Current(0)->name, "swing") << "a loop finishes its pass first";
  state.Step(0.3f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start", "damage", "end", "complete", "end:swing"}));
  state.Step(1);
  // A finished clip with nothing queued behind it reports completion but no end, which comes when
  // the next clip replaces it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"complete"}));
  EXPECT_TRUE(state.IsDone(0));
  EXPECT_EQ(state.Current(0)->name, "rest") << "a finished clip holds its last frame";

  state.QueueClip(0, "idle", false);
  EXPECT_EQ(state.Current(0)->name, "idle") << "a finished track takes a queued clip at once";
  EXPECT_EQ(Take(), (std::vector<std::string>{"end:rest"}));
}

TEST_F(AnimationStateTest, DoneClearedAndHeld) {
  EXPECT_TRUE(state.IsDone(0)) << "an empty track is done";
  state.SetClip(0, "swing", true);
  state.Step(0.44f);
  EXPECT_FALSE(state.IsDone(0));
  state.Step(0.02f);
  EXPECT_TRUE(state.IsDone(0)) << "a loop is done once its first pass is";

  state.Step(0.18f);
  Take();
  state.Clear(0);
  // Clearing reports the end but no completion, since the second pass was cut short.
  EXPECT_EQ(Take(), (std::vector<std::string>{"end:swing"}));
  EXPECT_EQ(state.Current(0), nullptr);
  EXPECT_TRUE(state.IsDone(0));
  EXPECT_EQ(state.PoseOf(0).clip->name, "swing") << "a cleared track keeps its pose";
  // 0.44 + 0.02 + 0.18 is 0.64 s, which is 0.19 s into the second pass.
  EXPECT_NEAR(state.PoseOf(0).time, 0.19f, 1e-5);
  state.Step(5);
  EXPECT_TRUE(Take().empty());
  state.SetToSetupPose();
  EXPECT_EQ(state.PoseOf(0).clip, nullptr);
}

TEST_F(AnimationStateTest, AListenerThatChangesTheTrackStopsTheOldClipAtOnce) {
  AnimationListener listener;
  listener.onEvent = [&](int track, const Clip&, const ClipEvent& event) {
    log.lines.push_back(event.name);
    if (event.name == "damage") state.SetClip(track, "rest", false);
  };
  // This replaces the fixture's listener and leaves the other two callbacks empty, which the state
  // has to accept; that is why no end is logged.
  state.SetListener(listener);
  state.SetClip(0, "swing", true);
  state.Step(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start", "damage"}));
  EXPECT_EQ(state.Current(0)->name, "rest");
  // The rest of the 2 s step is dropped here, whereas a queued clip receives what is left of the
  // frame.
  EXPECT_FLOAT_EQ(state.TrackTime(0), 0);
}

TEST_F(AnimationStateTest, SpeedsMultiplyAndANewClipStartsAtItsOwnSpeed) {
  state.SetSpeed(2);
  state.SetClip(0, "idle", true);
  state.SetTrackSpeed(0, 0.5f);
  state.Step(0.2f);
  // 0.2 s x 2 x 0.5 gives 0.2 s of clip time.
  EXPECT_FLOAT_EQ(state.TrackTime(0), 0.2f);
  state.SetTrackSpeed(0, 0);
  state.Step(1);
  EXPECT_FLOAT_EQ(state.TrackTime(0), 0.2f) << "a frozen track stays where it is";
  state.SetClip(0, "idle", true);
  state.Step(0.1f);
  // Setting a clip discards the track's speed of 0, while the state's own speed of 2 remains: 0.1
  // x 2 = 0.2.
  EXPECT_FLOAT_EQ(state.TrackTime(0), 0.2f);
  state.SetSpeed(-1);
  // A negative speed is held at 0, so time does not run backwards.
  EXPECT_FLOAT_EQ(state.Speed(), 0);
}

TEST_F(AnimationStateTest, UnknownNamesAreRefused) {
  EXPECT_FLOAT_EQ(state.Duration("swing"), 0.45f);
  EXPECT_TRUE(state.HasClip("idle"));
  EXPECT_FALSE(state.HasClip("jump"));
  EXPECT_THROW(state.Duration("jump"), std::out_of_range);
  EXPECT_THROW(state.SetClip(0, "jump", true), std::out_of_range);
  EXPECT_THROW(state.SetSkin("gold"), std::out_of_range);
  // Tracks are numbered from 0, so the count itself is the first index out of range.
  EXPECT_THROW(state.SetClip(AnimationState::kTrackCount, "idle", true), std::out_of_range);
  // The refused calls left the track empty.
  EXPECT_EQ(state.Current(0), nullptr);
}

}  // namespace
}  // namespace lf
