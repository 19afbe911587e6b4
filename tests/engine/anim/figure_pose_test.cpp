/*
 * Samples key tracks and poses a small rig, then compares bones and parts with values worked out
 * by hand. An AnimationState holds the clips, their time and the skin, and Evaluate turns that
 * into bone transforms and a list of visible parts. Changes to the state or to the pins are
 * therefore followed by a new Evaluate before anything is read.
 */
#include "engine/anim/figure_pose.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include "engine/anim/rig_folder.h"

namespace lf {
namespace {

// The scale of 2 applies to the whole figure: hips at y -68 end up at -136. The arm rests at 90
// degrees, and clip angles are added to that.
constexpr std::string_view kArmRig = R"({
  "art": "fx",
  "scale": 2,
  "bones": [{"name": "hips", "y": -68}, {"name": "arm", "parent": "hips", "x": 10, "angle": 90}],
  "parts": [{"name": "sleeve", "bone": "arm", "picture": "sleeve", "x": 5, "tint": "#FF0000"},
            {"name": "spark", "bone": "arm", "alpha": 0.5},
            {"name": "glow", "bone": "hips", "picture": "glow", "alpha": 0}],
  "skins": {"default": {"pictures": {"spark": "spark"}}, "gold": {"recolor": {"#22B3AC": "#FFD65A"}}},
  "clips": {
    "attack": {"duration": 0.45, "bones": {"arm": {"angle": [[0, 0], [0.14, -8, "OutQuad"], [0.2, 12, "Linear"], [0.45, 0]]}},
               "parts": {"sleeve": {"picture": [[0.2, "sleeve-torn"], [0.3, ""]]}, "glow": {"alpha": [[0, 0], [0.45, 1, "Linear"]]}}},
    "lift": {"duration": 1, "bones": {"hips": {"y": [[0, -10]], "scaleX": [[0, 3]]}, "arm": {"angle": [[0, 45]]}}}
  }
})";

TEST(FigurePose, TrackValuesFollowTheEaseOfTheKeyTheyRunTo) {
  const std::vector<RigKey> keys = {{0, 0, Ease::InOutSine},
                                    {0.14f, -8, Ease::OutQuad},
                                    {0.2f, 12, Ease::Linear},
                                    {0.45f, 0, Ease::InOutSine}};
  const std::vector<std::pair<float, float>> samples = {{0, 0},     {0.07f, -6}, {0.14f, -8}, {0.17f, 2},
                                                        {0.2f, 12}, {0.325f, 6}, {0.45f, 0},  {0.6f, 0}};
  // Halfway to the second key, OutQuad gives 0.75, so the value is 0.75 * -8 = -6. At 0.17 s
  // Linear is midway between -8 and 12, which is 2. Past the last key its value holds.
  for (const auto& [time, value] : samples)
    EXPECT_NEAR(Sample(keys, time), value, 1e-4) << "at " << time << " s";
  const std::vector<RigKey> step = {{0, 0, Ease::Linear}, {1, 10, Ease::Step}};
  // A Step key keeps the previous value until its own time is reached.
  EXPECT_FLOAT_EQ(Sample(step, 0.99f), 0);
  EXPECT_FLOAT_EQ(Sample(step, 1), 10);
}

class FigurePoseTest : public ::testing::Test {
 protected:
  glm::vec2 Origin(const PosedPart& part) const { return part.transform.Apply({0, 0}); }

  test::RigFolder folder{"fx/arm", kArmRig};
  RigLibrary library{folder.Root()};
  AnimationState state{library.Get("fx/arm")};
  FigurePose pose;
};

TEST_F(FigurePoseTest, PartsSitOnTheirBonesInTheRigsSpace) {
  pose.Evaluate(state);
  ASSERT_EQ(pose.Parts().size(), 2u) << "a part without alpha shows nothing";
  const PosedPart& sleeve = pose.Parts()[0];
  EXPECT_EQ(sleeve.picture->path, "fx/sleeve");
  EXPECT_FLOAT_EQ(sleeve.tint.g, 0);
  // The arm turns a quarter clockwise, so the sleeve's 5 units along it point down (y runs down).
  EXPECT_NEAR(Origin(sleeve).x, 2 * 10, 1e-4);
  EXPECT_NEAR(Origin(sleeve).y, 2 * (-68 + 5), 1e-4);
  EXPECT_EQ(pose.Parts()[1].picture->path, "fx/spark") << "the skin gives the spark its picture";
  EXPECT_FLOAT_EQ(pose.Parts()[1].alpha, 0.5f);
}

