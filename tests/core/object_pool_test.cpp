/*
 * Follows pooled copies through their life: Spawn hands out a waiting copy or makes one, Recycle
 * switches it off and keeps it, and copies that stay unneeded are destroyed. The tests share one
 * template, whose Wakes component counts activations. The pool itself is a component on a node in
 * the current scene. Destroyed nodes disappear when a frame runs, so tests call Frames(1) before
 * they look for them.
 */
#include "core/object_pool.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// Counts how often a copy wakes, to show that pre-made copies wake only when spawned.
struct Wakes : Component {
  void OnEnable() override { ++enables; }
  int enables = 0;
};

class ObjectPoolTest : public testing::EngineTest {
 protected:
  ObjectPoolTest()
      : prefab(runtime->templates().Register("Prefabs/Coin", [](Node& root) { root.Add<Wakes>(); })) {}
  const Template& prefab;
};

TEST_F(ObjectPoolTest, FirstSpawnTakesThePreMadeCopyAndARecycledCopyComesBack) {
  Node& parent = scene->AddRoot("parent");
  Node& first = ObjectPool::Spawn(prefab, &parent, glm::vec3(1, 2, 0));
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 0);
  EXPECT_TRUE(first.activeInHierarchy());
  EXPECT_EQ(first.parent(), &parent);
  EXPECT_EQ(first.localPosition(), glm::vec3(1, 2, 0));
  EXPECT_EQ(first.Get<Wakes>()->enables, 1);
  EXPECT_EQ(first.origin(), &prefab) << "a copy remembers its template";

  Node& second = ObjectPool::Spawn(prefab);
  EXPECT_NE(&second, &first) << "no recycle, so a new copy";
  EXPECT_EQ(ObjectPool::CountSpawned(prefab), 2);

  ObjectPool::Recycle(first);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(ObjectPool::IsSpawned(first));
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 1);
  // The same address as first: a waiting copy is used before a new one is made, which leaves the
  // pool empty.
  EXPECT_EQ(&ObjectPool::Spawn(prefab, glm::vec3(5, 0, 0)), &first);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST_F(ObjectPoolTest, RecyclingAStrangerDestroysItAndLogsOnce) {
  Node& stranger = scene->AddRoot("stranger");
  ObjectPool::Recycle(stranger);
  Frames(1);
  EXPECT_EQ(scene->Find("stranger"), nullptr);
  EXPECT_THAT(lines, ::testing::ElementsAre("Destroy stranger"));
}

TEST_F(ObjectPoolTest, ADestroyedPooledCopyIsSkipped) {
  ObjectPool::CreatePool(prefab, 2);
  std::vector<Node*> pooled;
  ObjectPool::GetPooled(prefab, pooled);
  ASSERT_EQ(pooled.size(), 2u);
  EXPECT_EQ(pooled[0]->Get<Wakes>()->enables, 0) << "pre-made copies stay asleep";
  // After the next frame pooled[0] points to a destroyed node and must not be used; the test then
  // needs only the address in pooled[1].
  pooled[0]->Destroy();
  Frames(1);
  EXPECT_EQ(&ObjectPool::Spawn(prefab), pooled[1]);
}

TEST_F(ObjectPoolTest, DestroyAllPoolsAndSpawnedLeavesNothing) {
  Node& live = ObjectPool::Spawn(prefab);
  Node& recycled = ObjectPool::Spawn(prefab);
  // Ids are taken up front because both references dangle once the frame has destroyed the nodes.
  const ObjectId liveId = live.id(), recycledId = recycled.id();
  ObjectPool::Recycle(recycled);
  ObjectPool::instance().DestroyAllPoolsAndSpawned();
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
  EXPECT_FALSE(ObjectPool::IsSpawned(live));
  Frames(1);
  EXPECT_EQ(runtime->objects().Find(liveId), nullptr);
  EXPECT_EQ(runtime->objects().Find(recycledId), nullptr);
}

