/*
 * Covers small display pieces: bar fill, screen scaling, device type, a rotator and the helper
 * that starts animation clips. The first two tests call plain functions with numbers, while those
 * on Bars build nodes in a scene and let frames pass where time matters.
 */
#include <gtest/gtest.h>

#include "core/anim_helper.h"
#include "core/base_rect_scale.h"
#include "core/process_bar_ui.h"
#include "engine/anim/rig_folder.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

TEST(Widgets, BarsFillByShareAndShowValueOverMaximum) {
  struct Case {
    int value, max;
    float fill;
  };
  // A maximum of 0 gives an empty bar instead of a division by zero, a negative value is held at
  // 0, and 15 of 10 is held at 1.
  const Case cases[] = {{5, 0, 0}, {-3, 10, 0}, {3, 10, 0.3f}, {10, 10, 1}, {15, 10, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(BarFill(c.value, c.max), c.fill) << c.value << "/" << c.max;
}

TEST(Widgets, TheScreenShapeScalesBackgroundsAndTellsTabletsFromPhones) {
  const glm::vec2 design{1080, 1920};
  EXPECT_FLOAT_EQ(ScreenRatioScale({1080, 1920}, design), 1.5f);
  // The scale is 1.5 times the stretch against the design shape. Here 2340 / 1920 = 1.219 gives
  // 1.83; the 3:4 screen below is 0.75 / 0.5625 = 1.333 times wider in shape, which gives 2.0.
  EXPECT_NEAR(ScreenRatioScale({1080, 2340}, design), 1.83f, 0.01f);
  EXPECT_NEAR(ScreenRatioScale({1536, 2048}, design), 2.0f, 0.01f);

  using Type = BaseCanvasAdjuster::ENUM_Device_Type;
  // The diagonal in pixels over the dots per inch gives the size: 2560 / 264 is about 9.7 inches
  // here, and 1000 / 200 is 5 inches for the last case.
  EXPECT_EQ(BaseCanvasAdjuster::GetDeviceType({1536, 2048}, 264), Type::Tablet);  // 9.7 inches, 3:4
  EXPECT_EQ(BaseCanvasAdjuster::GetDeviceType({1080, 2340}, 400), Type::Phone);   // long: twice as tall
  EXPECT_EQ(BaseCanvasAdjuster::GetDeviceType({600, 800}, 200), Type::Phone);     // 5 inches
}

class Bars : public testing::EngineTest {};

TEST_F(Bars, AFullBarTakesItsFullLook) {
  Node& node = scene->AddRoot("bar");
  node.Add<ui::RectTransform>();
  auto& bar = node.Add<ProcessBarUIColor>();
  Node& fill = node.AddChild("fill");
  fill.Add<ui::RectTransform>();
  bar._fill = fill.Add<ui::Image>();
  Node& text = node.AddChild("text");
  text.Add<ui::RectTransform>();
  bar._text = text.Add<ui::Label>();
  bar._fullColor = {0, 1, 0, 1};
  bar._notFullColor = {1, 0, 0, 1};

  // Only the fill is capped at 1; the text keeps the raw 12/10.
  bar.UpdateProcess(12, 10);
  EXPECT_FLOAT_EQ(bar._fill->fill.amount, 1);
  EXPECT_EQ(bar._fill->color, bar._fullColor);
  EXPECT_EQ(bar._text->text(), "12/10");
  // With a maximum of 0 the bar counts as not full, even though 5 is above it.
  bar.UpdateProcess(5, 0);
  EXPECT_FLOAT_EQ(bar._fill->fill.amount, 0);
  EXPECT_EQ(bar._fill->color, bar._notFullColor);
  EXPECT_EQ(bar._text->text(), "5/0");
}

TEST_F(Bars, ARotatorTurnsClockwiseByItsRateAndStopsStraight) {
  Node& node = scene->AddRoot("spinner");
  auto& rotate = node.Add<BaseRotate>();
  rotate.value = 90;
  Frames(60);  // one second
  // At 60 frames a second one frame turns 1.5 degrees, so the tolerance of 2 allows for being a
  // frame off.
  EXPECT_NEAR(node.localEuler().z, -90, 2.0f);
  rotate.SetEnabled(false);
  EXPECT_NEAR(node.localEuler().z, 0, 1e-4f);
}

TEST_F(Bars, ShowAnimStartsAClipOnceUntilTheStateIsReset) {
  test::RigFolder folder{"fx/swing", test::kSwingRig};
  RigLibrary library{folder.Root()};
  Node& node = scene->AddRoot("figure");
  auto& figure = node.Add<WorldFigure>();
  figure.SetRig(library.Get("fx/swing"));
  auto& helper = node.Add<AnimHelper>();
  Frames(1);
  helper.ShowAnim("idle", true);
  // The clip must have moved off 0, or a restart by the second call could not be told from no
  // restart.
  Frames(6);
  const float played = figure.State().TrackTime(0);
  helper.ShowAnim("idle", true);
  EXPECT_FLOAT_EQ(figure.State().TrackTime(0), played) << "not restarted";
  // An unknown clip leaves lastID on the one already playing.
  helper.ShowAnim("missing", true);
  EXPECT_EQ(helper.lastID, "idle");
  helper.ResetState();
  EXPECT_TRUE(helper.IsPlayDone());
  helper.ShowAnim("idle", true);
  EXPECT_FLOAT_EQ(figure.State().TrackTime(0), 0);
  EXPECT_FLOAT_EQ(helper.GetCurrentAnimDuration(), 1.0f);
}

}  // namespace
}  // namespace lf
