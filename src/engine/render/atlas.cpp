/*
 * Packs many bitmaps into a few textures, so pictures that share a page can be drawn without
 * changing texture. Add picks a kind of page by size, Place finds room on a shelf, and Upload
 * copies the pixels and returns the slot with its texture coordinates. AddTo and AddTogether serve
 * callers that need pictures on one given page or side by side on the same one. Space is never
 * given back singly; only Clear frees it, for all pages at once.
 */
#include "engine/render/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>

namespace lf::render {
namespace {

// Empty pixels around each slot, so linear filtering never reads a neighbour.
constexpr int kGutter = 2;
constexpr int kWhiteSize = 4;
constexpr float kBytesPerMegabyte = 1024.0f * 1024.0f;

// For colours already multiplied by their alpha: the source is added whole and the target is
// scaled by one minus source alpha. Half-transparent white, stored as 0.5, over 0.2 gives 0.5 +
// 0.2 * 0.5 = 0.6.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

Atlas::~Atlas() {
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
}

void Atlas::Clear() {
  for (Page& page : pages_) SDL_DestroyTexture(page.texture);
  pages_.clear();
  slots_ = 0;
  hasWhite_ = false;
  // Page ids start again from 0 after this, so an old slot could name a new page; the changed
  // number tells the two times apart.
  ++generation_;
}

// Counts whole pages at 4 bytes a pixel, however full they are: a 1024x1024 page is 4 megabytes.
float Atlas::Megabytes() const {
  float bytes = 0;
  for (const Page& page : pages_)
    bytes += static_cast<float>(page.size.x) * static_cast<float>(page.size.y) * 4;
  return bytes / kBytesPerMegabyte;
}

SDL_Texture* Atlas::Texture(PageId page) const { return pages_.at(page).texture; }

// Up to half a page both ways is shared, wider but no taller than that is a strip, and anything
// taller gets a page of its own.
Atlas::Kind Atlas::KindOf(glm::ivec2 size) {
  if (size.x <= kPageSize / 2 && size.y <= kPageSize / 2) return Kind::Shared;
  return size.y <= kPageSize / 2 ? Kind::Strips : Kind::Single;
}

glm::ivec2 Atlas::SharedPageSize() const {
  const bool first = std::ranges::none_of(pages_, [](const Page& page) { return page.kind == Kind::Shared; });
  return first ? kFirstSharedPage : glm::ivec2(kPageSize);
}

Atlas::Page& Atlas::NewPage(glm::ivec2 size, Kind kind) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (texture == nullptr) {
    throw std::runtime_error(fmt::format("atlas page {}x{}: {}", size.x, size.y, SDL_GetError()));
  }
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A fresh texture holds garbage on some drivers; the gutters must read as transparent.
  const std::vector<std::uint32_t> clear(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y),
                                         0);
  SDL_UpdateTexture(texture, nullptr, clear.data(), size.x * 4);
  pages_.push_back({texture, size, {}, 0, kind});
  return pages_.back();
}

// Shelves are rows filled from left to right. On an empty page a 30x20 bitmap, 34x24 with gutters,
// opens a shelf 24 high and lands at (2, 2); a 10x10 one then fits the same shelf at (36, 2). A
// new shelf opens below when no row has room, and on failure the page is unchanged.
bool Atlas::Place(Page& page, glm::ivec2 size, glm::ivec2& at) const {
  const glm::ivec2 padded = size + 2 * kGutter;
  for (Shelf& shelf : page.shelves) {
    if (padded.y <= shelf.height && shelf.x + padded.x <= page.size.x) {
      at = {shelf.x + kGutter, shelf.y + kGutter};
      shelf.x += padded.x;
      return true;
    }
  }
  if (page.top + padded.y > page.size.y || padded.x > page.size.x) return false;
  page.shelves.push_back({page.top, padded.y, padded.x});
  at = {kGutter, page.top + kGutter};
  page.top += padded.y;
  return true;
}

