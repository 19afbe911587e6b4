/*
 * Turns a string into textured quads in stages. Tokenise splits it into pieces of one font and
 * colour that know where a line may break, BreakLines gathers them into lines, and LayoutAt places
 * them as runs in pixels, y down from the box's top left. Draw then turns the runs into quads,
 * taking bitmaps from the atlas through caches that it empties when the atlas changes generation.
 * Faces that need shaping are measured and rendered as whole strings, the others glyph by glyph.
 */
#include "engine/render/text_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/rich_text.h"

namespace lf::render {
namespace {

// Rendered white, so that the colour comes from the vertex tint and one bitmap serves all colours.
constexpr SDL_Color kGlyphWhite{255, 255, 255, 255};
// Fits within this much of a pixel count as fitting.
constexpr float kFitTolerance = 0.5f;
// A glyph's quad this close to its bitmap's size on screen is shown pixel for pixel.
constexpr float kPixelExact = 0.01f;

// Thai vowels and tone marks written above or below the consonant before them, and the vowels and the
// repetition mark that follow it on the line: none of them may start a line.
bool IsThaiTrailing(char32_t c) {
  return c == 0x0E30 || c == 0x0E31 || c == 0x0E32 || c == 0x0E33 || (c >= 0x0E34 && c <= 0x0E3A) ||
         c == 0x0E45 || c == 0x0E46 || (c >= 0x0E47 && c <= 0x0E4E);
}

// Thai vowels written before the consonant they follow in speech: none of them may end a line.
bool IsThaiLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool IsHangul(char32_t c) { return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7AF); }

// Scripts that put spaces between words: within a word they break only when the word is wider than a
// line.
bool SpacesWords(char32_t c) { return IsThai(c) || IsHangul(c); }

// What may not start a line: Thai vowels and marks after their consonant; Chinese and Japanese closing
// punctuation, small kana and marks; the ASCII punctuation that closes a phrase.
bool MayNotStartLine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！）」』】〕〉》ー～々ゝゞヽヾ゛゜ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"！？），．：；％!?),.:;%";
  return IsThaiTrailing(c) || kClosing.find(c) != std::u32string_view::npos;
}

