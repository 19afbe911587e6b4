/*
 * Queues a whole page of pictures and text in one DrawList, submits it once and checks that it
 * cost at most two draw calls. Painter and TextEngine both add shapes under a layer and order, and
 * these keys decide what covers what when the list is sorted. The world picture sits on layer 0,
 * the panel on 1, its contents on 2 and the labels on 3.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/device.h"
#include "engine/render/ortho_camera.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/render/text_engine.h"

namespace lf::render {
namespace {

// A page of interface pictures and labels in every script, drawn offscreen at full size. With
// LF_SAMPLE_PAGE=file.png it is saved for a look.
TEST(SamplePage, DrawsPicturesAndLabelsInFewCalls) {
  // At 1080 pixels across, one canvas unit is one pixel.
  Device device({.size = {1080, 1920}, .offscreen = true, .vsync = false});
  Pictures pictures(LF_ASSET_DIR "/art");
  Fonts fonts;
  TextEngine text(fonts);
  DrawList list;
  Painter painter(list, pictures, device);
  ASSERT_TRUE(device.BeginFrame({0.09f, 0.07f, 0.16f, 1}));
  const Viewport& viewport = device.viewport();
  const glm::mat3 canvas = viewport.CanvasToScreen();
  // Canvas y runs upwards, so the page is laid out by subtracting from the top edge.
  const float top = viewport.CanvasHeight();

  OrthoCamera camera;
  const glm::mat3 world = camera.WorldToScreen(viewport);
  painter.Picture(pictures.Find("scenery/moon"),
                  world * glm::mat3{{1, 0, 0}, {0, 1, 0}, {5, 7, 1}} * PictureToWorld(), {0, 0});

  painter.Sliced(pictures.Find("ui/panel"), {{40, top - 900}, {1040, top - 40}}, canvas, {1, 0});
  const char* icons[] = {"icons/coin",   "icons/gem",  "icons/chest",
                         "icons/attack", "icons/boss", "icons/calendar"};
  // Each icon is 128 wide at a step of 150, so the last ends at 840 + 128 = 968, inside the
  // panel's right edge at 1040.
  for (int i = 0; i < 6; ++i) {
    const float x = 90 + static_cast<float>(i) * 150;
    painter.Stretched(pictures.Find(icons[i]), {{x, top - 230}, {x + 128, top - 102}}, canvas, {2, 0});
  }
  painter.Sliced(pictures.Find("ui/bar-track"), {{90, top - 330}, {990, top - 280}}, canvas, {2, 0});
  // Shares the track's rectangle and lies over it by order 1. At 0.62 of 900 units the fill stops
  // at x = 90 + 558 = 648.
  painter.Filled(pictures.Find("ui/bar-green"), {{90, top - 330}, {990, top - 280}},
                 {FillMethod::Horizontal, FillOrigin::Left, true, 0.62f}, true, canvas, {2, 1});
  const PictureId cooldown = pictures.Find("icons/attack");
  painter.Stretched(cooldown, {{90, top - 560}, {290, top - 360}}, canvas, {2, 0});
  // The same icon again, tinted black at 60%, darkens 0.3 of a turn: 108 degrees clockwise from
  // the top.
  painter.Filled(cooldown, {{90, top - 560}, {290, top - 360}},
                 {FillMethod::Radial360, FillOrigin::Top, true, 0.3f}, false, canvas, {2, 1},
                 {{0, 0, 0, 0.6f}});
  painter.Sliced(pictures.Find("ui/button-green"), {{340, top - 540}, {990, top - 380}}, canvas, {2, 0});
  painter.Solid({{340, top - 860}, {990, top - 600}}, canvas, {2, 0}, {0, 0, 0, 0.35f});

  // The layout must use the viewport's scale, since line breaks can change with it. It is returned
  // so that a caller can check the fit.
  const auto label = [&](const char* words, Rect rect, TextStyle style) {
    const TextLayout layout = text.Layout(words, style, rect.Size(), viewport.PixelsPerCanvasUnit());
    text.Draw(layout, style, rect, canvas, {3, 0}, list, device);
    return layout;
  };
  TextStyle button{.size = 64,
                   .outline = 5,
                   .outlineColor = {0.1f, 0.25f, 0.1f, 1},
                   .align = TextAlign::Centre,
                   .anchor = TextAnchor::Middle};
  label("Claim ➜", {{340, top - 540}, {990, top - 380}}, button);
  TextStyle body{.size = 44, .outline = 4, .outlineColor = {0.1f, 0.06f, 0.16f, 1}, .shadowOffset = {0, -4}};
  label("Level <color=#FFD65A>128</color> · 1.25AB coins", {{360, top - 860}, {980, top - 610}}, body);
  const char* lines[] = {"Thai: ฮีโร่แข็งแกร่งขึ้น 25%", "Korean: 영웅이 강해집니다", "Chinese: 英雄变得更强大",
                         "Japanese: 勇者は強くなります"};
  for (int i = 0; i < 4; ++i) {
    const float y = top - 1000 - static_cast<float>(i) * 110;
    label(lines[i], {{60, y - 100}, {1020, y}}, body);
  }
  // The size may fall from 90 to 20, so a clipped result means that even 20 was too large.
  TextStyle fit{.size = 40, .outline = 3, .wrap = true, .shrinkToFit = true, .minSize = 20, .maxSize = 90};
  const TextLayout fitted =
      label("A long paragraph that wraps and shrinks to fit its box: 毎日ログインしてボーナスを受け取ろう",
            {{60, top - 1800}, {1020, top - 1480}}, fit);
  EXPECT_FALSE(fitted.clipped);

  list.Submit(device);
  // Calls split where the sorted shapes change atlas page, so art and glyphs must share pages for
  // this to hold.
  EXPECT_LE(device.Stats().drawCalls, 2);
  if (const char* file = std::getenv("LF_SAMPLE_PAGE")) device.SavePng(file);
  device.Present();
}

}  // namespace
}  // namespace lf::render
