/*
 * Looks up easing curves by name and checks their end points, a few values worked out by hand and
 * the names that must be refused.
 */
#include "engine/anim/ease.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(Ease, EveryNamedEaseRunsFromZeroToOne) {
  for (const char* direction : {"In", "Out", "InOut"}) {
    for (const char* family :
         {"Sine", "Quad", "Cubic", "Quart", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
      const std::string name = std::string(direction) + family;
      const auto ease = EaseNamed(name);
      ASSERT_TRUE(ease) << name;
      // The usual Expo formula gives 2^-10, about 0.00098, at 0, so the tolerance can't be much
      // tighter.
      EXPECT_NEAR(Apply(*ease, 0), 0, 1e-3) << name;
      EXPECT_NEAR(Apply(*ease, 1), 1, 1e-3) << name;
    }
  }
  // A family needs its direction, and a direction needs a known family.
  EXPECT_FALSE(EaseNamed("Sine"));
  EXPECT_FALSE(EaseNamed("InWobble"));
}

TEST(Ease, ShapesMatchTheirNames) {
  EXPECT_FLOAT_EQ(Apply(*EaseNamed("InQuad"), 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Apply(*EaseNamed("OutQuad"), 0.5f), 0.75f);
  // The first half of this curve is 4t³, and 4 * 0.25³ = 0.0625.
  EXPECT_FLOAT_EQ(Apply(*EaseNamed("InOutCubic"), 0.25f), 0.0625f);
  EXPECT_NEAR(Apply(*EaseNamed("InOutSine"), 0.5f), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(Apply(Ease::Step, 0.99f), 0);
  EXPECT_LT(Apply(*EaseNamed("InBack"), 0.3f), 0);  // backs off before it goes
  EXPECT_GT(Apply(*EaseNamed("OutBack"), 0.7f), 1);
  // The first fall of the bounce reaches the full value here.
  EXPECT_NEAR(Apply(*EaseNamed("OutBounce"), 1 / 2.75f), 1, 1e-5);
}

}  // namespace
}  // namespace lf
