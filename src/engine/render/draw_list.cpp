/*
 * Collects shapes in flat vertex and index arrays and turns them into few renderer calls. Mesh
 * records an item for each shape it keeps, with its place in those arrays and the clip on top of
 * the stack. Build sorts the item numbers, lets Gather shift them towards runs of the same page
 * and clip, then copies the vertices in that order and starts a batch wherever page or clip
 * changes. Submit draws the batches in sequence. The `built_` flag spares a second Build until
 * Mesh or Clear resets it.
 */
#include "engine/render/draw_list.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/render/device.h"

namespace lf::render {
namespace {

// How far back a shape looks for a run of its page: far enough for a crowd of figures, near enough that
// building stays linear.
constexpr std::size_t kLookBack = 48;

// Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
// give low 20 and high 10, and the -10 is raised to 0.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  const glm::ivec2 low = glm::max(a.origin, b.origin);
  const glm::ivec2 high = glm::min(a.origin + a.size, b.origin + b.size);
  return {low, glm::max(high - low, glm::ivec2(0))};
}

// Whether the bounds `low` to `high` cover no pixel of `rect`.
bool Outside(glm::vec2 low, glm::vec2 high, const ClipRect& rect) {
  // Edges that only touch count as outside: a shape ending at x = 0 covers no pixel of a rectangle
  // that begins there.
  const glm::vec2 begin(rect.origin);
  const glm::vec2 end(rect.origin + rect.size);
  return high.x <= begin.x || high.y <= begin.y || low.x >= end.x || low.y >= end.y;
}

}  // namespace

void DrawList::Clear() {
  built_ = false;
  items_.clear();
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  clipStack_.clear();
  batches_.clear();
}

void DrawList::PushClip(ClipRect rect) {
  // The rectangle is stored already cut to the enclosing one, so a shape needs to remember only
  // the top of the stack. PopClip shortens the stack but leaves `clips_` alone, because items
  // refer to its entries by index until Clear.
  if (!clipStack_.empty()) rect = Intersect(clips_[static_cast<std::size_t>(clipStack_.back())], rect);
  clips_.push_back(rect);
  clipStack_.push_back(static_cast<int>(clips_.size() - 1));
}

void DrawList::PopClip() {
  if (clipStack_.empty()) throw std::logic_error("PopClip without PushClip");
  clipStack_.pop_back();
}

