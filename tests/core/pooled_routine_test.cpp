#include <gtest/gtest.h>

#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// A pooled effect that puts itself back in the pool when its routine has run its course, as the skills'
// projectiles and the damage numbers do.
struct SelfRecycling : Behaviour {
  int steps = 0;
  int finished = 0;
  Routine Fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++steps;
      co_await NextFrame{};
    }
    ++finished;
    ObjectPool::Recycle(node());
    co_await NextFrame{};
    ++steps;  // never: the recycle deactivated the node
  }
};

using PooledRoutines = testing::EngineTest;

TEST_F(PooledRoutines, ARoutineThatRecyclesItsOwnNodeStopsAndTheCopyServesAgain) {
  const Template& bolt =
      runtime->templates().Register("Prefabs/Bolt", [](Node& root) { root.Add<SelfRecycling>(); });
  Node& first = ObjectPool::Spawn(bolt);
  auto& flight = *first.Get<SelfRecycling>();
  flight.StartRoutine(flight.Fly(3));
  Frames(6);
  EXPECT_EQ(flight.steps, 3);
  EXPECT_EQ(flight.finished, 1);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(Scheduler::Get().runningCount(), 0u);

  Node& again = ObjectPool::Spawn(bolt);
  EXPECT_EQ(&again, &first) << "the recycled copy comes back";
  flight.StartRoutine(flight.Fly(2));
  Frames(4);
  EXPECT_EQ(flight.finished, 2);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace lf
