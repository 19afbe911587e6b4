#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf::render {
namespace {

using Drawing = testing::EngineTest;

TEST_F(Drawing, OnlyActiveEnabledDrawablesAreCollected) {
  Node& hidden = scene->AddRoot("hidden");
  hidden.SetActive(false);
  for (int i = 0; i < 500; ++i) hidden.AddChild("sprite").Add<SpriteRenderer>();
  Node& shown = scene->AddRoot("shown");
  auto& sprite = shown.Add<SpriteRenderer>();
  Frames();
  Graphics& graphics = Graphics::Get();
  EXPECT_EQ(graphics.drawableCount(), 1u);
  hidden.SetActive(true);
  EXPECT_EQ(graphics.drawableCount(), 501u);
  hidden.SetActive(false);
  sprite.SetEnabled(false);
  EXPECT_EQ(graphics.drawableCount(), 0u);
  sprite.SetEnabled(true);
  shown.Destroy();
  Frames();
  EXPECT_EQ(graphics.drawableCount(), 0u);
}

TEST_F(Drawing, CameraMapsViewCornersAndPointsBothWays) {
  Node& rig = scene->AddRoot("camera");
  rig.SetLocalPosition({2, 0, -10});
  auto& camera = rig.Add<Camera>();
  Frames();
  ASSERT_EQ(Camera::Main(), &camera);
  // Without a window the view is the upright design screen, 1080 x 1920.
  const glm::vec2 bottomLeft = camera.ViewportToWorld({0, 0});
  EXPECT_NEAR(bottomLeft.x, 2 - 10.5f * 1080 / 1920, 1e-4);
  EXPECT_NEAR(bottomLeft.y, -10.5f, 1e-4);
  const glm::vec2 pixel = camera.WorldToScreen({3, 1, 0});
  const glm::vec2 back = camera.ScreenToWorld(pixel);
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, 1, 1e-4);
  EXPECT_NEAR(camera.WorldToViewport({2, 0, 0}).x, 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920);
}

TEST_F(Drawing, ParticlesEmitByBurstAndRateAndLiveOut) {
  Node& effect = scene->AddRoot("effect");
  auto& particles = effect.Add<ParticleSystem>();
  particles.settings = {.duration = 1,
                        .looping = false,
                        .rate = 10,
                        .bursts = {{0, 5}, {0.5f, 3}},
                        .lifetime = {2, 2},
                        .speed = {0, 0},
                        .gravity = {0, -10}};
  Frames();  // the first frame: the burst at 0 and a sixth of a particle
  EXPECT_EQ(particles.particleCount(), 5u);
  Frames(59);
  EXPECT_EQ(particles.particleCount(), 5u + 3u + 10u);
  Frames();
  EXPECT_FALSE(particles.isPlaying());  // a cycle without looping ends
  EXPECT_TRUE(particles.IsAlive());
  // Gravity pulls: the first particles have fallen about 10 * 1^2 / 2.
  float lowest = 0;
  for (const auto& p : particles.particles()) lowest = std::min(lowest, p.position.y);
  EXPECT_NEAR(lowest, -5, 0.2);
  Frames(120);
  EXPECT_FALSE(particles.IsAlive());

  particles.settings.looping = true;
  particles.settings.prewarm = true;
  particles.settings.bursts.clear();
  particles.Play();
  EXPECT_NEAR(static_cast<float>(particles.particleCount()), 10, 1);  // a whole cycle already emitted
  particles.Stop();
  Frames();
  EXPECT_GT(particles.particleCount(), 0u);
  particles.Stop(true);
  EXPECT_EQ(particles.particleCount(), 0u);
}

