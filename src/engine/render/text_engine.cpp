#include "engine/render/text_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/rich_text.h"

namespace lf::render {
namespace {

constexpr SDL_Color kGlyphWhite{255, 255, 255, 255};
// Fits within this much of a pixel count as fitting.
constexpr float kFitTolerance = 0.5f;
// A glyph's quad this close to its bitmap's size on screen is shown pixel for pixel.
constexpr float kPixelExact = 0.01f;

// Decodes one UTF-8 character at `at` and moves past it; a broken sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
  at += static_cast<std::size_t>(length);
  return c;
}

// Thai vowels and tone marks written above or below the consonant before them.
bool IsThaiMark(char32_t c) {
  return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

std::uint64_t GlyphKey(Face face, int pixelSize, int outline, char32_t character) {
  return (static_cast<std::uint64_t>(face) << 62) | (static_cast<std::uint64_t>(outline & 0xFF) << 54) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | character;
}

Bitmap Rendered(SDL_Surface* surface, std::string_view what) {
  if (surface == nullptr) throw std::runtime_error(fmt::format("text \"{}\": {}", what, TTF_GetError()));
  Bitmap bitmap = Bitmap::Premultiplied(*surface);
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace

std::vector<TextEngine::Token> TextEngine::Tokenise(std::string_view text, const TextStyle& style) {
  std::vector<Token> tokens;
  std::vector<TextSpan> spans =
      style.rich ? ParseRichText(text) : std::vector<TextSpan>{{std::string(text), {}}};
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
        continue;
      }
      if (c == U' ' || c == U'\t') {
        tokens.push_back({" ", Face::Latin, color, true, false, true});
        continue;
      }
      const Face face = fonts_.FaceFor(c);
      const bool cluster = NeedsShaping(face);
      const bool sameRun =
          last != nullptr && !last->space && !last->newline && last->face == face && last->color == color;
      if (face == Face::Thai && IsThaiMark(c) && sameRun) {
        last->text += bytes;
      } else if (!cluster && sameRun && !NeedsShaping(last->face)) {
        last->text += bytes;
      } else {
        // A new word after a space or line break, and each cluster of a script without spaces.
        const bool breakBefore =
            last == nullptr || last->space || last->newline || cluster || NeedsShaping(last->face);
        tokens.push_back({std::string(bytes), face, color, false, false, breakBefore});
      }
    }
  }
  return tokens;
}

float TextEngine::Width(const Token& token, int pixelSize) {
  if (token.newline) return 0;
  if (NeedsShaping(token.face)) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(fonts_.Get(token.face, pixelSize), token.text.c_str(), &width, &height);
    return static_cast<float>(width);
  }
  int width = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < token.text.size();) {
    const char32_t c = NextCharacter(token.text, at);
    if (previous != 0) width += fonts_.Kerning(token.face, pixelSize, previous, c);
    width += fonts_.AdvanceOf(token.face, pixelSize, c).advance;
    previous = c;
  }
  return static_cast<float>(width);
}

std::vector<TextEngine::Line> TextEngine::BreakLines(const std::vector<Token>& tokens, int pixelSize,
                                                     float maxWidth) {
  std::vector<Line> lines(1);
  bool softBreak = false;
  for (std::size_t i = 0; i < tokens.size();) {
    if (tokens[i].newline) {
      lines.emplace_back();
      softBreak = false;
      ++i;
      continue;
    }
    // A word: the tokens up to the next break opportunity; a space is a word of its own.
    std::size_t end = i + 1;
    while (end < tokens.size() && !tokens[end].breakBefore && !tokens[end].newline) ++end;
    Line word;
    for (std::size_t t = i; t < end; ++t) {
      word.pieces.push_back({t, Width(tokens[t], pixelSize)});
      word.width += word.pieces.back().width;
    }
    const bool space = tokens[i].space;
    if (maxWidth > 0 && !space && !lines.back().pieces.empty() &&
        lines.back().width + word.width > maxWidth + kFitTolerance) {
      lines.emplace_back();
      softBreak = true;
    }
    // A line that wrapped starts with its next word, not with the space before it.
    if (!(space && softBreak && lines.back().pieces.empty())) {
      lines.back().pieces.insert(lines.back().pieces.end(), word.pieces.begin(), word.pieces.end());
      lines.back().width += word.width;
    }
    i = end;
  }
  // Spaces that end a line take no room in it.
  for (Line& line : lines) {
    while (!line.pieces.empty() && tokens[line.pieces.back().token].space) {
      line.width -= line.pieces.back().width;
      line.pieces.pop_back();
    }
  }
  return lines;
}