// What may not end a line: Thai leading vowels and opening brackets.
bool MayNotEndLine(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【〔〈《(";
  return IsThaiLeadingVowel(c) || kOpening.find(c) != std::u32string_view::npos;
}

// Packs the face into the top 2 bits, the outline into the next 8, the pixel size into bits 32 to
// 47 and the character into the low 32. A face value of 4 or more, an outline above 255 or a size
// above 65535 would lose bits and could collide with another glyph.
std::uint64_t GlyphKey(Face face, int pixelSize, int outline, char32_t character) {
  return (static_cast<std::uint64_t>(face) << 62) | (static_cast<std::uint64_t>(outline & 0xFF) << 54) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | character;
}

// Leaves the outline out, so that a face's filled and outlined glyphs of one size form one family.
std::uint64_t FamilyKey(Face face, int pixelSize) {
  return (static_cast<std::uint64_t>(face) << 32) | static_cast<std::uint32_t>(pixelSize);
}

// Takes over the surface and frees it. A null one means that SDL_ttf failed, and throws with its
// message.
Bitmap Rendered(SDL_Surface* surface, std::string_view what) {
  if (surface == nullptr) throw std::runtime_error(fmt::format("text \"{}\": {}", what, TTF_GetError()));
  Bitmap bitmap = Bitmap::Premultiplied(*surface);
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace

// Decodes one UTF-8 character and moves `at` behind it; `at` must lie inside the text. It moves by
// at least one byte, so loops over a text come to an end.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  // A stray continuation byte or a character cut off by the end of the text costs one byte and
  // shows as the replacement character.
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  // The shifted mask keeps the lead byte's payload: five bits of two bytes, four of three, three
  // of four. The bytes E0 B8 81 give 0, then 0x38, then 0x0E01.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
  at += static_cast<std::size_t>(length);
  return c;
}

std::vector<TextEngine::Token> TextEngine::Tokenise(std::string_view text, const TextStyle& style) {
  std::vector<Token> tokens;
  std::vector<TextSpan> spans =
      style.rich ? ParseRichText(text) : std::vector<TextSpan>{{std::string(text), {}}};
  // The character before, within the current word.
  char32_t previous = 0;
  for (const TextSpan& span : spans) {
    const Color color = span.color.value_or(style.color);
    for (std::size_t at = 0; at < span.text.size();) {
      const std::size_t start = at;
      const char32_t c = NextCharacter(span.text, at);
      const std::string_view bytes = std::string_view(span.text).substr(start, at - start);
      Token* last = tokens.empty() ? nullptr : &tokens.back();
      if (c == U'\n') {
        Token lineBreak;
        lineBreak.newline = true;
        tokens.push_back(lineBreak);
        previous = 0;
        continue;
      }
      // Each space is a token of its own, so BreakLines can drop those where a line wraps. A tab
      // counts as one space.
      if (c == U' ' || c == U'\t') {
        tokens.push_back({" ", Face::Latin, color, true, false, true});
        previous = 0;
        continue;
      }
      const Face face = fonts_.FaceFor(c);
      const bool cluster = NeedsShaping(face);
      const bool sameRun =
          last != nullptr && !last->space && !last->newline && last->face == face && last->color == color;
      // True when a rule forbids a break between the previous character and this one, such as
      // before a closing bracket or after an opening one.
      const bool holds = MayNotStartLine(c) || MayNotEndLine(previous);
      // Shaped text grows only by characters that must stay attached, which leaves a possible
      // break at each other one. Unshaped text of one face and colour grows freely.
      if (sameRun && (holds || (!cluster && !NeedsShaping(last->face)))) {
        last->text += bytes;
      } else if (last == nullptr || last->space || last->newline) {
        // The first token after a space or a line break, or of the whole text, starts a word, so a
        // line may break before it.
        tokens.push_back({std::string(bytes), face, color, false, false, true});
      } else if (!cluster && !NeedsShaping(last->face)) {
        // Latin after Latin in another face or colour: still one word.
        tokens.push_back({std::string(bytes), face, color, false, false, false});
      } else {
        // Each cluster of a script without spaces is a break opportunity, unless the punctuation on
        // either side holds on to its neighbour. In Thai and Korean it is one of last resort.
        Token token{std::string(bytes), face, color, false, false, !holds};
        // Two neighbouring Thai or Korean clusters separate only when their word is too wide for a
        // line, while Chinese ones may separate anywhere the punctuation allows.
        token.lastResort = !holds && (SpacesWords(c) || SpacesWords(previous));
        tokens.push_back(std::move(token));
      }
      // Carried across spans, so a change of colour inside a word does not lift the rules on
      // breaking.
      previous = c;
    }
  }
  return tokens;
}

float TextEngine::Width(const Token& token, int pixelSize) {
  if (token.newline) return 0;
  if (NeedsShaping(token.face)) {
    int width = 0;
    int height = 0;
    // Measured as one string, because shaping can make its width differ from the sum of its
    // characters.
    TTF_SizeUTF8(fonts_.Get(token.face, pixelSize), token.text.c_str(), &width, &height);
    return static_cast<float>(width);
  }
  int width = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < token.text.size();) {
    const char32_t c = NextCharacter(token.text, at);
    // The same kerning and advances move the pen in DrawRun, so a token is measured as it will be
    // drawn.
    if (previous != 0) width += fonts_.Kerning(token.face, pixelSize, previous, c);
    width += fonts_.AdvanceOf(token.face, pixelSize, c).advance;
    previous = c;
  }
  return static_cast<float>(width);
}

