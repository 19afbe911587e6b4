/*
 * Runs figures as components of a live scene: frames advance their clips, signals carry events
 * out, and an animator plays a graph on them. A second fixture adds an offscreen device and real
 * art, then checks shapes, vertices and pixels in the world and on the canvas. Figures share the
 * engine's clock, scene and error count, so results depend on how many frames ran. Drawing also
 * needs the device attached to Graphics, which that fixture does for its own lifetime.
 */
#include "engine/anim/figure.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/canvas_figure.h"
#include "engine/anim/figure_animator.h"
#include "engine/anim/rig_folder.h"
#include "engine/anim/world_figure.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/ortho_camera.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class FigureTest : public testing::EngineTest {
 protected:
  // A figure on a new active node, stepped by the frames and never drawn.
  template <class Kind>
  Kind& Place(std::string_view rigName) {
    // The node stays in the fixture's scene, so the returned reference is good for as long as that
    // node lives.
    Kind& figure = scene->AddRoot("figure").Add<Kind>();
    figure.SetRig(library.Get(rigName));
    return figure;
  }

  test::RigFolder folder{"fx/swing", test::kSwingRig};
  RigLibrary library{folder.Root()};
};

TEST_F(FigureTest, EventsArriveAsSignalsFromTheFramesAloneAndStopWhileInactive) {
  WorldFigure& figure = Place<WorldFigure>("fx/swing");
  figure.State().SetClip(0, "swing", true);
  std::vector<std::string> heard;
  figure.onEvent.Connect([&](const AnimationEvent& event) { heard.emplace_back(event.name); });
  figure.onComplete.Connect([&](int, const Clip& clip) { heard.push_back("complete:" + clip.name); });

  // Sixty frames make 1 s. Passes of 0.45 s begin at 0, 0.45 and 0.9 s, hence two full rounds and
  // a third "start". The rig lists "damage" before "start", yet events arrive in order of time.
  Frames(60);
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "damage", "end", "complete:swing", "start", "damage",
                                             "end", "complete:swing", "start"}));
  heard.clear();
  figure.node().SetActive(false);
  Frames(60);
  // The first wait tests the inactive node alone, the second an active node under stopped time.
  // Neither may move the track from 1 - 2 * 0.45 = 0.1 s.
  Time::Get().timeScale = 0;
  figure.node().SetActive(true);
  Frames(60);
  EXPECT_TRUE(heard.empty());
  EXPECT_NEAR(figure.State().TrackTime(0), 0.1f, 1e-3) << "an inactive figure and stopped time leave it be";
}

TEST_F(FigureTest, AFailingListenerIsLoggedAndTheClipGoesOn) {
  WorldFigure& figure = Place<WorldFigure>("fx/swing");
  int damages = 0;
  figure.onEvent.Connect([&](const AnimationEvent& event) {
    if (event.name == "start") throw std::runtime_error("no target");
    damages += event.name == "damage" ? 1 : 0;
  });
  figure.State().SetClip(0, "swing", true);
  Frames(50);  // 0.83 s: two passes begun
  // Damage falls at 0.2 and 0.65 s, and the throwing "start" at 0 and 0.45 s. Each throw is
  // counted as an error, and the later events of the same pass still arrive.
  EXPECT_EQ(damages, 2);
  EXPECT_EQ(errors, 2);
}

TEST_F(FigureTest, ARagdollLimbHeldInTheWorldCarriesItsChildren) {
  WorldFigure& figure = Place<WorldFigure>("fx/swing");
  figure.node().SetLocalPosition({2, 1, 0});
  // Multiplying by (0, 0, 1) picks the translation out of the matrix, which is the bone's origin
  // in the world.
  const glm::vec2 arm = figure.BoneInWorld(1) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(arm.x, 2 + 10 * render::kWorldUnitsPerSvgUnit, 1e-5);
  // glm matrices are written column by column, so the last triple is the translation: one world
  // unit down, applied after the bone's own transform.
  const glm::mat3 fallen = glm::mat3{{1, 0, 0}, {0, 1, 0}, {0, -1, 1}} * figure.BoneInWorld(0);
  figure.PinBoneInWorld(0, fallen);
  const glm::vec2 moved = figure.BoneInWorld(1) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(moved.x, arm.x, 1e-5);
  EXPECT_NEAR(moved.y, arm.y - 1, 1e-5);
  // The swing rig has two bones, 0 and 1.
  EXPECT_THROW(figure.PinBone(7, {}), std::out_of_range);
}

