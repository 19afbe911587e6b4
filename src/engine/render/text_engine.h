#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"

namespace lf::render {

class Device;
struct Rect;

// Decodes one UTF-8 character at `at` and moves past it; a broken sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at);

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

// How a label sets its text. Sizes and offsets are in canvas units.
struct TextStyle {
  float size = 40;  // the font's pixel size when one canvas unit is one pixel
  Color color = kWhite;
  float outline = 0;
  Color outlineColor = kBlack;
  glm::vec2 shadowOffset{0, 0};  // none when zero; y up
  Color shadowColor{0, 0, 0, 0.5f};
  TextAlign align = TextAlign::Left;
  TextAnchor anchor = TextAnchor::Top;
  bool wrap = true;
  float lineSpacing = 1;  // times the font's own line height
  // Best fit: the largest size between these two at which the text fits its rectangle.
  bool shrinkToFit = false;
  float minSize = 10;
  float maxSize = 72;
  bool rich = true;  // read <color=…> tags

  bool operator==(const TextStyle&) const = default;
};

// Set text, ready to draw: runs of one face and colour on a pen position (pixels from the rectangle's top
// left, y down, at the baseline).
struct TextLayout {
  struct Run {
    std::string text;
    Face face = Face::Latin;
    Color color;
    glm::vec2 pen{0, 0};
  };
  std::vector<Run> runs;
  int pixelSize = 0;
  float scale = 1;         // pixels per canvas unit it was set at
  float fontSize = 0;      // canvas units, after shrinking to fit
  glm::vec2 extent{0, 0};  // canvas units: the widest line, the lines' height
  bool clipped = false;    // it does not fit its rectangle
};

// Sets and draws the game's text: font fallback by script, wrapping at spaces and between the clusters of
// Chinese and Japanese (Thai and Korean words break only when wider than a line), alignment, shrink to fit,
// colour tags, outline and shadow. Latin and digits are drawn glyph by glyph from the atlas, so a counter
// that changes every frame rasterises nothing new; Thai and CJK runs are shaped and cached whole. Layout
// needs metrics only; glyphs are rasterised by Draw. Main thread.
class TextEngine {
 public:
  explicit TextEngine(Fonts& fonts) : fonts_(fonts) {}

  // `box` is the rectangle's size in canvas units; `scale` the pixels per canvas unit it will be drawn at.
  TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float scale = 1);
  // The size the text wants on one line, or wrapped within `maxWidth` (canvas units), as it is laid out
  // at `scale` pixels per unit: fonts do not scale exactly, so a line that fits at one size can wrap at
  // another.
  glm::vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0, float scale = 1);

  // `rect` is the layout's rectangle in the space that `toScreen` maps to viewport pixels (y up).
  void Draw(const TextLayout& layout, const TextStyle& style, const Rect& rect, const glm::mat3& toScreen,
            SortKey key, DrawList& list, Device& device);

 private:
  struct Token {
    std::string text;
    Face face = Face::Latin;
    Color color;
    bool space = false;
    bool newline = false;
    bool breakBefore = false;
    // The break before it is taken only when its word is wider than a whole line.
    bool lastResort = false;
  };
  struct Piece {
    std::size_t token;
    float width;  // pixels
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;  // pixels
  };
  struct Glyph {
    AtlasSlot slot;
    glm::vec2 offset{0, 0};  // of the bitmap's top left from the pen on the baseline, pixels
  };

  std::vector<Token> Tokenise(std::string_view text, const TextStyle& style);
  float Width(const Token& token, int pixelSize);
  // Lines within `maxWidth` pixels, or broken at line breaks only when it is 0.
  std::vector<Line> BreakLines(const std::vector<Token>& tokens, int pixelSize, float maxWidth);
  TextLayout LayoutAt(const std::vector<Token>& tokens, const TextStyle& style, glm::vec2 box, float scale,
                      float fontSize);
  // The glyphs of one face at one pixel size, outlines included, all on one page: a text then draws its
  // shadow, outline and fill from that page, and texts drawn over one another need not switch pages.
  struct Family {
    struct Member {
      int outline;
      char32_t character;
    };
    PageId page = 0;
    std::vector<Member> members;
  };

  Bitmap Rasterised(Face face, int pixelSize, int outline, char32_t character);
  const Glyph& GlyphOf(Face face, int pixelSize, int outline, char32_t character, Atlas& atlas);
  // A slot on the family's page; when that page is full, the whole family moves to one with room.
  AtlasSlot PlaceInFamily(Face face, int pixelSize, const Bitmap& bitmap, Atlas& atlas);
  const Glyph& ShapedRun(Face face, int pixelSize, int outline, const std::string& text, Atlas& atlas);
  void DrawRun(const TextLayout::Run& run, int pixelSize, int outline, glm::vec2 shift, const Color& color,
               const Rect& rect, float scale, const glm::mat3& toScreen, SortKey key, DrawList& list,
               Atlas& atlas);

  Fonts& fonts_;
  std::uint32_t generation_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, Family> families_;
  std::unordered_map<std::string, Glyph> shaped_;
};

}  // namespace lf::render
