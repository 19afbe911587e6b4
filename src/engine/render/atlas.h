#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lf::render {

using PageId = std::uint16_t;

// Where one rasterised picture or glyph sits: its page and its corners in texture coordinates.
struct AtlasSlot {
  PageId page = 0;
  glm::vec2 uvMin{0, 0};
  glm::vec2 uvMax{0, 0};
  glm::ivec2 pixels{0, 0};
};

// The texture pages that every picture and glyph of the frame is packed into, so that most of a frame
// draws from one texture in one call. Pages are filled shelf by shelf. A bitmap wider than half a page but
// no taller than half of one is a strip, like a layer of scenery: strips stack one under another on pages
// of their own, as wide as their first strip and as tall as a shared page, so that the layers drawn one
// over another come from a page or two. Any other bitmap larger than half a page gets a page of its own.
// Everything is dropped at once when the window's scale changes, and the generation tells the caches that
// their slots are gone. Uploads happen on the main thread only.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;  // pixels
  // The first shared page is twice as tall: it holds what most frames draw, so they draw from it alone.
  static constexpr glm::ivec2 kFirstSharedPage{kPageSize, 2 * kPageSize};

  explicit Atlas(SDL_Renderer* renderer);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Copies premultiplied pixels into a page.
  AtlasSlot Add(const Bitmap& bitmap);
  // Copies them into shared page `page` only; nothing when that page has no room for them.
  std::optional<AtlasSlot> AddTo(PageId page, const Bitmap& bitmap);
  // Copies them all onto one shared page, a fresh one when no page has room for them all. When they are
  // too large to share a page, each goes where Add would put it.
  std::vector<AtlasSlot> AddTogether(std::span<const Bitmap> bitmaps);
  // A small opaque white patch on page 0, for plain colour.
  AtlasSlot White();
  void Clear();

  std::uint32_t Generation() const { return generation_; }
  float Megabytes() const;
  std::size_t PageCount() const { return pages_.size(); }
  std::size_t SlotCount() const { return slots_; }

 private:
  friend class DrawList;
  SDL_Texture* Texture(PageId page) const;

  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  // What a page holds: small bitmaps, strips, or one large bitmap.
  enum class Kind : std::uint8_t { Shared, Strips, Single };
  struct Page {
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0, 0};
    std::vector<Shelf> shelves;
    int top = 0;  // first row below every shelf
    Kind kind = Kind::Shared;
  };

  static Kind KindOf(glm::ivec2 size);
  glm::ivec2 SharedPageSize() const;
  bool Place(Page& page, glm::ivec2 size, glm::ivec2& at) const;
  // Places every bitmap on the page, or none of them.
  bool PlaceAll(Page& page, std::span<const Bitmap> bitmaps, std::vector<glm::ivec2>& at) const;
  Page& NewPage(glm::ivec2 size, Kind kind);
  AtlasSlot Upload(std::size_t index, glm::ivec2 at, const Bitmap& bitmap);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::uint32_t generation_ = 1;
  std::size_t slots_ = 0;
  bool hasWhite_ = false;
  AtlasSlot white_;
};

}  // namespace lf::render