// Fills lines greedily, with widths in pixels; a maxWidth of 0 breaks only at newlines. With a
// maxWidth of 100, a word of 60, a space of 10 and a word of 50 would need 120, so the second word
// wraps and the first line is trimmed to 60. At least one line comes back even for no tokens, and
// LayoutAt depends on that.
std::vector<TextEngine::Line> TextEngine::BreakLines(const std::vector<Token>& tokens, int pixelSize,
                                                     float maxWidth) {
  std::vector<Line> lines(1);
  // Tells a line begun by wrapping from one begun by a newline, which keeps its leading spaces.
  bool softBreak = false;
  for (std::size_t i = 0; i < tokens.size();) {
    if (tokens[i].newline) {
      lines.emplace_back();
      softBreak = false;
      ++i;
      continue;
    }
    // A word: the tokens up to the next break opportunity; a space is a word of its own.
    const auto breaksBefore = [&](std::size_t t, bool lastResort) {
      // Asked without last resorts to find whole words, and with them to cut up a word that is too
      // wide.
      return tokens[t].newline || (tokens[t].breakBefore && (lastResort || !tokens[t].lastResort));
    };
    std::size_t end = i + 1;
    while (end < tokens.size() && !breaksBefore(end, false)) ++end;
    float wordWidth = 0;
    for (std::size_t t = i; t < end; ++t) wordWidth += Width(tokens[t], pixelSize);
    // A word wider than a whole line breaks at its breaks of last resort.
    const bool split = maxWidth > 0 && wordWidth > maxWidth + kFitTolerance;
    // A word that fits a line goes through as one part; a split one goes through piece by piece,
    // each piece wrapping for itself.
    for (std::size_t from = i; from < end;) {
      std::size_t to = from + 1;
      while (to < end && !(split && breaksBefore(to, true))) ++to;
      Line part;
      for (std::size_t t = from; t < to; ++t) {
        part.pieces.push_back({t, Width(tokens[t], pixelSize)});
        part.width += part.pieces.back().width;
      }
      const bool space = tokens[from].space;
      // A space never wraps, since it may hang over the edge and is trimmed below. A part on an
      // empty line stays there even when too wide, as another line would give it no more room.
      if (maxWidth > 0 && !space && !lines.back().pieces.empty() &&
          lines.back().width + part.width > maxWidth + kFitTolerance) {
        lines.emplace_back();
        softBreak = true;
      }
      // A line that wrapped starts with its next word, not with the space before it.
      if (!(space && softBreak && lines.back().pieces.empty())) {
        lines.back().pieces.insert(lines.back().pieces.end(), part.pieces.begin(), part.pieces.end());
        lines.back().width += part.width;
      }
      from = to;
    }
    i = end;
  }
  // Spaces that end a line take no room in it.
  for (Line& line : lines) {
    // Takes their width off too, so that centred and right-aligned lines are placed by their
    // visible text.
    while (!line.pieces.empty() && tokens[line.pieces.back().token].space) {
      line.width -= line.pieces.back().width;
      line.pieces.pop_back();
    }
  }
  return lines;
}

// Lays the tokens out at one font size. The runs stay in pixels, while the extent is divided by
// the scale to be in the box's units again. A box side of 0 means no limit on that side.
TextLayout TextEngine::LayoutAt(const std::vector<Token>& tokens, const TextStyle& style, glm::vec2 box,
                                float scale, float fontSize) {
  TextLayout layout;
  layout.scale = scale;
  layout.fontSize = fontSize;
  // Fonts come in whole pixel sizes: 14.4 at a scale of 1.5 is 21.6, which becomes 22.
  layout.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  const int px = layout.pixelSize;
  const glm::vec2 boxPixels = box * scale;
  const std::vector<Line> lines = BreakLines(tokens, px, style.wrap ? boxPixels.x : 0);

  // The Latin face sets ascent and line spacing for all scripts, so lines do not shift when
  // another script appears in them.
  TTF_Font* latin = fonts_.Get(Face::Latin, px);
  const float ascent = static_cast<float>(TTF_FontAscent(latin));
  const float lineStep = static_cast<float>(TTF_FontLineSkip(latin)) * style.lineSpacing;
  // The last line adds its height and not a full step: three lines with a font height of 20 and a
  // step of 24 take 68 pixels.
  const float height =
      static_cast<float>(TTF_FontHeight(latin)) + lineStep * static_cast<float>(lines.size() - 1);
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  // Negative when the text is taller than the box: centred text then sticks out equally above and
  // below, and bottom text sticks out above.
  const float top = style.anchor == TextAnchor::Top      ? 0
                    : style.anchor == TextAnchor::Middle ? (boxPixels.y - height) / 2
                                                         : boxPixels.y - height;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    // Without a box width, lines are aligned against the widest of them.
    const float room = (box.x > 0 ? boxPixels.x : widest) - lines[line].width;
    float x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? room / 2 : room;
    const float baseline = top + ascent + lineStep * static_cast<float>(line);
    // A run goes on while its pen meets the next piece; a space is drawn by Latin runs only.
    bool open = false;
    for (const Piece& piece : lines[line].pieces) {
      const Token& token = tokens[piece.token];
      TextLayout::Run* run = open ? &layout.runs.back() : nullptr;
      if (token.space) {
        // A shaped run ends at a space, and the next piece opens a new run at its own pen. Spaces
        // at the start of a line open no run.
        if (run != nullptr && !NeedsShaping(run->face)) {
          run->text += ' ';
        } else {
          open = false;
        }
      } else if (run != nullptr && run->face == token.face && run->color == token.color) {
        // Puts tokens that were separate only for line breaking back together, so a shaped script
        // is rendered as one string between spaces.
        run->text += token.text;
      } else {
        layout.runs.push_back({token.text, token.face, token.color, {x, baseline}});
        open = true;
      }
      // Moves on for a space that no run took as well, which leaves its gap.
      x += piece.width;
    }
  }
  layout.extent = glm::vec2(widest, height) / scale;
  // The search in Layout takes this as its test of whether a size fits.
  layout.clipped = (box.y > 0 && height > boxPixels.y + kFitTolerance) ||
                   (box.x > 0 && widest > boxPixels.x + kFitTolerance);
  return layout;
}