TEST_F(FigurePoseTest, ClipsMoveBonesAndSwapPicturesAndAlpha) {
  state.SetClip(0, "attack", false);
  state.Step(0.2f);
  pose.Evaluate(state);
  ASSERT_EQ(pose.Parts().size(), 3u);
  EXPECT_EQ(pose.Parts()[0].picture->path, "fx/sleeve-torn");
  EXPECT_NEAR(pose.Bone(1).b, 2 * std::sin(glm::radians(102.0f)), 1e-4) << "90 at rest plus 12 from the clip";
  // The glow rises from 0 to 1 over 0.45 s, so at 0.2 s it has alpha 0.444 and joins the list as a
  // third part.
  EXPECT_NEAR(pose.Parts()[2].alpha, 0.2f / 0.45f, 1e-4);

  // Now at 0.35 s, past the sleeve's last picture key at 0.3 s. The spark and the glow are the two
  // parts left.
  state.Step(0.15f);
  pose.Evaluate(state);
  EXPECT_EQ(pose.Parts().size(), 2u);
  for (const PosedPart& part : pose.Parts())
    EXPECT_NE(part.picture->path, "fx/sleeve-torn") << "an empty key hides it";
}

TEST_F(FigurePoseTest, AHigherTrackOverridesWhatItKeys) {
  state.SetClip(0, "attack", true);
  state.Step(0.2f);
  state.SetClip(1, "lift", true);
  pose.Evaluate(state);
  EXPECT_NEAR(pose.Bone(0).ty, 2 * (-68 - 10), 1e-4);
  EXPECT_NEAR(pose.Bone(0).a, 2 * 3, 1e-4) << "scale tracks multiply the rest pose";
  // The lift's 45 replaces the attack's 12 instead of adding to it: 90 + 45 = 135. The hips' scale
  // of 3 reaches the arm as its child.
  EXPECT_NEAR(pose.Bone(1).a, 2 * 3 * std::cos(glm::radians(135.0f)), 1e-4) << "the lift's arm angle wins";
}

TEST_F(FigurePoseTest, AClearedFigureHoldsItsPoseUntilTheSetupPose) {
  state.SetClip(0, "attack", false);
  state.Step(0.2f);
  // Nothing was evaluated before this, so the angle of 102 found below must be kept by the state,
  // not by an earlier pose.
  state.Clear(0);
  state.SetSkin("gold");
  pose.Evaluate(state);
  EXPECT_NEAR(pose.Bone(1).b, 2 * std::sin(glm::radians(102.0f)), 1e-4) << "bones hold";
  EXPECT_EQ(pose.Parts()[0].picture->path, "fx/sleeve") << "a new skin puts the parts back";
  EXPECT_EQ(pose.Parts()[0].picture->recolor.size(), 1u);
  state.SetToSetupPose();
  pose.Evaluate(state);
  EXPECT_NEAR(pose.Bone(1).b, 2, 1e-4);
}

TEST_F(FigurePoseTest, APinnedBoneCarriesTheBonesBelowIt) {
  // A pin replaces the bone's whole transform, the figure's scale included, so the matrix brings
  // its own factor of 2. The hips' -68 drops out, and the sleeve lands at y 2 * 5 = 10.
  pose.Pin(0, Affine{2, 0, 0, 2, 100, 0});
  pose.Evaluate(state);
  EXPECT_NEAR(Origin(pose.Parts()[0]).x, 100 + 2 * 10, 1e-4);
  EXPECT_NEAR(Origin(pose.Parts()[0]).y, 2 * 5, 1e-4);
  pose.ReleasePins();
  pose.Evaluate(state);
  EXPECT_NEAR(Origin(pose.Parts()[0]).y, 2 * (-68 + 5), 1e-4);
}

}  // namespace
}  // namespace lf
