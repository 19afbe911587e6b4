/*
 * Checks three ways to keep one shared instance: a component in the scene, a plain object made on
 * first use and an asset loaded from a path. Some tests replace the Runtime halfway to show that
 * an instance lasts as long as the run, not the process. They reset runner before runtime, because
 * a FrameRunner is built on the Runtime.
 */
#include "core/mono_singleton.h"

#include <gmock/gmock.h>

#include "core/project_singleton.h"
#include "core/scriptable_singleton.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class Counter : public MonoSingleton<Counter> {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};

using MonoSingletonTest = testing::EngineTest;

TEST_F(MonoSingletonTest, FirstCopyKeepsTheSlotAndADuplicateGoesAtTheEndOfTheFrame) {
  Counter& first = scene->AddRoot("first").Add<Counter>();
  Node& second = scene->AddRoot("second");
  Counter& duplicate = second.Add<Counter>();
  Frames(1);
  EXPECT_EQ(Counter::Instance(), &first);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(scene->Find("second"), nullptr) << "the duplicate's object is destroyed";
  (void)duplicate;
  EXPECT_TRUE(lines.empty());
}

TEST_F(MonoSingletonTest, MissingManagerWarnsWithItsFullNameAndANewCopyTakesTheSlot) {
  Node& holder = scene->AddRoot("holder");
  holder.Add<Counter>();
  Frames(1);
  holder.Destroy();
  EXPECT_EQ(Counter::Instance(), nullptr) << "a manager being destroyed counts as absent";
  Frames(1);
  EXPECT_EQ(Counter::Instance(), nullptr);
  EXPECT_THAT(lines, ::testing::Each(::testing::StrEq("lf::(anonymous namespace)::Counter is NULL.")));
  // Each also passes on an empty list, so this count is what proves that both failed reads, before
  // and after the frame, were logged.
  EXPECT_EQ(lines.size(), 2u);

  Counter& again = scene->AddRoot("again").Add<Counter>();
  Frames(1);
  EXPECT_EQ(Counter::Instance(), &again);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(MonoSingletonTest, ARestartedRuntimeStartsWithAnEmptySlot) {
  scene->AddRoot("holder").Add<Counter>();
  Frames(1);
  // Without a filled slot here, the last check would pass without showing anything.
  ASSERT_NE(Counter::Find(), nullptr);
  runner.reset();
  runtime.reset();
  runtime = std::make_unique<Runtime>();
  EXPECT_EQ(Counter::Find(), nullptr);
}

struct Plain {
  int value = 0;
};

TEST_F(MonoSingletonTest, ProjectSingletonIsMadeOnceAndAgainAfterBeingCleared) {
  ProjectSingleton<Plain>::Instance().value = 7;
  EXPECT_EQ(&ProjectSingleton<Plain>::Instance(), &ProjectSingleton<Plain>::Instance());
  EXPECT_EQ(ProjectSingleton<Plain>::Instance().value, 7);
  ProjectSingleton<Plain>::SetInstance(nullptr);
  // Reading 0 and not 7 shows that a new Plain was made.
  EXPECT_EQ(ProjectSingleton<Plain>::Instance().value, 0);
}

// A data asset that counts its loads; "Managers/Missing" stands for an asset that is not there.
struct Asset : ScriptableSingleton<Asset> {
  static std::unique_ptr<Asset> LoadResource(const std::string& path) {
    ++loads;
    return path == "Managers/Asset" ? std::make_unique<Asset>() : nullptr;
  }
  // Static, so it outlives a replaced Runtime; the test sets it to zero first and can then count
  // loads across two runs.
  static inline int loads = 0;
};

TEST_F(MonoSingletonTest, ScriptableSingletonLoadsFromItsResourcePathOnce) {
  Asset::loads = 0;
  EXPECT_EQ(Asset::ResourcePath(), "Managers/Asset");
  Asset* first = Asset::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Asset::Instance(), first);
  EXPECT_EQ(Asset::loads, 1);
  // The old scene pointer is useless once its Runtime is gone, so runner and scene are both made
  // again before a node is added.
  runner.reset();
  runtime.reset();
  runtime = std::make_unique<Runtime>();
  runner = std::make_unique<FrameRunner>(*runtime);
  runtime->scenes().Register("Test", [](Scene&) {});
  scene = &runtime->scenes().Load("Test");
  auto& host = scene->AddRoot("host").Add<Behaviour>();
  host.StartRoutine(Asset::LoadAsync());
  EXPECT_EQ(Asset::loads, 1) << "the routine loads on a later frame";
  Frames(1);
  EXPECT_EQ(Asset::loads, 2) << "a new run loads anew";
  EXPECT_NE(Asset::Instance(), nullptr);
}

}  // namespace
}  // namespace lf