TextLayout TextEngine::Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float scale) {
  // Tokens do not depend on the font size, so one set serves all the sizes tried below.
  const std::vector<Token> tokens = Tokenise(text, style);
  if (!style.shrinkToFit) return LayoutAt(tokens, style, box, scale, style.size);
  // The largest whole size that fits; the smallest when none does.
  int low = static_cast<int>(std::ceil(style.minSize));
  // A maxSize below minSize leaves one size to try. Fractions round inwards: 10.5 to 20.5 searches
  // 11 to 20.
  int high = std::max(low, static_cast<int>(std::floor(style.maxSize)));
  int best = low;
  // Halves the range each time, taking it that sizes below a fitting one fit too. From 10 to 20 it
  // tries 15; if that fits it tries 18, and if that does not, 16 and then 17.
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (!LayoutAt(tokens, style, box, scale, static_cast<float>(middle)).clipped) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return LayoutAt(tokens, style, box, scale, static_cast<float>(best));
}

glm::vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, float maxWidth, float scale) {
  TextStyle measured = style;
  measured.align = TextAlign::Left;
  measured.anchor = TextAnchor::Top;
  measured.wrap = maxWidth > 0;
  // Measures at style.size, without shrinking to fit. The width returned is that of the widest
  // line, which can be less than maxWidth, and the height is not limited.
  return LayoutAt(Tokenise(text, measured), measured, {maxWidth, 0}, scale, style.size).extent;
}

Bitmap TextEngine::Rasterised(Face face, int pixelSize, int outline, char32_t character) {
  return Rendered(TTF_RenderGlyph32_Blended(fonts_.Get(face, pixelSize, outline), character, kGlyphWhite),
                  "glyph");
}

// Finds a glyph in the cache or renders it and places it in the atlas. An outlined glyph first
// asks for its filled form, which asks for nothing further, so the recursion is one call deep.
const TextEngine::Glyph& TextEngine::GlyphOf(Face face, int pixelSize, int outline, char32_t character,
                                             Atlas& atlas) {
  const std::uint64_t key = GlyphKey(face, pixelSize, outline, character);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const Bitmap bitmap = Rasterised(face, pixelSize, outline, character);
  Glyph glyph;
  if (outline == 0) {
    // Leads from the pen on the baseline to the bitmap's top left; y runs down, so the ascent is
    // subtracted.
    glyph.offset = {static_cast<float>(fonts_.AdvanceOf(face, pixelSize, character).left),
                    -static_cast<float>(TTF_FontAscent(fonts_.Get(face, pixelSize)))};
  } else {
    // An outline glyph is the fill grown by the outline on every side.
    const Glyph& fill = GlyphOf(face, pixelSize, 0, character, atlas);
    // Centres the outlined bitmap on the filled one: 24 by 34 pixels around 20 by 30 start 2
    // pixels further left and higher.
    glyph.offset = fill.offset - glm::vec2(bitmap.size - fill.slot.pixels) * 0.5f;
  }
  glyph.slot = PlaceInFamily(face, pixelSize, bitmap, atlas);
  // Must follow PlaceInFamily, which looks up each member in glyphs_, where this glyph is not yet
  // stored.
  families_[FamilyKey(face, pixelSize)].members.push_back({outline, character});
  return glyphs_.emplace(key, glyph).first->second;
}

