#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/atlas.h"
#include "engine/render/color.h"

namespace lf::render {

class Device;

// One corner of a triangle: viewport pixels, atlas texture coordinates, premultiplied colour.
struct Vertex {
  glm::vec2 position{0, 0};
  glm::vec2 uv{0, 0};
  Rgba8 color;
};

// Where a shape goes in the frame: sorting layers back to front, then orders within a layer; shapes with
// the same keys keep the sequence in which they were added. The shapes of a sorting group share its layer
// and order and its number, so two figures never interleave, and sort among themselves by the inner keys.
struct SortKey {
  int layer = 0;
  int order = 0;
  std::uint32_t group = 0;  // 0 for none
  int innerLayer = 0;
  int innerOrder = 0;
  constexpr auto operator<=>(const SortKey&) const = default;
};

// A clip rectangle in viewport pixels.
struct ClipRect {
  glm::ivec2 origin{0, 0};
  glm::ivec2 size{0, 0};
  constexpr bool operator==(const ClipRect&) const = default;
};

// The frame's shapes, collected in any order by the draw phase, sorted by their keys and sent to the
// renderer in as few calls as possible: neighbours in the sorted order that share a texture page and a
// clip rectangle go out together, and a shape moves back to join the last one of its page and clip when
// nothing drawn between them overlaps it, which leaves every pixel as it was. A shape wholly outside the
// view or its clip would draw nothing and is left out, so it splits no run. Additive shapes carry alpha 0
// in their colour and batch with the rest.
class DrawList {
 public:
  struct Batch {
    PageId page = 0;
    int clip = -1;  // index into clips(), -1 for none
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  void Clear();
  // The viewport's size in pixels, kept across Clear; until it is set, no shape is outside it.
  void SetView(glm::ivec2 size) { view_ = ClipRect{{0, 0}, size}; }

  // What is added until the matching PopClip is clipped to `rect` (and to any enclosing clip).
  void PushClip(ClipRect rect);
  void PopClip();

  void Mesh(PageId page, SortKey key, std::span<const Vertex> vertices,
            std::span<const std::uint16_t> indices);
  void Quad(PageId page, SortKey key, const std::array<Vertex, 4>& corners);  // corners in a ring

  // Sorts and merges; Submit does this itself. The batches index the merged vertices.
  const std::vector<Batch>& Build();
  void Submit(Device& device);
  // The renderer calls that Submit would make for what is built: one a batch whose clip shows anything.
  int DrawCalls() const;

  std::size_t ShapeCount() const { return items_.size(); }
  const std::vector<ClipRect>& clips() const { return clips_; }
  const std::vector<Vertex>& mergedVertices() const { return merged_; }
  const std::vector<int>& mergedIndices() const { return mergedIndices_; }

 private:
  struct Item {
    SortKey key;
    PageId page;
    int clip;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    glm::vec2 low;  // the bounds of its vertices, viewport pixels
    glm::vec2 high;
  };

  // The sorted order with each shape moved back to its page's last run where nothing between overlaps it.
  void Gather();

  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  std::vector<ClipRect> clips_;
  std::vector<int> clipStack_;
  std::optional<ClipRect> view_;

  std::vector<std::uint32_t> order_;
  std::vector<std::uint32_t> gathered_;
  std::vector<Vertex> merged_;
  std::vector<int> mergedIndices_;
  std::vector<Batch> batches_;
  bool built_ = false;
};

}  // namespace lf::render
