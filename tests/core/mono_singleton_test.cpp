#include "core/mono_singleton.h"

#include <gmock/gmock.h>

#include "core/project_singleton.h"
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
  EXPECT_EQ(lines.size(), 2u);

  Counter& again = scene->AddRoot("again").Add<Counter>();
  Frames(1);
  EXPECT_EQ(Counter::Instance(), &again);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(MonoSingletonTest, ARestartedRuntimeStartsWithAnEmptySlot) {
  scene->AddRoot("holder").Add<Counter>();
  Frames(1);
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
  EXPECT_EQ(ProjectSingleton<Plain>::Instance().value, 0);
}

}  // namespace
}  // namespace lf