void DrawList::Mesh(PageId page, SortKey key, std::span<const Vertex> vertices,
                    std::span<const std::uint16_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  built_ = false;
  const int clip = clipStack_.empty() ? -1 : clipStack_.back();
  glm::vec2 low = vertices.front().position;
  glm::vec2 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The test uses the bounding box, so a shape whose box crosses the view is kept even if its
  // triangles miss it.
  if ((view_ && Outside(low, high, *view_)) ||
      (clip >= 0 && Outside(low, high, clips_[static_cast<std::size_t>(clip)])))
    return;
  // The first vertex and index are the sizes of the arrays before the insertions below, so the
  // item must be recorded first.
  items_.push_back({key, page, clip, static_cast<std::uint32_t>(vertices_.size()),
                    static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(indices_.size()),
                    static_cast<std::uint32_t>(indices.size()), low, high});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::Quad(PageId page, SortKey key, const std::array<Vertex, 4>& corners) {
  // Two triangles share the diagonal from corner 0 to corner 2, which is why the corners must
  // follow one another around the ring.
  static constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
  Mesh(page, key, corners, kQuadIndices);
}

const std::vector<DrawList::Batch>& DrawList::Build() {
  if (built_) return batches_;  // nothing was added since
  built_ = true;
  order_.resize(items_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  // The sequence breaks ties, so a plain sort keeps equals in the order they were added.
  std::ranges::sort(order_, [this](std::uint32_t a, std::uint32_t b) {
    const auto order = items_[a].key <=> items_[b].key;
    return order != 0 ? order < 0 : a < b;
  });
  Gather();
  merged_.clear();
  mergedIndices_.clear();
  batches_.clear();
  for (const std::uint32_t index : gathered_) {
    const Item& item = items_[index];
    if (batches_.empty() || batches_.back().page != item.page || batches_.back().clip != item.clip) {
      batches_.push_back({item.page, item.clip, mergedIndices_.size(), 0});
    }
    // A shape's indices count from its own first vertex, and `base` moves them to its place in the
    // merged array: for a second quad it is 4, so 0, 2, 3 become 4, 6, 7. The sums are ints, so
    // the merged array may outgrow the 16-bit range of a single shape.
    const int base = static_cast<int>(merged_.size());
    merged_.insert(merged_.end(), vertices_.begin() + item.firstVertex,
                   vertices_.begin() + item.firstVertex + item.vertexCount);
    for (std::uint32_t i = 0; i < item.indexCount; ++i) {
      mergedIndices_.push_back(base + indices_[item.firstIndex + i]);
    }
    batches_.back().indexCount += item.indexCount;
  }
  return batches_;
}

// Walks back from the end of the list for each shape in sorted order. Take A on page 0, B on page
// 1 and C on page 0, all with one clip: if C does not overlap B, the result is A, C, B and two
// batches; if it does, the search stops at B and C stays last, making three.
void DrawList::Gather() {
  gathered_.clear();
  for (const std::uint32_t index : order_) {
    const Item& item = items_[index];
    std::size_t at = gathered_.size();
    for (std::size_t back = gathered_.size(); back > 0 && gathered_.size() - back < kLookBack; --back) {
      const Item& before = items_[gathered_[back - 1]];
      // This comes before the overlap test because the shape lands right after its match, so the
      // two keep their order even where they overlap. `back` is one past the shape examined and
      // thus the place to insert.
      if (before.page == item.page && before.clip == item.clip) {
        at = back;
        break;
      }
      // Drawing an overlapping shape first would change what shows where they meet.
      if (before.low.x < item.high.x && item.low.x < before.high.x && before.low.y < item.high.y &&
          item.low.y < before.high.y)
        break;
    }
    gathered_.insert(gathered_.begin() + static_cast<std::ptrdiff_t>(at), index);
  }
}

int DrawList::DrawCalls() const {
  return static_cast<int>(std::ranges::count_if(batches_, [this](const Batch& batch) {
    // The same condition as the skip in Submit; the two must change together for the count to
    // hold.
    if (batch.clip < 0) return true;
    const ClipRect& clip = clips_[static_cast<std::size_t>(batch.clip)];
    return clip.size.x > 0 && clip.size.y > 0;
  }));
}

void DrawList::Submit(Device& device) {
  Build();
  SDL_Renderer* renderer = device.renderer_;
  Atlas& atlas = device.atlas();
  // Positions, colours and texture coordinates are read from one interleaved array, each with a
  // stride of a whole Vertex. Rgba8 must keep the r, g, b, a byte order of SDL_Color for the cast
  // to hold.
  const auto* base = reinterpret_cast<const std::uint8_t*>(merged_.data());
  constexpr int kStride = sizeof(Vertex);
  for (const Batch& batch : batches_) {
    if (batch.clip >= 0) {
      const ClipRect& clip = clips_[static_cast<std::size_t>(batch.clip)];
      if (clip.size.x <= 0 || clip.size.y <= 0) continue;
      const SDL_Rect rect{clip.origin.x, clip.origin.y, clip.size.x, clip.size.y};
      SDL_RenderSetClipRect(renderer, &rect);
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    // Indices count from the start of the merged array, so each call passes all vertices but only
    // its batch's stretch of indices.
    const int drawn =
        SDL_RenderGeometryRaw(renderer, atlas.Texture(batch.page),
                              reinterpret_cast<const float*>(base + offsetof(Vertex, position)), kStride,
                              reinterpret_cast<const SDL_Color*>(base + offsetof(Vertex, color)), kStride,
                              reinterpret_cast<const float*>(base + offsetof(Vertex, uv)), kStride,
                              static_cast<int>(merged_.size()), mergedIndices_.data() + batch.firstIndex,
                              static_cast<int>(batch.indexCount), sizeof(int));
    if (drawn != 0) throw std::runtime_error(std::string("drawing: ") + SDL_GetError());
    device.CountDrawCall();
  }
  // The clip is renderer state that outlasts this call and would cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace lf::render
