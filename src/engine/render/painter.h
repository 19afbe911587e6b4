#pragma once

#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures.h"

namespace lf::render {

// An axis-aligned rectangle in a y-up space (canvas units for the interface).
struct Rect {
  glm::vec2 min{0, 0};
  glm::vec2 max{0, 0};
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

struct Tint {
  Color color = kWhite;
  bool additive = false;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: left or right for horizontal, bottom or top for vertical, and the direction from
// the centre in which a radial fill starts.
enum class FillOrigin { Left, Right, Bottom, Top };

struct Fill {
  FillMethod method = FillMethod::Horizontal;
  FillOrigin origin = FillOrigin::Left;
  bool clockwise = true;  // radial only
  float amount = 1;       // 0..1
};

// Turns pictures into the draw list's triangles: a picture with a transform, a picture stretched over a
// rectangle, a nine-slice, a fill (also of a nine-slice), and plain colour. Transforms map the shape's
// space to viewport pixels. Used by the draw phase only.
class Painter {
 public:
  Painter(DrawList& list, Pictures& pictures, Device& device)
      : list_(list), pictures_(pictures), device_(device) {}

  // In the picture's own space: SVG units, y down, origin at its pivot.
  void Picture(PictureId id, const glm::mat3& toScreen, SortKey key, const Tint& tint = {},
               bool flipX = false, bool flipY = false);
  // The whole picture over `rect` of a y-up space.
  void Stretched(PictureId id, const Rect& rect, const glm::mat3& toScreen, SortKey key,
                 const Tint& tint = {});
  // Borders keep their size in the rect's units (one SVG unit each) and shrink together when the rect is
  // too small for them; the middle stretches.
  void Sliced(PictureId id, const Rect& rect, const glm::mat3& toScreen, SortKey key, const Tint& tint = {});
  void Filled(PictureId id, const Rect& rect, const Fill& fill, bool sliced, const glm::mat3& toScreen,
              SortKey key, const Tint& tint = {});
  void Solid(const Rect& rect, const glm::mat3& toScreen, SortKey key, const Color& color);
  // Rasterises those of `ids` that are not in the atlas yet, several at a time, before they are painted.
  void Prepare(std::span<const PictureId> ids) { pictures_.Prepare(ids, device_); }

 private:
  DrawList& list_;
  Pictures& pictures_;
  Device& device_;
  std::vector<Vertex> vertices_;  // reused from shape to shape
};

// The geometry behind the painter, in the rectangle's own space; texture coordinates in 0..1 of the picture
// (v down). Exposed for tests and for the interface's hit shapes.
struct Mesh2D {
  std::vector<glm::vec2> positions;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint16_t> indices;
};
Mesh2D SlicedMesh(const Rect& rect, glm::vec2 pictureSize, const Insets& insets);
// A fill of a plain (`insets` empty) or nine-sliced picture.
Mesh2D FilledMesh(const Rect& rect, glm::vec2 pictureSize, const Insets& insets, const Fill& fill);

}  // namespace lf::render