TextLayout TextEngine::LayoutAt(const std::vector<Token>& tokens, const TextStyle& style, glm::vec2 box,
                                float scale, float fontSize) {
  TextLayout layout;
  layout.scale = scale;
  layout.fontSize = fontSize;
  layout.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  const int px = layout.pixelSize;
  const glm::vec2 boxPixels = box * scale;
  const std::vector<Line> lines = BreakLines(tokens, px, style.wrap ? boxPixels.x : 0);

  TTF_Font* latin = fonts_.Get(Face::Latin, px);
  const float ascent = static_cast<float>(TTF_FontAscent(latin));
  const float lineStep = static_cast<float>(TTF_FontLineSkip(latin)) * style.lineSpacing;
  const float height =
      static_cast<float>(TTF_FontHeight(latin)) + lineStep * static_cast<float>(lines.size() - 1);
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  const float top = style.anchor == TextAnchor::Top      ? 0
                    : style.anchor == TextAnchor::Middle ? (boxPixels.y - height) / 2
                                                         : boxPixels.y - height;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const float room = (box.x > 0 ? boxPixels.x : widest) - lines[line].width;
    float x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? room / 2 : room;
    const float baseline = top + ascent + lineStep * static_cast<float>(line);
    // A run goes on while its pen meets the next piece; a space is drawn by Latin runs only.
    bool open = false;
    for (const Piece& piece : lines[line].pieces) {
      const Token& token = tokens[piece.token];
      TextLayout::Run* run = open ? &layout.runs.back() : nullptr;
      if (token.space) {
        if (run != nullptr && !NeedsShaping(run->face)) {
          run->text += ' ';
        } else {
          open = false;
        }
      } else if (run != nullptr && run->face == token.face && run->color == token.color) {
        run->text += token.text;
      } else {
        layout.runs.push_back({token.text, token.face, token.color, {x, baseline}});
        open = true;
      }
      x += piece.width;
    }
  }
  layout.extent = glm::vec2(widest, height) / scale;
  layout.clipped = (box.y > 0 && height > boxPixels.y + kFitTolerance) ||
                   (box.x > 0 && widest > boxPixels.x + kFitTolerance);
  return layout;
}

TextLayout TextEngine::Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float scale) {
  const std::vector<Token> tokens = Tokenise(text, style);
  if (!style.shrinkToFit) return LayoutAt(tokens, style, box, scale, style.size);
  // The largest whole size that fits; the smallest when none does.
  int low = static_cast<int>(std::ceil(style.minSize));
  int high = std::max(low, static_cast<int>(std::floor(style.maxSize)));
  int best = low;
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
  return LayoutAt(Tokenise(text, measured), measured, {maxWidth, 0}, scale, style.size).extent;
}

const TextEngine::Glyph& TextEngine::GlyphOf(Face face, int pixelSize, int outline, char32_t character,
                                             Atlas& atlas) {
  const std::uint64_t key = GlyphKey(face, pixelSize, outline, character);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  TTF_Font* font = fonts_.Get(face, pixelSize, outline);
  const Bitmap bitmap = Rendered(TTF_RenderGlyph32_Blended(font, character, kGlyphWhite), "glyph");
  Glyph glyph{atlas.Add(bitmap), {0, 0}};
  if (outline == 0) {
    glyph.offset = {static_cast<float>(fonts_.AdvanceOf(face, pixelSize, character).left),
                    -static_cast<float>(TTF_FontAscent(font))};
  } else {
    // An outline glyph is the fill grown by the outline on every side.
    const Glyph& fill = GlyphOf(face, pixelSize, 0, character, atlas);
    glyph.offset = fill.offset - glm::vec2(glyph.slot.pixels - fill.slot.pixels) * 0.5f;
  }
  return glyphs_.emplace(key, glyph).first->second;
}

