/*
 * Tests a set of unrelated helpers, each at the edges of its rules: waiting routines, cached
 * component lookup, a dictionary stored as two lists, text colouring and the classing of screen
 * shapes. Only the first two need a scene, so the others run without the engine fixture.
 */
#include <gmock/gmock.h>

#include "core/cache_get_component.h"
#include "core/common_ienumerator.h"
#include "core/serializable_dictionary.h"
#include "core/string_logging_extensions.h"
#include "core/this_platform.h"
#include "engine/time/behaviour.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using SmallUtilitiesTest = testing::EngineTest;

TEST_F(SmallUtilitiesTest, FrameWaitsCountFrames) {
  auto& host = scene->AddRoot("host").Add<Behaviour>();
  int now = 0, later = 0;
  host.StartRoutine(CommonIEnumerator::WaitForFrames(0, [&now] { ++now; }));
  host.StartRoutine(CommonIEnumerator::WaitForFrames(2, [&later] { ++later; }));
  EXPECT_EQ(now, 1) << "no frames to wait runs on the first step";
  Frames(1);
  EXPECT_EQ(later, 0);
  Frames(1);
  EXPECT_EQ(later, 1);
  bool ready = false;
  int waited = 0;
  host.StartRoutine(CommonIEnumerator::WaitUntil([&ready] { return ready; }, [&waited] { ++waited; }));
  Frames(2);
  ready = true;
  Frames(1);
  EXPECT_EQ(waited, 1);
}

TEST_F(SmallUtilitiesTest, AComponentMissIsLookedUpAgain) {
  Node& node = scene->AddRoot("node");
  EXPECT_EQ(CacheGetComponent::Get<Behaviour>(&node), nullptr);
  auto& added = node.Add<Behaviour>();
  // The earlier miss must not be remembered, or a component added afterwards would never be found.
  EXPECT_EQ(CacheGetComponent::Get<Behaviour>(&node), &added);
  EXPECT_EQ(CacheGetComponent::Get<Behaviour>(nullptr), nullptr);
}

TEST(SerializableDictionaryTest, ListsOfUnequalLengthDoNotLoad) {
  SerializableDictionary<int, int> stored;
  stored.keys = {1, 2, 3};
  stored.values = {10, 20};
  try {
    stored.OnAfterDeserialize();
    FAIL() << "loaded unequal lists";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(
        e.what(),
        "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are "
        "serializable.");
  }
  stored.values.push_back(30);
  stored.OnAfterDeserialize();
  // Writes the lists anew from the loaded dictionary, so finding the three values again proves the
  // trip both ways. Duplicate keys, tried next, are refused with another exception type than
  // unequal lists.
  stored.OnBeforeSerialize();
  EXPECT_THAT(stored.values, ::testing::ElementsAre(10, 20, 30));
  stored.keys = {1, 1};
  stored.values = {1, 2};
  EXPECT_THROW(stored.OnAfterDeserialize(), std::invalid_argument);
}

TEST(ScreenShapeTest, LongScreensAndTablets) {
  EXPECT_EQ(StringLoggingExtensions::Colored("", "red"), "<color=red></color>");
  // The sides' ratio decides: 2400 by 1080 is about 2.2 and long, 1920 by 1000 is 1.92 and not. A
  // tablet is squarer, as 1024 by 768 at about 1.33.
  EXPECT_TRUE(ThisPlatform::IsLongScreen(2400, 1080));
  EXPECT_FALSE(ThisPlatform::IsLongScreen(1920, 1000));
  EXPECT_FALSE(ThisPlatform::IsLongScreen(1600, 1000));
  EXPECT_TRUE(ThisPlatform::IsTablet(1024, 768));
  EXPECT_FALSE(ThisPlatform::IsTablet(1080, 1920));
}

}  // namespace
}  // namespace lf