// A calendar day's claim: switched on, told "Reward", it plays the claim once and switches itself off.
TEST_F(FigureTest, AnAnimatorPlaysItsStatesOnItsFigureAndTellsTheirEnds) {
  // Held open while the animator is added, given its graph and switched off, so that the rounds
  // below begin with a complete but disabled animator.
  auto scope = std::make_unique<Runtime::BuildScope>();
  CanvasFigure& figure = Place<CanvasFigure>("fx/swing");
  FigureAnimator& animator = figure.node().Add<FigureAnimator>();
  animator.graph = std::make_shared<const ClipGraph>(ClipGraph{
      .states = {{"Idle", "idle", true}, {"Reward", "swing", false}},
      .transitions = {{"Idle", "Reward", "Reward"}},
  });
  animator.SetEnabled(false);
  scope.reset();
  int claims = 0;
  animator.onStateEnd.Connect([&](const std::string& state) {
    claims += state == "Reward" ? 1 : 0;
    // Switches the animator off from inside its own signal, so the animator must cope with being
    // disabled while it is still telling the end.
    animator.SetEnabled(false);
  });

  for (int round = 1; round <= 2; ++round) {
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("Reward");
    EXPECT_EQ(figure.State().Current(0)->name, "swing");
    // Half a second, enough for the 0.45 s swing to end once.
    Frames(30);
    EXPECT_EQ(claims, round);
    EXPECT_FALSE(animator.enabled());
    // A disabled animator has no current state and takes no trigger. The next round must therefore
    // begin at Idle, not with a leftover "Reward".
    animator.SetTrigger("Reward");
    EXPECT_EQ(animator.CurrentState(), "");
  }
}

// Pictures drawn where the figures stand, in the world and on the canvas, in the skin's colours.
class FigureDrawing : public FigureTest {
 protected:
  FigureDrawing() {
    // The view box is centred on zero, so the square reaches 20 units to each side of its bone.
    // The "dot" sits 60 units along x, and "absent" has no file on purpose.
    const auto art = folder.Root() / "art" / "fx";
    std::filesystem::create_directories(art);
    std::ofstream(art / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="-20 -20 40 40">)"
           R"(<rect x="-20" y="-20" width="40" height="40" fill="#FF0000"/></svg>)";
    folder.Write("fx/dot",
                 R"({"art": "fx", "bones": [{"name": "root"}, {"name": "tip", "parent": "root", "x": 60}],
                               "parts": [{"name": "dot", "bone": "tip", "picture": "red"},
                                         {"name": "gone", "bone": "root", "picture": "absent"}],
                               "skins": {"default": {}, "blue": {"recolor": {"#FF0000": "#0000FF"}}}})");
    folder.Write("ui/badge", R"({"bones": [{"name": "top", "y": -100}],
                                 "parts": [{"name": "bar", "bone": "top", "picture": "/ui/bar-red"}]})");
    render::Graphics::Get().Attach(&device);
  }
  // A destructor's body runs before the members are destroyed, so Graphics lets go of the device
  // while it still exists.
  ~FigureDrawing() override { render::Graphics::Get().Attach(nullptr); }

  render::Device device{{.size = {540, 960}, .offscreen = true, .vsync = false}};
  render::Pictures pictures{folder.Root() / "art"};
  render::DrawList world;
  render::DrawList overlay;
};

