#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/color.h"

struct SDL_Surface;

namespace lf::render {

// A block of 32-bit pixels, 0xAARRGGBB, rows top to bottom. Pictures and glyphs travel to the atlas
// in it with premultiplied alpha; a frame read back from the screen comes in it as shown.
struct Bitmap {
  glm::ivec2 size{0, 0};
  std::vector<std::uint32_t> pixels;

  // The surface's pixels with alpha premultiplied; empty when they cannot be converted.
  static Bitmap Premultiplied(const SDL_Surface& surface);
  // Writes the pixels as an opaque PNG; false when the file cannot be written.
  bool SaveOpaquePng(const std::filesystem::path& file) const;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
  Rgba8 RgbaAt(int x, int y) const {
    const std::uint32_t p = At(x, y);
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
  }
};

}  // namespace lf::render