// Keeps the glyphs of one face and size together on one atlas page. When that page has no room for
// the new bitmap, the whole family is placed afresh with it.
AtlasSlot TextEngine::PlaceInFamily(Face face, int pixelSize, const Bitmap& bitmap, Atlas& atlas) {
  Family& family = families_[FamilyKey(face, pixelSize)];
  // The first glyph goes wherever the atlas puts it, and its page becomes the family's.
  if (family.members.empty()) {
    const AtlasSlot slot = atlas.Add(bitmap);
    family.page = slot.page;
    return slot;
  }
  if (const std::optional<AtlasSlot> slot = atlas.AddTo(family.page, bitmap)) return *slot;
  // What the old page holds stays there for the shapes of this frame that already use it.
  std::vector<Bitmap> bitmaps;
  // The glyph cache keeps slots and no pixels, so the members have to be rasterised again.
  bitmaps.reserve(family.members.size() + 1);
  for (const Family::Member& member : family.members)
    bitmaps.push_back(Rasterised(face, pixelSize, member.outline, member.character));
  // Added last, so its slot is the last one returned; the slots before it pair up with the members
  // by index.
  bitmaps.push_back(bitmap);
  const std::vector<AtlasSlot> slots = atlas.AddTogether(bitmaps);
  for (std::size_t i = 0; i < family.members.size(); ++i) {
    const Family::Member& member = family.members[i];
    // Only the slot changes. The bitmap is rendered the same way as before, so the offset still
    // holds.
    glyphs_.at(GlyphKey(face, pixelSize, member.outline, member.character)).slot = slots[i];
  }
  family.page = slots.back().page;
  return slots.back();
}

const TextEngine::Glyph& TextEngine::ShapedRun(Face face, int pixelSize, int outline, const std::string& text,
                                               Atlas& atlas) {
  // The text comes last in the key, so a | inside it cannot be mistaken for a separator.
  const std::string key = fmt::format("{}|{}|{}|{}", static_cast<int>(face), pixelSize, outline, text);
  if (const auto found = shaped_.find(key); found != shaped_.end()) return found->second;
  TTF_Font* font = fonts_.Get(face, pixelSize, outline);
  const Bitmap bitmap = Rendered(TTF_RenderUTF8_Blended(font, text.c_str(), kGlyphWhite), text);
  Glyph run{atlas.Add(bitmap), {0, -static_cast<float>(TTF_FontAscent(font))}};
  if (outline > 0) {
    const Glyph& fill = ShapedRun(face, pixelSize, 0, text, atlas);
    // Replaces the offset taken from the outlined font, so that the outline lies centred around
    // the fill.
    run.offset = fill.offset - glm::vec2(run.slot.pixels - fill.slot.pixels) * 0.5f;
  }
  return shaped_.emplace(key, run).first->second;
}

