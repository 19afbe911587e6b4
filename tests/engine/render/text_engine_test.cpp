#include "engine/render/text_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rich_text.h"
#include "engine/scene/log.h"

namespace lf::render {
namespace {

std::u32string ToU32(const std::string& text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) out += NextCharacter(text, at);
  return out;
}

TEST(RichText, SplitsColourTagsByNameAndHex) {
  const Color gold = *Color::Parse("#FFD65A");
  const struct {
    const char* text;
    std::vector<TextSpan> spans;
  } cases[] = {
      {"plain", {{"plain", {}}}},
      {"Deal <color=#FFD65A>150%</color> damage", {{"Deal ", {}}, {"150%", gold}, {" damage", {}}}},
      {"<color=red>a<color=\"#FFD65A\">b</color>c</color>",
       {{"a", Color{1, 0, 0, 1}}, {"b", gold}, {"c", Color{1, 0, 0, 1}}}},
      {"<color=#80FF0080>x", {{"x", Color{128 / 255.0f, 1, 0, 128 / 255.0f}}}},
      {"1 < 2 <b>bold</b> <color=nope>n</color>", {{"1 < 2 <b>bold</b> <color=nope>n</color>", {}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text), c.spans) << c.text;
}

class Text : public ::testing::Test {
 protected:
  static std::set<float> Baselines(const TextLayout& layout) {
    std::set<float> lines;
    for (const auto& run : layout.runs) lines.insert(run.pen.y);
    return lines;
  }
  Fonts fonts;
  TextEngine text{fonts};
  TextStyle style{.size = 40};
};

TEST_F(Text, WrapsAtSpacesWithinTheWidth) {
  const float wide = text.Measure("The hero strikes twice", style).x;
  const TextLayout layout = text.Layout("The hero strikes twice", style, {wide * 0.6f, 400});
  EXPECT_EQ(Baselines(layout).size(), 2u);
  EXPECT_LE(layout.extent.x, wide * 0.6f);
  EXPECT_FALSE(layout.clipped);
  EXPECT_EQ(layout.runs.front().text, "The hero");  // the space at the break is dropped
  EXPECT_EQ(layout.runs.back().text, "strikes twice");
  // A hard break makes a line of its own; too little height is reported.
  EXPECT_EQ(Baselines(text.Layout("one\ntwo\nthree", style, {1000, 400})).size(), 3u);
  EXPECT_TRUE(text.Layout("one\ntwo\nthree", style, {1000, 60}).clipped);
  EXPECT_TRUE(text.Layout("unbreakable", style, {50, 400}).clipped);
}

// A small window draws at fewer pixels per unit, where rounded font sizes can wrap a line that fitted at
// full size. A box sized by measuring at the drawing scale holds every line drawn into it.
TEST_F(Text, MeasuresWhatItDrawsAtTheDrawingScale) {
  const std::string sentence =
      "Los fragmentos de héroe suben el nivel, y cada nivel da ataque y salud a tu héroe.";
  TextStyle wrapped = style;
  wrapped.size = 34;
  wrapped.wrap = true;
  wrapped.anchor = TextAnchor::Top;
  int widthsWhereScaleMatters = 0;
  for (float width = 300; width <= 900; width += 7) {
    for (const float scale : {0.375f, 0.5f, 0.75f}) {
      const glm::vec2 measured = text.Measure(sentence, wrapped, width, scale);
      const TextLayout drawn = text.Layout(sentence, wrapped, {width, measured.y}, scale);
      EXPECT_FALSE(drawn.clipped) << "width " << width << " at scale " << scale;
      const TextLayout fullSize = text.Layout(sentence, wrapped, {width, 0});
      if (Baselines(drawn).size() > Baselines(fullSize).size()) ++widthsWhereScaleMatters;
    }
  }
  EXPECT_GT(widthsWhereScaleMatters, 0);
}

TEST_F(Text, BreaksScriptsWithoutSpacesBetweenClusters) {
  const char* cases[] = {"勇者は毎日強くなっていきます", "英雄每天都变得更强大", "ฮีโร่แข็งแกร่งขึ้นทุกวัน"};
  for (const char* sample : cases) {
    const float wide = text.Measure(sample, style).x;
    const TextLayout layout = text.Layout(sample, style, {wide / 2.5f, 1000});
    EXPECT_GE(Baselines(layout).size(), 3u) << sample;
    EXPECT_FALSE(layout.clipped) << sample;
  }
  // A Thai vowel above its consonant stays with it: the line starts at no mark.
  const TextLayout thai = text.Layout("ที่นี่ที่นี่ที่นี่", style, {60, 1000});
  for (const auto& run : thai.runs) EXPECT_NE(run.text.substr(0, 3), "\u0E35") << run.text;
}

// The text of each line, top to bottom, without spaces (those between shaped runs are not drawn).
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::map<float, std::string> lines;
  for (const auto& run : layout.runs) {
    for (const char c : run.text)
      if (c != ' ') lines[run.pen.y] += c;
  }
  std::vector<std::string> texts;
  for (auto& [baseline, text] : lines) texts.push_back(text);
  return texts;
}

TEST_F(Text, ThaiAndKoreanBreakBetweenWordsWhileTheyFit) {
  const struct {
    const char* first;
    const char* second;
    std::vector<std::string> lines;
  } cases[] = {{"ศัตรูทุกตัวที่ล้ม", "จะทิ้งทองไว้", {"ศัตรูทุกตัวที่ล้ม", "จะทิ้งทองไว้"}},
               {"영웅은 매일", "강해집니다", {"영웅은매일", "강해집니다"}}};
  for (const auto& c : cases) {
    const std::string sentence = std::string(c.first) + " " + c.second;
    const float first = text.Measure(c.first, style).x;
    const float whole = text.Measure(sentence, style).x;
    // Room for the first words and a little of the next: the break falls at the space.
    const TextLayout layout = text.Layout(sentence, style, {first + (whole - first) / 3, 1000});
    EXPECT_EQ(LinesOf(layout), c.lines) << sentence;
  }
  // A word wider than the line still breaks, between clusters.
  const float wide = text.Measure("강해집니다", style).x;
  EXPECT_EQ(LinesOf(text.Layout("강해집니다", style, {wide * 0.7f, 1000})).size(), 2u);
}

TEST_F(Text, NoLineStartsWithClosingMarksOrEndsWithOpeningOnes) {
  const std::string samples[] = {"「スキル」が解放されました。ランクアップ！ちょっと待ってね。",
                                 "英雄（瓦什雷尔）获得了新技能，快去看看吧！",
                                 "เลเวลใหม่แล้ว เสริมพลังให้แกร่งขึ้นไปอีก"};
  const std::u32string closing = U"。、」）！，ーっャำาะ่้ี";
  const std::u32string opening = U"「（เแโใไ";
  for (const std::string& sample : samples) {
    const float whole = text.Measure(sample, style).x;
    for (float width = whole / 8; width < whole; width += whole / 23) {
      for (const std::string& line : LinesOf(text.Layout(sample, style, {width, 2000}))) {
        const std::u32string chars = ToU32(line);
        EXPECT_EQ(closing.find(chars.front()), std::u32string::npos) << line << " at " << width;
        EXPECT_EQ(opening.find(chars.back()), std::u32string::npos) << line << " at " << width;
      }
    }
  }
}

TEST_F(Text, FallsBackByScriptAndKeepsDigitsInLatin) {
  const TextLayout layout = text.Layout("Lv 12 ระดับ 12 레벨 ➜", style, {0, 0});
  std::vector<Face> faces;
  for (const auto& run : layout.runs) faces.push_back(run.face);
  EXPECT_EQ(faces, (std::vector<Face>{Face::Latin, Face::Thai, Face::Latin, Face::Cjk, Face::Symbols}));
}

TEST(Fonts, AMissingFaceFileIsAnErrorThatNamesIt) {
  Fonts fonts{"missing-fonts"};
  try {
    fonts.FaceFor(U'A');
    FAIL() << "a face opened from no file";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string_view(error.what()).find("lato/Lato-Black.ttf"), std::string_view::npos)
        << error.what();
  }
}

TEST_F(Text, ReportsOnceACharacterThatNoFaceDraws) {
  std::vector<std::string> warnings;
  log::SetSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Warning) warnings.emplace_back(line);
  });
  // Every script the game writes in, an arrow, and the marks that draw nothing.
  text.Layout("Lv 12 ระดับ 레벨 勇者 英雄 ➜ a\u200Bb", style, {0, 0});
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // A character from the private use area is in no face; a second text with it says nothing more.
  text.Layout("key \uE000", style, {0, 0});
  text.Layout("\uE000 again", style, {0, 0});
  log::SetSink(nullptr);
  EXPECT_EQ(warnings, std::vector<std::string>{"Text: no typeface draws U+E000"});
}

