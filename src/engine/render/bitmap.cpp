#include "engine/render/bitmap.h"

#include <SDL.h>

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
    bitmap.pixels.clear();
  }
  return bitmap;
}

}  // namespace lf::render