const TextEngine::Glyph& TextEngine::ShapedRun(Face face, int pixelSize, int outline, const std::string& text,
                                               Atlas& atlas) {
  const std::string key = fmt::format("{}|{}|{}|{}", static_cast<int>(face), pixelSize, outline, text);
  if (const auto found = shaped_.find(key); found != shaped_.end()) return found->second;
  TTF_Font* font = fonts_.Get(face, pixelSize, outline);
  const Bitmap bitmap = Rendered(TTF_RenderUTF8_Blended(font, text.c_str(), kGlyphWhite), text);
  Glyph run{atlas.Add(bitmap), {0, -static_cast<float>(TTF_FontAscent(font))}};
  if (outline > 0) {
    const Glyph& fill = ShapedRun(face, pixelSize, 0, text, atlas);
    run.offset = fill.offset - glm::vec2(run.slot.pixels - fill.slot.pixels) * 0.5f;
  }
  return shaped_.emplace(key, run).first->second;
}

void TextEngine::DrawRun(const TextLayout::Run& run, int pixelSize, int outline, glm::vec2 shift,
                         const Color& color, const Rect& rect, float scale, const glm::mat3& toScreen,
                         SortKey key, DrawList& list, Atlas& atlas) {
  const Rgba8 tint = Rgba8::Premultiplied(color);
  const auto place = [&](const Glyph& glyph, glm::vec2 pen) {
    const glm::vec2 low = pen + shift + glyph.offset;
    const glm::vec2 high = low + glm::vec2(glyph.slot.pixels);
    const auto corner = [&](glm::vec2 pixel, glm::vec2 uv) {
      const glm::vec2 local{rect.min.x + pixel.x / scale, rect.max.y - pixel.y / scale};
      return Vertex{glm::vec2(toScreen * glm::vec3(local, 1)), uv, tint};
    };
    const AtlasSlot& s = glyph.slot;
    std::array<Vertex, 4> quad{corner(low, s.uvMin), corner({high.x, low.y}, {s.uvMax.x, s.uvMin.y}),
                               corner(high, s.uvMax), corner({low.x, high.y}, {s.uvMin.x, s.uvMax.y})};
    // Shown pixel for pixel, a glyph goes on whole pixels: between them filtering would blur it.
    const glm::vec2 across = quad[2].position - quad[0].position;
    if (std::abs(across.x - static_cast<float>(s.pixels.x)) < kPixelExact &&
        std::abs(across.y - static_cast<float>(s.pixels.y)) < kPixelExact &&
        std::abs(quad[1].position.y - quad[0].position.y) < kPixelExact) {
      const glm::vec2 snap = glm::round(quad[0].position) - quad[0].position;
      for (Vertex& v : quad) v.position += snap;
    }
    list.Quad(s.page, key, quad);
  };
  if (NeedsShaping(run.face)) {
    place(ShapedRun(run.face, pixelSize, outline, run.text, atlas), run.pen);
    return;
  }
  glm::vec2 pen = run.pen;
  char32_t previous = 0;
  for (std::size_t at = 0; at < run.text.size();) {
    const char32_t c = NextCharacter(run.text, at);
    if (previous != 0) pen.x += static_cast<float>(fonts_.Kerning(run.face, pixelSize, previous, c));
    if (c != U' ') place(GlyphOf(run.face, pixelSize, outline, c, atlas), pen);
    pen.x += static_cast<float>(fonts_.AdvanceOf(run.face, pixelSize, c).advance);
    previous = c;
  }
}

void TextEngine::Draw(const TextLayout& layout, const TextStyle& style, const Rect& rect,
                      const glm::mat3& toScreen, SortKey key, DrawList& list, Device& device) {
  Atlas& atlas = device.atlas();
  if (generation_ != atlas.Generation()) {
    glyphs_.clear();
    shaped_.clear();
    generation_ = atlas.Generation();
  }
  const int px = layout.pixelSize;
  const int outline = static_cast<int>(std::lround(style.outline * layout.scale));
  const glm::vec2 shadow{style.shadowOffset.x * layout.scale, -style.shadowOffset.y * layout.scale};
  if (shadow != glm::vec2(0)) {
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
    DrawRun(run, px, 0, {0, 0}, run.color, rect, layout.scale, toScreen, key, list, atlas);
  }
}

}  // namespace lf::render
