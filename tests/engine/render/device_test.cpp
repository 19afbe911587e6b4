#include "engine/render/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <glm/common.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/ortho_camera.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/render/text_engine.h"

namespace lf::render {
namespace {

// A folder of two tiny pictures: a red square pivoted at its centre and a white one at its corner.
class OffscreenFrame : public ::testing::Test {
 protected:
  static std::filesystem::path ArtFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "lf-render-test-art";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "red.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="-100 -100 200 200">)"
           R"(<rect x="-100" y="-100" width="200" height="200" fill="#FF0000"/></svg>)";
    std::ofstream(folder / "white.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
           R"(<rect width="100" height="100" fill="#FFFFFF"/></svg>)";
    return folder;
  }

  Device device{{.size = {360, 640}, .offscreen = true, .vsync = false}};
  Pictures pictures{ArtFolder()};
  DrawList list;
  Painter painter{list, pictures, device};
};

TEST_F(OffscreenFrame, DrawsAPictureWhereTheCameraPutsIt) {
  ASSERT_TRUE(device.BeginFrame({0, 0, 0.5f, 1}));
  const Viewport& viewport = device.viewport();
  EXPECT_FLOAT_EQ(viewport.PixelsPerCanvasUnit(), 360.0f / 1080);

  // The red square in the world at (3, 0); additive white light on a corner of the interface.
  OrthoCamera camera;
  const glm::mat3 world = camera.WorldToScreen(viewport);
  const glm::mat3 at{{1, 0, 0}, {0, 1, 0}, {3, 0, 1}};
  painter.Picture(pictures.Find("red"), world * at * PictureToWorld(), {0, 0});
  painter.Stretched(pictures.Find("white"), {{0, 0}, {100, 100}}, viewport.CanvasToScreen(), {1, 0},
                    {{1, 1, 1, 0.5f}, true});
  list.Submit(device);
  EXPECT_EQ(device.Stats().drawCalls, 1);
  EXPECT_GT(device.Stats().textureMegabytes, 0);

  const Bitmap frame = device.ReadPixels();
  ASSERT_EQ(frame.size, glm::ivec2(360, 640));
  const glm::vec2 red = world * glm::vec3(3, 0, 1);
  EXPECT_EQ(frame.RgbaAt(static_cast<int>(red.x), static_cast<int>(red.y)).r, 255);
  EXPECT_EQ(frame.RgbaAt(static_cast<int>(red.x), static_cast<int>(red.y)).b, 0);
  EXPECT_EQ(frame.RgbaAt(180, 100).b, 128);  // background
  const Rgba8 lit = frame.RgbaAt(10, 630);   // half white added to the blue
  EXPECT_NEAR(lit.r, 128, 2);
  EXPECT_NEAR(lit.b, 255, 2);
  device.Present();
}

TEST_F(OffscreenFrame, DrawsALabelInItsColour) {
  Fonts fonts;
  TextEngine text(fonts);
  ASSERT_TRUE(device.BeginFrame(kBlack));
  const Viewport& viewport = device.viewport();
  const TextStyle style{.size = 120, .color = {0, 1, 0, 1}};
  const Rect rect{{0, viewport.CanvasHeight() - 300}, {1080, viewport.CanvasHeight()}};
  const TextLayout layout = text.Layout("Go 123", style, rect.Size(), viewport.PixelsPerCanvasUnit());
  text.Draw(layout, style, rect, viewport.CanvasToScreen(), {0, 0}, list, device);
  list.Submit(device);
  const Bitmap frame = device.ReadPixels();
  int green = 0;
  int other = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 360; ++x) {
      const Rgba8 p = frame.RgbaAt(x, y);
      green += p.g == 255 && p.r == 0 && p.b == 0;
      other += p.r != 0 || p.b != 0;
    }
  }
  EXPECT_GT(green, 300);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(frame.RgbaAt(300, 300).g, 0);  // nothing below the text
  device.Present();

  // A counter that changes draws from the glyphs already rasterised.
  const std::size_t slots = device.atlas().SlotCount();
  for (const char* value : {"Go 321", "Go 213", "Go 1"}) {
    ASSERT_TRUE(device.BeginFrame(kBlack));
    list.Clear();
    text.Draw(text.Layout(value, style, rect.Size(), viewport.PixelsPerCanvasUnit()), style, rect,
              viewport.CanvasToScreen(), {0, 0}, list, device);
    list.Submit(device);
    device.Present();
  }
  EXPECT_EQ(device.atlas().SlotCount(), slots);

  // Set anywhere, glyphs shown pixel for pixel land on whole pixels.
  list.Clear();
  const Rect offset{{10.4f, 100.7f}, {1000, 400}};
  text.Draw(text.Layout("Go", style, offset.Size(), viewport.PixelsPerCanvasUnit()), style, offset,
            viewport.CanvasToScreen(), {0, 0}, list, device);
  list.Build();
  for (const Vertex& v : list.mergedVertices()) {
    EXPECT_EQ(v.position, glm::round(v.position));
  }
}