TEST_F(FigureDrawing, WorldPartsLandWhereTheirBonesAreInTheSkinsColours) {
  WorldFigure& figure = Place<WorldFigure>("fx/dot");
  figure.node().SetLocalPosition({3, 0, 0});
  figure.State().SetSkin("blue");
  Frames(1);

  ASSERT_TRUE(device.BeginFrame());
  const glm::mat3 worldToScreen = render::OrthoCamera{}.WorldToScreen(device.viewport());
  render::DrawContext context{device,
                              pictures,
                              render::Graphics::Get().text(),
                              world,
                              overlay,
                              device.viewport(),
                              worldToScreen,
                              {},
                              render::Painter{world, pictures, device},
                              render::Painter{overlay, pictures, device}};
  figure.Draw(context);
  // The second draw shows that a missing picture is reported once, not once per draw. The two
  // shapes counted below are the dot, drawn twice.
  figure.Draw(context);
  EXPECT_EQ(world.ShapeCount(), 2u) << "a missing picture is left out";
  EXPECT_EQ(errors, 1) << "and reported once";
  world.Submit(device);
  // The pixels are read after the list is submitted and before the frame is presented.
  const render::Bitmap frame = device.ReadPixels();
  device.Present();

  const glm::vec2 dot = worldToScreen * glm::vec3(3 + 60 * render::kWorldUnitsPerSvgUnit, 0, 1);
  const render::Rgba8 pixel = frame.RgbaAt(static_cast<int>(dot.x), static_cast<int>(dot.y));
  EXPECT_EQ(pixel.b, 255);
  EXPECT_EQ(pixel.r, 0);
  // The dot spans 40 to 80 units from the root, so it can't cover this point. Only the part with
  // the missing picture sits here.
  const glm::vec2 origin = worldToScreen * glm::vec3(3, 0, 1);
  EXPECT_EQ(frame.RgbaAt(static_cast<int>(origin.x), static_cast<int>(origin.y)).b, 0)
      << "the origin is bare";
}

TEST_F(FigureDrawing, AFrameDrawsTheFigureThroughTheMainCamera) {
  const render::Camera& camera = scene->AddRoot("camera").Add<render::Camera>();
  WorldFigure& figure = Place<WorldFigure>("ui/badge");
  figure.node().SetLocalPosition({1, 2, 0});
  render::Bitmap frame;
  // The capture has to be asked for before the frame runs, since that frame fills the bitmap read
  // below.
  render::Graphics::Get().RequestCapture([&](render::Bitmap drawn) { frame = std::move(drawn); });
  runner->Frame(1.0f / 60, true);
  // The bar's pivot is its top left corner; 16 units below it and 20 along is its plain red.
  const glm::vec2 inside = camera.WorldToScreen(
      {1 + 20 * render::kWorldUnitsPerSvgUnit, 2 + (100 - 16) * render::kWorldUnitsPerSvgUnit, 0});
  const render::Rgba8 pixel = frame.RgbaAt(static_cast<int>(inside.x), static_cast<int>(inside.y));
  EXPECT_EQ(pixel.r, 0xEE);
  EXPECT_EQ(pixel.g, 0x4A);
}

TEST_F(FigureDrawing, OnTheCanvasUpInTheRigIsUpOnTheScreen) {
  CanvasFigure& figure = Place<CanvasFigure>("ui/badge");
  const glm::mat3 canvasToScreen = device.viewport().CanvasToScreen();
  ui::PaintContext context{render::Graphics::Get(), overlay, canvasToScreen};
  // The last column places the node at canvas point (540, 900). The 0.5 is the alpha handed down,
  // and 0.5 * 255 rounds to the 128 checked at the end.
  figure.Paint(context, canvasToScreen * glm::mat3{{1, 0, 0}, {0, 1, 0}, {540, 900, 1}}, 0.5f);
  ASSERT_EQ(overlay.ShapeCount(), 1u);
  overlay.Build();
  float y = 0;
  // One shape has four corners, so adding a quarter of each gives the height of its centre.
  for (const render::Vertex& corner : overlay.mergedVertices()) y += corner.position.y / 4;
  const float nodeY = (canvasToScreen * glm::vec3(540, 900, 1)).y;
  const float pixelsPerUnit = device.viewport().PixelsPerCanvasUnit();
  // Screen y grows downwards, so higher up means a smaller y. The bone is 100 units up, and the 40
  // units of slack on each side leave room for the bar's own size.
  EXPECT_LT(y, nodeY - 60 * pixelsPerUnit) << "about 100 rig units above the node";
  EXPECT_GT(y, nodeY - 140 * pixelsPerUnit);
  EXPECT_EQ(overlay.mergedVertices()[0].color.a, 128) << "the canvas groups' alpha fades it";
}

}  // namespace
}  // namespace lf
