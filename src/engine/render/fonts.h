#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace lf::render {

// The typefaces the game writes in. Latin covers digits and Western letters; the others take what it
// lacks: Thai, Korean, Chinese and Japanese, and symbols such as arrows.
enum class Face : std::uint8_t { Latin, Thai, Cjk, Symbols };
inline constexpr std::size_t kFaceCount = 4;

// Whether a face's runs need whole-run shaping (marks that stack, glyphs that join) rather than glyphs
// laid side by side.
constexpr bool NeedsShaping(Face face) { return face == Face::Thai || face == Face::Cjk; }

// The open font files at each pixel size, with separate handles for outlines (switching one handle's
// outline on and off throws its glyph cache away). Also answers which face draws a character, and logs a
// warning, once, for a character that no face draws. Main thread.
class Fonts {
 public:
  // `folder` holds lato/, noto/, wqy/ and dejavu/ as the system installs them.
  explicit Fonts(std::filesystem::path folder = "/usr/share/fonts/truetype");
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  Face FaceFor(char32_t character);
  // Whether the face that FaceFor picks has a glyph for the character, so that it shows no blank box.
  bool Draws(char32_t character);
  // Horizontal advance in pixels, and the offset of the glyph's left edge from the pen when negative.
  struct Advance {
    int advance = 0;
    int left = 0;
  };
  Advance AdvanceOf(Face face, int pixelSize, char32_t character);
  int Kerning(Face face, int pixelSize, char32_t previous, char32_t character);

 private:
  friend class TextEngine;

  // `outline` in pixels; 0 for the fill.
  TTF_Font* Get(Face face, int pixelSize, int outline = 0);

  struct Deleter {
    void operator()(TTF_Font* font) const;
  };
  std::filesystem::path folder_;
  // Each face's file, read once: a handle at a new size opens from memory in half the time it takes from
  // the disk, and loads its glyphs faster too. The handles read from these, so they go first.
  std::array<std::vector<char>, kFaceCount> files_;
  std::map<std::uint64_t, std::unique_ptr<TTF_Font, Deleter>> handles_;
  std::unordered_map<char32_t, Face> faces_;
  std::unordered_map<std::uint64_t, Advance> advances_;
  // By face, pixel size and the pair: every text asks for them on every frame that draws it.
  std::unordered_map<std::uint64_t, std::unordered_map<std::uint64_t, int>> kernings_;
};

}  // namespace lf::render
