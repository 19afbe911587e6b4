/*
 * Turns SDL surfaces into premultiplied pixel blocks and writes such blocks out as PNG files. Both
 * directions use SDL's ARGB8888 layout, which matches the 0xAARRGGBB words of the vector, with
 * rows packed without padding.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

namespace lf::render {

Bitmap Bitmap::Premultiplied(const SDL_Surface& surface) {
  Bitmap bitmap{{surface.w, surface.h}, {}};
  bitmap.pixels.resize(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
  const int pitch = surface.w * 4;
  // Premultiplying converts only between 32-bit formats with alpha: convert first, then premultiply in place.
  if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                        SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch) != 0 ||
      SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                           SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch) != 0) {
    // Failure shows only in the empty vector, since the size stays as the surface gave it.
    bitmap.pixels.clear();
  }
  return bitmap;
}

bool Bitmap::SaveOpaquePng(const std::filesystem::path& file) const {
  std::vector<std::uint32_t> opaque = pixels;
  for (std::uint32_t& pixel : opaque) pixel |= 0xFF000000u;
  // The surface borrows the memory of `opaque`, so the vector has to outlive it; freeing the
  // surface leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), size.x, size.y, 32, size.x * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  const int saved = IMG_SavePNG(surface, file.string().c_str());
  SDL_FreeSurface(surface);
  return saved == 0;
}

}  // namespace lf::render