// Adds one run to the list in one colour. Draw calls it for the shadow, the outline and the fill
// in turn, varying the shift, the outline and the colour.
void TextEngine::DrawRun(const TextLayout::Run& run, int pixelSize, int outline, glm::vec2 shift,
                         const Color& color, const Rect& rect, float scale, const glm::mat3& toScreen,
                         SortKey key, DrawList& list, Atlas& atlas) {
  // Premultiplied like the bitmaps that it tints.
  const Rgba8 tint = Rgba8::Premultiplied(color);
  const auto place = [&](const Glyph& glyph, glm::vec2 pen) {
    const glm::vec2 low = pen + shift + glyph.offset;
    const glm::vec2 high = low + glm::vec2(glyph.slot.pixels);
    const auto corner = [&](glm::vec2 pixel, glm::vec2 uv) {
      // Layout pixels run down from the top left while the rectangle's y runs up, so y is taken
      // from the top edge. With min.x 10, max.y 100 and a scale of 2, the pixel (30, 40) lands on
      // (25, 80).
      const glm::vec2 local{rect.min.x + pixel.x / scale, rect.max.y - pixel.y / scale};
      return Vertex{glm::vec2(toScreen * glm::vec3(local, 1)), uv, tint};
    };
    const AtlasSlot& s = glyph.slot;
    std::array<Vertex, 4> quad{corner(low, s.uvMin), corner({high.x, low.y}, {s.uvMax.x, s.uvMin.y}),
                               corner(high, s.uvMax), corner({low.x, high.y}, {s.uvMin.x, s.uvMax.y})};
    // Shown pixel for pixel, a glyph goes on whole pixels: between them filtering would blur it.
    const glm::vec2 across = quad[2].position - quad[0].position;
    // True when the diagonal on screen equals the bitmap's size and the top edge is level, that
    // is, when the quad is neither scaled nor turned.
    if (std::abs(across.x - static_cast<float>(s.pixels.x)) < kPixelExact &&
        std::abs(across.y - static_cast<float>(s.pixels.y)) < kPixelExact &&
        std::abs(quad[1].position.y - quad[0].position.y) < kPixelExact) {
      // One shift for all four corners keeps the size: a corner at 10.3 moves the whole quad by
      // -0.3.
      const glm::vec2 snap = glm::round(quad[0].position) - quad[0].position;
      for (Vertex& v : quad) v.position += snap;
    }
    list.Quad(s.page, key, quad);
  };
  // A shaped run is one bitmap and so one quad, with no pen to move along.
  if (NeedsShaping(run.face)) {
    place(ShapedRun(run.face, pixelSize, outline, run.text, atlas), run.pen);
    return;
  }
  glm::vec2 pen = run.pen;
  char32_t previous = 0;
  for (std::size_t at = 0; at < run.text.size();) {
    const char32_t c = NextCharacter(run.text, at);
    if (previous != 0) pen.x += static_cast<float>(fonts_.Kerning(run.face, pixelSize, previous, c));
    // A space needs no quad but still moves the pen below.
    if (c != U' ') place(GlyphOf(run.face, pixelSize, outline, c, atlas), pen);
    // Advances and kerning are those of the fill even when drawing an outline, so the layers stay
    // in line with each other.
    pen.x += static_cast<float>(fonts_.AdvanceOf(run.face, pixelSize, c).advance);
    previous = c;
  }
}

void TextEngine::Draw(const TextLayout& layout, const TextStyle& style, const Rect& rect,
                      const glm::mat3& toScreen, SortKey key, DrawList& list, Device& device) {
  Atlas& atlas = device.atlas();
  // Slots of an earlier generation no longer describe what the atlas holds. This has to happen
  // before the first glyph is looked up.
  if (generation_ != atlas.Generation()) {
    glyphs_.clear();
    families_.clear();
    shaped_.clear();
    generation_ = atlas.Generation();
  }
  const int px = layout.pixelSize;
  // In whole pixels: an outline that comes to less than half a pixel rounds to 0 and is not drawn.
  const int outline = static_cast<int>(std::lround(style.outline * layout.scale));
  // The style's y points up and the layout's down: an offset of (2, -2) at a scale of 1.5 becomes
  // (3, 3), to the right and below.
  const glm::vec2 shadow{style.shadowOffset.x * layout.scale, -style.shadowOffset.y * layout.scale};
  if (shadow != glm::vec2(0)) {
    // Each layer is added for all runs before the next layer begins, so no run's shadow or outline
    // is added after a neighbour's letters. The shadow takes the outline's width, to match the
    // shape that casts it.
    for (const auto& run : layout.runs) {
      DrawRun(run, px, outline, shadow, style.shadowColor, rect, layout.scale, toScreen, key, list, atlas);
    }
  }
  if (outline > 0) {
    for (const auto& run : layout.runs) {
      DrawRun(run, px, outline, {0, 0}, style.outlineColor, rect, layout.scale, toScreen, key, list, atlas);
    }
  }
  for (const auto& run : layout.runs) {
    // The fill uses each run's own colour, which rich text may have set; shadow and outline keep
    // the style's colours throughout.
    DrawRun(run, px, 0, {0, 0}, run.color, rect, layout.scale, toScreen, key, list, atlas);
  }
}

}  // namespace lf::render