TEST_F(Text, ShrinksToTheLargestSizeThatFits) {
  TextStyle fit = style;
  fit.shrinkToFit = true;
  fit.minSize = 12;
  fit.maxSize = 80;
  const TextLayout layout = text.Layout("Collect the daily reward", fit, {300, 100});
  EXPECT_FALSE(layout.clipped);
  EXPECT_LT(layout.fontSize, 80);
  EXPECT_GT(layout.fontSize, 12);
  fit.size = layout.fontSize + 1;
  fit.shrinkToFit = false;
  EXPECT_TRUE(text.Layout("Collect the daily reward", fit, {300, 100}).clipped);
  // Nothing fits: the smallest size, reported as clipped.
  fit.shrinkToFit = true;
  const TextLayout tiny = text.Layout("Collect the daily reward", fit, {20, 10});
  EXPECT_EQ(tiny.fontSize, 12);
  EXPECT_TRUE(tiny.clipped);
}

TEST_F(Text, AlignsLinesAndColoursRuns) {
  TextStyle centred = style;
  centred.align = TextAlign::Centre;
  centred.anchor = TextAnchor::Bottom;
  const TextLayout layout = text.Layout("Hi <color=#FF0000>there</color>", centred, {1000, 500});
  ASSERT_EQ(layout.runs.size(), 2u);
  const float width = layout.extent.x;
  EXPECT_NEAR(layout.runs[0].pen.x, (1000 - width) / 2, 1);
  EXPECT_EQ(layout.runs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_GT(layout.runs[0].pen.y, 400);
  // Spaces at the end of a line do not push it off centre.
  EXPECT_NEAR(text.Layout("Hi   \nHi", centred, {1000, 500}).runs[0].pen.x,
              text.Layout("Hi\nHi", centred, {1000, 500}).runs[0].pen.x, 0.01);
  // Set at twice the scale, the same text measures the same in canvas units.
  const TextLayout sharp = text.Layout("Hi <color=#FF0000>there</color>", centred, {1000, 500}, 2);
  EXPECT_EQ(sharp.pixelSize, 80);
  EXPECT_NEAR(sharp.extent.x, width, 2);
}

}  // namespace
}  // namespace lf::render
