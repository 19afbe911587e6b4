/*
 * Checks how the root tag of an SVG gives a picture its size, pivot, slice insets and detail, and
 * how pictures are then looked up by name. The parser is fed literal text, so its cases need no
 * files, while the lookup reads the art under LF_ASSET_DIR. Both signal failure by throwing
 * AssetError, and the tests pin down its text.
 */
#include "engine/render/picture_info.h"

#include <gtest/gtest.h>

#include "engine/render/pictures.h"

namespace lf::render {
namespace {

TEST(PictureInfo, ReadsSizePivotAndInsetsFromTheRootElement) {
  const PictureInfo icon = PictureInfo::Parse(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="200" viewBox="-128 -150 256 200"><g/></svg>)",
      "fx/glow");
  EXPECT_EQ(icon.size, glm::vec2(256, 200));
  // The viewBox starts at (-128, -150), so its origin lies 128 and 150 units in from that corner.
  EXPECT_EQ(icon.pivot, glm::vec2(128, 150));
  EXPECT_FALSE(icon.sliced);

  // An XML declaration, single quotes, a line break between attributes and a missing closing tag
  // must all be accepted. The four insets differ so that a swapped side would show.
  const PictureInfo panel = PictureInfo::Parse(
      "<?xml version='1.0'?>\n<svg width='96' height='96'\n data-slice='32 30 28 26' viewBox='0 0 96 96'>",
      "p");
  EXPECT_TRUE(panel.sliced);
  EXPECT_EQ(panel.slice, (Insets{32, 30, 28, 26}));
  EXPECT_EQ(panel.pivot, glm::vec2(0, 0));
  EXPECT_EQ(panel.detail, 1);
  EXPECT_EQ(PictureInfo::Parse(R"(<svg viewBox="0 0 96 96" data-detail="0.5">)", "p").detail, 0.5f);

  // Without a viewBox the width and height give the size.
  EXPECT_EQ(PictureInfo::Parse(R"(<svg width="40px" height="20">)", "p").size, glm::vec2(40, 20));
}

TEST(PictureInfo, ErrorsNameTheFileAndTheField) {
  const struct {
    const char* svg;
    const char* message;
  } cases[] = {
      {"<html></html>", "ui/bad: no <svg> root element"},
      {R"(<svg viewBox="0 0 96">)", "ui/bad: viewBox: expected 4 numbers, found \"0 0 96\""},
      {R"(<svg viewBox="0 0 96 x9">)", "ui/bad: viewBox: expected 4 numbers"},
      {R"(<svg viewBox="0 0 0 10">)", "ui/bad: viewBox: the size must be positive"},
      {R"(<svg width="10">)", "ui/bad: viewBox: missing"},
      {R"(<svg viewBox="0 0 96 96" data-slice="32 32 32">)", "ui/bad: data-slice: expected 4 numbers"},
      {R"(<svg viewBox="0 0 96 96" data-slice="50 0 50 0">)", "ui/bad: data-slice: the insets are larger"},
      {R"(<svg viewBox="0 0 96 96" data-detail="0">)", "ui/bad: data-detail: must be above 0"},
      {R"(<svg viewBox="0 0 96 96" data-detail="2">)", "ui/bad: data-detail: must be above 0"},
  };
  // Messages are compared by their beginning, so a row may leave off the tail. The 50 and 50
  // insets fail because together they exceed the 96 units.
  for (const auto& c : cases) {
    try {
      PictureInfo::Parse(c.svg, "ui/bad");
      ADD_FAILURE() << c.svg << " was accepted";
    } catch (const AssetError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

TEST(Pictures, FindsArtByNameAndKeepsRecolouredCopiesApart) {
  Pictures pictures(LF_ASSET_DIR "/art");
  const PictureId panel = pictures.Find("ui/panel");
  EXPECT_EQ(pictures.Find("ui/panel"), panel);
  EXPECT_TRUE(pictures.Info(panel).sliced);
  EXPECT_EQ(pictures.Info(panel).slice.left, 32);
  // The colour replacements are part of a picture's identity: the same name with the same list
  // gives the same id again.
  const PictureId gold = pictures.Find("ui/panel", {{"#5C669C", "#C9A640"}});
  EXPECT_NE(gold, panel);
  EXPECT_EQ(pictures.Find("ui/panel", {{"#5C669C", "#C9A640"}}), gold);
  try {
    pictures.Find("ui/no-such-thing");
    ADD_FAILURE();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "art/ui/no-such-thing.svg: no such picture");
  }
}

}  // namespace
}  // namespace lf::render