AtlasSlot Atlas::Add(const Bitmap& bitmap) {
  if (!hasWhite_) White();  // first on page 0, so plain colour batches with the pictures there
  const glm::ivec2 size = glm::max(bitmap.size, glm::ivec2(1));
  glm::ivec2 at{0, 0};
  // Strips and backdrops keep off the shared pages, so that they do not push the many small pictures and
  // glyphs of a frame apart onto different pages.
  const Kind kind = KindOf(size);
  std::size_t index = 0;
  // A single skips the search. Otherwise the first page of the same kind with room wins, and Place
  // has already reserved the spot when the loop breaks.
  for (; index < pages_.size() && kind != Kind::Single; ++index) {
    if (pages_[index].kind == kind && Place(pages_[index], size, at)) break;
  }
  if (kind == Kind::Single || index == pages_.size()) {
    index = pages_.size();
    const glm::ivec2 padded = size + 2 * kGutter;
    // A strip page is only as wide as the strip that opens it, so wider strips need another page.
    const glm::ivec2 pageSize = kind == Kind::Shared   ? SharedPageSize()
                                : kind == Kind::Strips ? glm::ivec2(padded.x, kPageSize)
                                                       : padded;
    Place(NewPage(pageSize, kind), size, at);
  }
  return Upload(index, at, bitmap);
}

std::optional<AtlasSlot> Atlas::AddTo(PageId page, const Bitmap& bitmap) {
  if (!hasWhite_) White();
  const glm::ivec2 size = glm::max(bitmap.size, glm::ivec2(1));
  glm::ivec2 at{0, 0};
  // The order matters: the id is checked before it indexes pages_, and Place comes last because it
  // takes up room when it succeeds.
  if (page >= pages_.size() || pages_[page].kind != Kind::Shared || KindOf(size) != Kind::Shared ||
      !Place(pages_[page], size, at))
    return std::nullopt;
  return Upload(page, at, bitmap);
}

bool Atlas::PlaceAll(Page& page, std::span<const Bitmap> bitmaps, std::vector<glm::ivec2>& at) const {
  // Tries on a copy, so a page that cannot hold the whole set keeps its shelves; the copy shares
  // the texture handle and owns nothing.
  Page trial = page;
  at.resize(bitmaps.size());
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const glm::ivec2 size = glm::max(bitmaps[i].size, glm::ivec2(1));
    if (KindOf(size) != Kind::Shared || !Place(trial, size, at[i])) return false;
  }
  page = std::move(trial);
  return true;
}

std::vector<AtlasSlot> Atlas::AddTogether(std::span<const Bitmap> bitmaps) {
  if (!hasWhite_) White();
  std::vector<AtlasSlot> slots;
  slots.reserve(bitmaps.size());
  std::vector<glm::ivec2> at;
  std::size_t index = 0;
  while (index < pages_.size() &&
         !(pages_[index].kind == Kind::Shared && PlaceAll(pages_[index], bitmaps, at)))
    ++index;
  if (index == pages_.size()) {
    // A page without a texture tests whether the set fits an empty page at all, before a real one
    // is created. If it does not, each bitmap is added alone and they may end up on different
    // pages.
    Page fresh{nullptr, SharedPageSize(), {}, 0, Kind::Shared};
    if (!PlaceAll(fresh, bitmaps, at)) {
      for (const Bitmap& bitmap : bitmaps) slots.push_back(Add(bitmap));
      return slots;
    }
    Page& page = NewPage(fresh.size, Kind::Shared);
    page.shelves = std::move(fresh.shelves);
    page.top = fresh.top;
  }
  for (std::size_t i = 0; i < bitmaps.size(); ++i) slots.push_back(Upload(index, at[i], bitmaps[i]));
  return slots;
}

AtlasSlot Atlas::Upload(std::size_t index, glm::ivec2 at, const Bitmap& bitmap) {
  Page& page = pages_[index];
  ++slots_;
  // Without pixels the slot keeps the transparent content its page was created with.
  if (!bitmap.pixels.empty()) {
    const SDL_Rect rect{at.x, at.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(page.texture, &rect, bitmap.pixels.data(), bitmap.size.x * 4);
  }
  // Coordinates use the bitmap's real size, so an empty bitmap, though given one pixel of room,
  // gets equal corners.
  const glm::vec2 pageSize(page.size);
  return {static_cast<PageId>(index), glm::vec2(at) / pageSize, glm::vec2(at + bitmap.size) / pageSize,
          bitmap.size};
}

AtlasSlot Atlas::White() {
  if (!hasWhite_) {
    // Set before Add, which calls White while the flag is off and would otherwise recurse without
    // end.
    hasWhite_ = true;
    const Bitmap patch{{kWhiteSize, kWhiteSize},
                       std::vector<std::uint32_t>(kWhiteSize * kWhiteSize, 0xFFFFFFFFu)};
    white_ = Add(patch);
    // Sample the middle of the patch so filtering never reaches its edge.
    const glm::vec2 middle = (white_.uvMin + white_.uvMax) * 0.5f;
    white_.uvMin = white_.uvMax = middle;
  }
  return white_;
}

}  // namespace lf::render
