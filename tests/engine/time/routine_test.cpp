/*
 * Tests coroutines that a component starts and a scheduler resumes frame by frame: when steps run,
 * how waits and nested routines behave, and what ends them. A component records the steps it
 * reaches in a list, which the tests compare after a number of frames, together with the
 * scheduler's count of what still runs. Deactivating the node stops its routines for good, while a
 * task goes on until its owner is destroyed.
 */
#include "engine/time/routine.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/time/behaviour.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using Routines = testing::EngineTest;

// Steps of its routines, by name, in order.
struct Runner : Behaviour {
  std::vector<std::string> steps;

  Routine Count(int n) {
    for (int i = 0; i < n; ++i) {
      steps.push_back("count" + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine Waits(float seconds) {
    steps.push_back("before");
    co_await WaitSeconds{seconds};
    steps.push_back("after");
  }
  Routine Parent() {
    steps.push_back("parent-start");
    co_await Count(2);
    steps.push_back("parent-end");
  }
  // Ends without ever suspending; a parent that awaits it must go on in the same step rather than
  // lose a frame.
  Routine Immediate() { co_return; }
  Routine ParentOfImmediate() {
    co_await Immediate();
    steps.push_back("went on at once");
  }
  Routine DeactivateSelf() {
    steps.push_back("deactivating");
    node().SetActive(false);
    // Deactivation takes hold at the next await, not in the middle of a step, so this line is
    // still recorded.
    steps.push_back("runs to its await");
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine DestroySelf() {
    node().Destroy();
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine Throws() {
    // The await moves the throw to a later frame, so it comes up while the scheduler resumes the
    // routine and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Task Background() {
    for (;;) {
      steps.push_back("task");
      co_await NextFrame{};
    }
  }
};

TEST_F(Routines, FirstStepRunsAtOnceThenOncePerFrame) {
  auto& r = scene->AddRoot("r").Add<Runner>();
  RoutineHandle h = r.StartRoutine(r.Count(3));
  EXPECT_EQ(r.steps, std::vector<std::string>{"count0"});
  Frames(1);
  EXPECT_EQ(r.steps.size(), 2u);
  // The third step needs one of these frames and the end of the routine another, since Count
  // awaits once more after its last step; only then is the handle empty.
  Frames(5);
  EXPECT_EQ(r.steps.size(), 3u);
  EXPECT_FALSE(h);
}

TEST_F(Routines, WaitSecondsFollowsScaledTimeAndStopsWithTimeScaleZero) {
  auto& r = scene->AddRoot("r").Add<Runner>();
  r.StartRoutine(r.Waits(0.5f));
  Frames(20);
  EXPECT_EQ(r.steps.back(), "before");
  Time::Get().timeScale = 0.0f;
  Frames(60);
  EXPECT_EQ(r.steps.back(), "before") << "scaled waits do not pass while the game is paused";
  Time::Get().timeScale = 1.0f;
  // At normal scale the wait takes more than 20 frames and at most 20 + 12 = 32; the 60 paused
  // ones in between must add nothing.
  Frames(12);
  EXPECT_EQ(r.steps.back(), "after");
}

TEST_F(Routines, ChildRoutinesRunInsideTheirParent) {
  auto& r = scene->AddRoot("r").Add<Runner>();
  r.StartRoutine(r.Parent());
  Frames(3);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"parent-start", "count0", "count1", "parent-end"}));
  r.steps.clear();
  r.StartRoutine(r.ParentOfImmediate());
  EXPECT_EQ(r.steps, std::vector<std::string>{"went on at once"});
}

TEST_F(Routines, ARoutineThatDeactivatesOrDestroysItsOwnNodeStops) {
  auto& a = scene->AddRoot("a").Add<Runner>();
  a.StartRoutine(a.DeactivateSelf());
  EXPECT_EQ(a.steps, (std::vector<std::string>{"deactivating", "runs to its await"}));
  a.node().SetActive(true);  // back on in the same frame: the routine stays stopped
  Frames(3);
  EXPECT_EQ(a.steps.size(), 2u);

  Ref<Node> b(scene->AddRoot("b"));
  auto& runner = b->Add<Runner>();
  runner.StartRoutine(runner.DestroySelf());
  Frames(3);
  EXPECT_FALSE(b);
  EXPECT_EQ(Scheduler::Get().runningCount(), 0u);
}

TEST_F(Routines, TasksGoOnWhileInactiveAndEndWithTheirOwner) {
  Node& node = scene->AddRoot("t");
  auto& r = node.Add<Runner>();
  r.StartTask(r.Background());
  node.SetActive(false);
  Frames(2);
  // One step at the start and one in each of the two frames, although the node is inactive.
  EXPECT_EQ(r.steps.size(), 3u);
  node.Destroy();
  Frames(2);
  EXPECT_EQ(Scheduler::Get().runningCount(), 0u);
}

TEST_F(Routines, AnErrorEndsTheRoutineAndIsCounted) {
  auto& r = scene->AddRoot("r").Add<Runner>();
  r.StartRoutine(r.Throws());
  Frames(2);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Scheduler::Get().runningCount(), 0u);
}

TEST_F(Routines, UnloadingASceneUnderWaitingRoutinesEndsThem) {
  runtime->scenes().Register("Waiting", [](Scene& s) { s.AddRoot("r").Add<Runner>(); });
  Scene& waiting = runtime->scenes().Load("Waiting", LoadMode::Additive);
  auto* r = waiting.root(0).Get<Runner>();
  r->StartRoutine(r->Waits(100.0f));
  r->StartRoutine(r->Parent());
  // Three and not two: Parent is waiting on Count, which is counted as running beside Parent and
  // Waits.
  EXPECT_EQ(Scheduler::Get().runningCount(), 3u);
  // The unload must end a parent together with the child it waits on, and do so without an error
  // being counted.
  runtime->scenes().UnloadAsync("Waiting");
  Frames(2);
  EXPECT_EQ(Scheduler::Get().runningCount(), 0u);
  EXPECT_EQ(errors, 0);
}

TEST_F(Routines, StopByHandleAndStopAll) {
  auto& r = scene->AddRoot("r").Add<Runner>();
  RoutineHandle h = r.StartRoutine(r.Count(100));
  r.StartRoutine(r.Count(100));
  r.StopRoutine(h);
  EXPECT_FALSE(h);
  // Stopping by handle ends that one routine; the other, started by the same component from the
  // same method, runs on.
  EXPECT_EQ(Scheduler::Get().runningCount(), 1u);
  r.StopAllRoutines();
  EXPECT_EQ(Scheduler::Get().runningCount(), 0u);
}

}  // namespace
}  // namespace lf