TEST_F(Drawing, RuleTilesFollowTheirNeighbours) {
  auto& map = scene->AddRoot("map").Add<TileMap>();
  map.cellSize = {2, 2};
  const PictureId plain{1}, top{2}, alone{3};
  auto outline = std::make_shared<Tile>();
  using enum Neighbor;
  outline->picture = plain;
  outline->rules = {{{Any, NotThis, Any, Any, Any, Any, NotThis, Any}, alone},
                    {{Any, NotThis, Any, Any, Any, Any, Any, Any}, top}};
  const auto other = std::make_shared<Tile>(Tile{PictureId{9}, kWhite, {}, "Rock"});
  map.SetTile({0, 0, 0}, outline);
  EXPECT_EQ(map.PictureAt({0, 0, 0}), alone);
  map.SetTile({0, 1, 0}, outline);
  EXPECT_EQ(map.PictureAt({0, 1, 0}), top);
  EXPECT_EQ(map.PictureAt({0, 0, 0}), plain);
  map.SetTile({0, 1, 0}, other);  // another tile is not "this"
  EXPECT_EQ(map.PictureAt({0, 0, 0}), alone);
  EXPECT_EQ(map.GetTile({0, 1, 0})->name, "Rock");
  map.SetTile({0, 1, 0}, nullptr);
  EXPECT_FALSE(map.HasTile({0, 1, 0}));
  EXPECT_EQ(map.tileCount(), 1u);
  Frames();
  EXPECT_EQ(map.WorldToCell(map.CellCenterWorld({-3, 4, 0})), glm::ivec3(-3, 4, 0));
  EXPECT_EQ(map.CellCenterWorld({-1, 0, 0}), glm::vec3(-1, 1, 0));
}