TEST_F(OffscreenFrame, AnOutlinedNumberDrawsFromOnePageWhenItsGlyphsOutgrowTheirs) {
  Fonts fonts;
  TextEngine text(fonts);
  const TextStyle style{.size = 120, .outline = 6, .shadowOffset = {0, -4}};
  const Rect rect{{0, 0}, {1080, 400}};
  const auto draw = [&](std::string_view value) {
    list.Clear();
    text.Draw(text.Layout(value, style, rect.Size(), device.viewport().PixelsPerCanvasUnit()), style, rect,
              device.viewport().CanvasToScreen(), {0, 0}, list, device);
    return list.Build().size();
  };
  const auto frame = [&] {
    list.Submit(device);
    return device.ReadPixels().pixels;
  };
  device.atlas().Clear();
  ASSERT_TRUE(device.BeginFrame(kBlack));
  draw("1234567890");
  const std::vector<std::uint32_t> fresh = frame();
  device.Present();

  // Two of its digits sit on a page that then fills up; the rest come later.
  device.atlas().Clear();
  ASSERT_TRUE(device.BeginFrame(kBlack));
  draw("12");
  const Bitmap tile{{64, 64}, std::vector<std::uint32_t>(64 * 64, 0xFFFFFFFFu)};
  while (device.atlas().Add(tile).page == 0) {
  }
  EXPECT_EQ(draw("1234567890"), 1u);  // shadow, outline and fill of every digit in one call
  EXPECT_EQ(frame(), fresh);
  device.Present();
}

TEST_F(OffscreenFrame, AResizeRasterisesPicturesAgainAtTheNewScale) {
  const PictureId red = pictures.Find("red");
  ASSERT_TRUE(device.BeginFrame());
  EXPECT_EQ(pictures.Slot(red, device).pixels, glm::ivec2(67, 67));  // 200 units at a third of a pixel each
  device.Present();
  device.Resize({720, 1280});
  ASSERT_TRUE(device.BeginFrame());
  EXPECT_FLOAT_EQ(device.viewport().PixelsPerCanvasUnit(), 720.0f / 1080);
  EXPECT_EQ(pictures.Slot(red, device).pixels, glm::ivec2(133, 133));
  device.Present();

  // After the next resize, what was drawn comes back at once, before anything asks for it.
  const PictureId white = pictures.Find("white");
  device.Resize({360, 640});
  ASSERT_TRUE(device.BeginFrame());
  device.atlas().White();
  const std::size_t before = device.atlas().SlotCount();
  pictures.Refresh(device);
  EXPECT_EQ(device.atlas().SlotCount(), before + 1);  // the red square; the white one was never drawn
  pictures.Refresh(device);
  EXPECT_EQ(device.atlas().SlotCount(), before + 1);
  EXPECT_EQ(pictures.Slot(red, device).pixels, glm::ivec2(67, 67));
  pictures.Slot(white, device);
  EXPECT_EQ(device.atlas().SlotCount(), before + 2);
  device.Present();
}

TEST_F(OffscreenFrame, AtlasKeepsSmallBitmapsTogetherAndStripsAndBackdropsApart) {
  Atlas& atlas = device.atlas();
  atlas.Clear();
  const auto blank = [](int w, int h) {
    return Bitmap{{w, h}, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFFFFFFFFu)};
  };
  const AtlasSlot icon = atlas.Add(blank(128, 128));
  const AtlasSlot sky = atlas.Add(blank(1080, 1920));
  const AtlasSlot glyph = atlas.Add(blank(30, 40));
  EXPECT_EQ(icon.page, 0);
  EXPECT_EQ(glyph.page, 0);
  EXPECT_EQ(sky.page, 1);
  EXPECT_EQ(sky.pixels, glm::ivec2(1080, 1920));
  // Slots never overlap: the glyph sits beside the icon on its shelf.
  EXPECT_GE(glyph.uvMin.x, icon.uvMax.x);
  EXPECT_EQ(atlas.PageCount(), 2u);
  const float megabytes = atlas.Megabytes();

  // Layers of scenery stack on a page of strips until it is full; a glyph still joins the small ones.
  const AtlasSlot sky2 = atlas.Add(blank(1080, 1000));
  const AtlasSlot hills = atlas.Add(blank(1080, 1000));
  const AtlasSlot ground = atlas.Add(blank(1080, 100));
  const AtlasSlot letter = atlas.Add(blank(20, 30));
  EXPECT_EQ(sky2.page, 2);
  EXPECT_EQ(hills.page, 2);
  EXPECT_GE(hills.uvMin.y, sky2.uvMax.y);
  EXPECT_EQ(ground.page, 3);
  EXPECT_EQ(letter.page, 0);
  EXPECT_EQ(atlas.PageCount(), 4u);
  EXPECT_FLOAT_EQ(atlas.Megabytes() - megabytes, 2 * 1084.0f * Atlas::kPageSize * 4 / (1024 * 1024));
  const std::uint32_t generation = atlas.Generation();
  atlas.Clear();
  EXPECT_EQ(atlas.PageCount(), 0u);
  EXPECT_GT(atlas.Generation(), generation);
}

TEST_F(OffscreenFrame, WideWindowShowsTheGameUprightInItsMiddle) {
  EXPECT_EQ(Viewport::Fit({1920, 1080}), (Viewport{{656, 0}, {608, 1080}}));
  EXPECT_EQ(Viewport::Fit({1080, 2400}), (Viewport{{0, 0}, {1080, 2400}}));
  EXPECT_FLOAT_EQ(Viewport::Fit({1080, 2400}).CanvasHeight(), 2400);
}

}  // namespace
}  // namespace lf::render
