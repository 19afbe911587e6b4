/*
 * Opens typefaces on demand and tells which of them draws a character, how far it advances and how
 * a pair is kerned. Get underlies the rest: it keeps one open handle for each face, size and
 * outline, and handles of a face share file bytes that are loaded once. FaceFor settles the face
 * of a character and remembers it. AdvanceOf and Kerning take the face as given and cache their
 * measurements under packed keys.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/log.h"

namespace lf::render {
namespace {

struct FaceFile {
  const char* path;
  const char* script;  // for shaping; null to let the shaper guess
};

// Indexed by the numeric value of Face, so the order here must follow that enumeration.
constexpr std::array<FaceFile, kFaceCount> kFiles{{
    {"lato/Lato-Black.ttf", nullptr},
    {"noto/NotoSansThai-Bold.ttf", "Thai"},
    {"wqy/wqy-microhei.ttc", nullptr},
    {"dejavu/DejaVuSans-Bold.ttf", nullptr},
}};

// Probing coverage at a small size is enough: it does not depend on the size.
constexpr int kProbeSize = 12;

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that join or select glyphs and draw nothing of their own.
bool IsInvisible(char32_t c) {
  return c < 0x20 || c == 0x00AD || (c >= 0x200B && c <= 0x200F) || c == 0x2060 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

std::uint64_t HandleKey(Face face, int pixelSize, int outline) {
  // The size fills bits 0 to 23, the outline bits 24 to 47 and the face those above, so keys stay
  // distinct while size and outline are non-negative and below 2^24.
  return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(outline) << 24) |
         static_cast<std::uint64_t>(pixelSize);
}

}  // namespace

void Fonts::Deleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("fonts: {}", TTF_GetError()));
}

Fonts::~Fonts() {
  // Fonts must be closed before TTF_Quit, and left to itself the member would be destroyed only
  // after this body.
  handles_.clear();
  TTF_Quit();
}

TTF_Font* Fonts::Get(Face face, int pixelSize, int outline) {
  // The lookup creates an empty slot when there is none. If opening throws, the slot stays null
  // and the next call tries again.
  auto& handle = handles_[HandleKey(face, pixelSize, outline)];
  if (!handle) {
    const FaceFile& file = kFiles[static_cast<std::size_t>(face)];
    const std::string path = (folder_ / file.path).string();
    std::vector<char>& bytes = files_[static_cast<std::size_t>(face)];
    if (bytes.empty()) {
      std::ifstream in(path, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (bytes.empty()) throw std::runtime_error(fmt::format("{}: cannot be read", path));
    }
    // SDL reads straight from `bytes` without copying, so the vector must stay unchanged while any
    // handle of this face is open. The argument 1 makes SDL_ttf close the stream along with the
    // font.
    handle.reset(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
    if (!handle) throw std::runtime_error(fmt::format("{}: {}", path, TTF_GetError()));
    if (file.script != nullptr) TTF_SetFontScriptName(handle.get(), file.script);
    if (outline > 0) TTF_SetFontOutline(handle.get(), outline);
  }
  return handle.get();
}

Face Fonts::FaceFor(char32_t character) {
  if (const auto found = faces_.find(character); found != faces_.end()) return found->second;
  Face face = Face::Latin;
  // Thai and CJK ranges go to their own face without asking the Latin one. Other characters try
  // Latin, then Symbols, then Cjk, and stay with Latin when none has the glyph.
  if (IsThai(character)) {
    face = Face::Thai;
  } else if (IsCjk(character)) {
    face = Face::Cjk;
  } else if (TTF_GlyphIsProvided32(Get(Face::Latin, kProbeSize), character) == 0) {
    if (TTF_GlyphIsProvided32(Get(Face::Symbols, kProbeSize), character) != 0) {
      face = Face::Symbols;
    } else if (TTF_GlyphIsProvided32(Get(Face::Cjk, kProbeSize), character) != 0) {
      face = Face::Cjk;
    }
  }
  // Asked once a character, so a text that needs a face the game lacks is reported once.
  if (!IsInvisible(character) && TTF_GlyphIsProvided32(Get(face, kProbeSize), character) == 0)
    log::Warn("Text: no typeface draws U+{:04X}", static_cast<std::uint32_t>(character));
  faces_.emplace(character, face);
  return face;
}

bool Fonts::Draws(char32_t character) {
  // FaceFor names a face even when none has the glyph, so the chosen one is asked again.
  return TTF_GlyphIsProvided32(Get(FaceFor(character), kProbeSize), character) != 0;
}

Fonts::Advance Fonts::AdvanceOf(Face face, int pixelSize, char32_t character) {
  // Laid out differently from HandleKey, because the character takes the low 32 bits: the size
  // starts at bit 32 and the face at bit 56.
  const std::uint64_t key = (static_cast<std::uint64_t>(face) << 56) |
                            (static_cast<std::uint64_t>(pixelSize) << 32) |
                            static_cast<std::uint64_t>(character);
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(Get(face, pixelSize), character, &minX, &maxX, &minY, &maxY, &advance);
  // Only a reach to the left of the origin is kept: a minX of -2 stays -2, while 3 becomes 0.
  const Advance result{advance, std::min(minX, 0)};
  advances_.emplace(key, result);
  return result;
}

int Fonts::Kerning(Face face, int pixelSize, char32_t previous, char32_t character) {
  auto& pairs = kernings_[HandleKey(face, pixelSize, 0)];
  // The order of the pair is part of the key, so "AV" and "VA" are measured separately. A kerning
  // of 0 is cached like any other.
  const std::uint64_t pair =
      (static_cast<std::uint64_t>(previous) << 32) | static_cast<std::uint64_t>(character);
  if (const auto found = pairs.find(pair); found != pairs.end()) return found->second;
  const int kerning = TTF_GetFontKerningSizeGlyphs32(Get(face, pixelSize), previous, character);
  pairs.emplace(pair, kerning);
  return kerning;
}

}  // namespace lf::render