// A window of 360 x 640 whose drawn frames the test can read.
class DrawnFrame : public Drawing {
 protected:
  DrawnFrame() { Graphics::Get().Attach(&device); }
  ~DrawnFrame() override { Graphics::Get().Attach(nullptr); }
  void Draw() {
    Graphics::Get().RequestCapture([this](Bitmap drawn) { frame = std::move(drawn); });
    runner->Frame(1.0f / 60, true);
  }
  Rgba8 At(glm::vec2 world) const {
    const glm::vec2 pixel = Camera::Main()->WorldToScreen({world, 0});
    return frame.RgbaAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  Device device{{.size = {360, 640}, .offscreen = true, .vsync = false}};
  Bitmap frame;
};

TEST_F(DrawnFrame, SpritesAndMaskedTilesShowWhereTheCameraLooks) {
  Node& eye = scene->AddRoot("camera");
  eye.SetLocalPosition({1, 0, -10});
  eye.Add<Camera>().background = kBlack;
  Node& sprite = scene->AddRoot("sprite");
  sprite.SetLocalPosition({-2, 6, 0});
  sprite.SetLocalScale({8, 8, 1});
  auto& renderer = sprite.Add<SpriteRenderer>();
  renderer.SetPicture("ui/badge");
  renderer.color = {1, 0, 0, 1};

  // Two tiles; a mask over the right one shows only the tiles inside it.
  auto& map = scene->AddRoot("tiles").Add<TileMap>();
  // The badge is a red disc, 40 SVG units across from its top-left pivot: a tile's disc is centred
  // 0.22 units right of and below its cell's centre.
  const auto badge =
      std::make_shared<Tile>(Tile{Graphics::Get().pictures().Find("ui/badge"), kWhite, {}, "badge"});
  map.SetTile({-3, -3, 0}, badge);
  map.SetTile({3, -3, 0}, badge);
  map.maskInteraction = MaskInteraction::VisibleInside;
  Node& mask = scene->AddRoot("mask");
  mask.SetLocalPosition({3.5f, -2.5f, 0});
  mask.Add<SpriteMask>().size = {1, 1};

  Draw();
  ASSERT_EQ(frame.size, glm::ivec2(360, 640));
  // The sprite's disc, eight times larger, is centred at (-0.25, 4.25); its red stays red under a red tint.
  EXPECT_GT(At({-1.25f, 4.25f}).r, 200);
  EXPECT_EQ(At({-1.25f, 4.25f}).g, 0);
  EXPECT_GT(At({3.58f, -2.72f}).r, 150);
  EXPECT_EQ(At({-2.42f, -2.72f}).r, 0);
  EXPECT_LE(device.Stats().drawCalls, 2);

  // Moving the camera moves the world on screen; an inactive sprite is gone.
  eye.SetLocalPosition({0, 0, -10});
  sprite.SetActive(false);
  Draw();
  EXPECT_EQ(At({-1.25f, 4.25f}).r, 0);
  EXPECT_GT(At({3.58f, -2.72f}).r, 150);
}

TEST_F(DrawnFrame, WorldTextShowsAtItsNodeInItsColour) {
  scene->AddRoot("camera").Add<Camera>().background = kBlack;
  Node& number = scene->AddRoot("damage");
  number.SetLocalPosition({-3, 2, 0});
  auto& text = number.Add<WorldText>();
  text.style.size = 160;
  text.style.color = {1, 1, 0, 1};
  text.SetText("888");
  Draw();
  // The box is 400 x 100 SVG units about the node: about 4.4 by 1.1 world units.
  int yellow = 0;
  for (float x = -5; x < -1; x += 0.05f) {
    for (float y = 1.5f; y < 2.5f; y += 0.05f) yellow += At({x, y}) == Rgba8{255, 255, 0, 255};
  }
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(At({1, 2}), (Rgba8{0, 0, 0, 255}));
}

// Counts the frames that ask it to draw; a screen one stands for the interface over the world.
class CountedDraws : public Drawable {
 public:
  bool screen = false;
  int draws = 0;
  void Draw(DrawContext&) override { ++draws; }
  bool DrawsInWorld() const override { return !screen; }
};

CountedDraws& AddCounted(Scene& scene, const char* name, bool screen) {
  // Enabled only once it knows what it is: joining the frame asks that.
  Node& node = scene.AddRoot(name);
  node.SetActive(false);
  auto& counted = node.Add<CountedDraws>();
  counted.screen = screen;
  node.SetActive(true);
  return counted;
}

TEST_F(DrawnFrame, AHiddenWorldIsNotDrawnAndAHeldFrameIsBuiltOnlyWhenAsked) {
  Graphics& graphics = Graphics::Get();
  CountedDraws& world = AddCounted(*scene, "world", false);
  CountedDraws& screen = AddCounted(*scene, "screen", true);
  graphics.SetWorldShown(false);
  graphics.HoldFrame(true);
  EXPECT_TRUE(graphics.BuildFrame()) << "the picture to hold";
  EXPECT_FALSE(graphics.BuildFrame());
  EXPECT_FALSE(graphics.BuildFrame());
  EXPECT_EQ(screen.draws, 1);
  EXPECT_EQ(world.draws, 0);

  graphics.Redraw();
  EXPECT_TRUE(graphics.BuildFrame());
  EXPECT_FALSE(graphics.BuildFrame());
  // Something new on the screen is drawn at once; something new in the hidden world is not.
  AddCounted(*scene, "more of the world", false);
  EXPECT_FALSE(graphics.BuildFrame());
  CountedDraws& popup = AddCounted(*scene, "popup", true);
  EXPECT_TRUE(graphics.BuildFrame());
  popup.node().SetActive(false);
  EXPECT_TRUE(graphics.BuildFrame()) << "and so is its going";
  EXPECT_EQ(screen.draws, 4);

  // A picture asked for is taken from a frame drawn for it.
  Draw();
  EXPECT_EQ(frame.size, glm::ivec2(360, 640));

  // While `live` says so, every frame is drawn.
  bool touched = true;
  graphics.HoldFrame(true, [&] { return touched; });
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(graphics.BuildFrame());
  touched = false;
  EXPECT_FALSE(graphics.BuildFrame());

  graphics.HoldFrame(false);
  graphics.SetWorldShown(true);
  EXPECT_TRUE(graphics.BuildFrame());
  EXPECT_TRUE(graphics.BuildFrame());
  EXPECT_EQ(world.draws, 2);
}

}  // namespace
}  // namespace lf::render