TEST_F(ObjectPoolTest, RecycleAllAndADelayedRecycle) {
  Node& a = ObjectPool::Spawn(prefab);
  ObjectPool::Spawn(prefab);
  ObjectPool::RecycleAll(prefab);
  EXPECT_EQ(ObjectPool::CountSpawned(prefab), 0);
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 2);

  Node& copy = ObjectPool::Spawn(prefab);
  EXPECT_EQ(&copy, &a);
  auto& host = scene->AddRoot("host").Add<Behaviour>();
  ObjectPool::DelayRecycle(copy, host, 0.5f);
  // At 60 frames a second, 20 frames are 0.33 s, short of the 0.5 s delay, and 40 frames are 0.67
  // s, past it.
  Frames(20);
  EXPECT_TRUE(ObjectPool::IsSpawned(copy));
  Frames(20);
  EXPECT_FALSE(ObjectPool::IsSpawned(copy));
}

TEST_F(ObjectPoolTest, CopiesOfABurstAreLetGoAfterTwoCalmerStretchesButNeverBelowTheMadeSize) {
  ObjectPool::CreatePool(prefab, 2);
  // Stays out for the whole test, so it counts towards the need of every stretch but never among
  // the pooled copies.
  Node& held = ObjectPool::Spawn(prefab);
  // Spawns `count` copies at once and hands them back, a stretch after the last such play.
  const auto play = [&](int count) {
    // Moves the clock on by a whole stretch, so that each play falls into a new one without
    // thousands of frames.
    Time::Get().unscaledTime += ObjectPool::kDemandSeconds;
    std::vector<Node*> copies;
    // All copies are out before the first goes back. Recycling inside this loop would need one
    // copy at a time, whatever the count.
    for (int i = 0; i < count; ++i) copies.push_back(&ObjectPool::Spawn(prefab));
    for (Node* copy : copies) ObjectPool::Recycle(*copy);
    Frames(1);
  };
  std::vector<Node*> burst;
  // One of the two made copies is still waiting, so the burst adds eight; with the held one there
  // are now ten.
  for (int i = 0; i < 9; ++i) burst.push_back(&ObjectPool::Spawn(prefab));
  for (Node* copy : burst) ObjectPool::Recycle(*copy);
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 9);

  play(3);
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 9) << "the burst's stretch just ended";
  play(3);
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 9) << "the stretch before was the burst's";
  play(3);
  // Each of the last two finished stretches needed four copies, three played and one held. Four
  // are kept, and three of them wait in the pool.
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 3) << "two stretches needed three besides the held one";
  // Waiting copies are children of the pool's node, while the held one was spawned without a
  // parent and is not counted.
  EXPECT_EQ(ObjectPool::instance().node().childCount(), 3u) << "the others are destroyed, not just forgotten";
  for (int stretch = 0; stretch < 3; ++stretch) play(1);
  // The held copy and one waiting copy make up the two from CreatePool.
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 1) << "a pool keeps the two copies it was made with";
  EXPECT_TRUE(ObjectPool::IsSpawned(held)) << "a live copy is never let go";
  std::vector<Node*> pooled;
  ObjectPool::GetPooled(prefab, pooled);
  EXPECT_EQ(&ObjectPool::Spawn(prefab), pooled.front()) << "the copies kept are still handed out";
}

TEST_F(ObjectPoolTest, ASceneChangeLeavesTheNextUseANewPool) {
  // The id is kept, not a pointer, because the old pool goes away with its scene.
  const ObjectId old = ObjectPool::instance().id();
  runtime->scenes().Register("Other", [](Scene&) {});
  runtime->scenes().Load("Other");
  Frames(1);
  EXPECT_EQ(runtime->objects().Find(old), nullptr);
  EXPECT_EQ(ObjectPool::instance().node().scene()->name(), "Other");
}

}  // namespace
}  // namespace lf
