/*
 * Builds the textured triangles for pictures, nine-slices, fills and plain colour. For slices and
 * fills, SliceCells splits the rectangle into nine cells that pair a position with a part of the
 * picture; FilledMesh then cuts those cells with a straight band or a radial wedge and joins what
 * remains into a mesh in the rectangle's own space. The painter finally maps positions to viewport
 * pixels and texture coordinates into the picture's atlas slot through ToVertex, and hands the
 * shape to the draw list. Simple pictures skip the mesh and go straight to a quad.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/device.h"

namespace lf::render {
namespace {

struct Cell {
  Rect position;
  Rect uv;  // min is the uv at position.min (bottom left), so v runs opposite to y
};

void AddCell(Mesh2D& mesh, const Cell& cell) {
  // Cells without area are dropped here, so with no insets the nine cells come down to a single
  // quad, and parts that Cut has emptied vanish.
  if (cell.position.Size().x <= 0 || cell.position.Size().y <= 0) return;
  const auto base = static_cast<std::uint16_t>(mesh.positions.size());
  const Rect& p = cell.position;
  const Rect& t = cell.uv;
  // Corners run top left, top right, bottom right, bottom left; the texture coordinates below must
  // keep the same order.
  mesh.positions.insert(mesh.positions.end(), {{p.min.x, p.max.y}, p.max, {p.max.x, p.min.y}, p.min});
  mesh.uvs.insert(mesh.uvs.end(), {{t.min.x, t.max.y}, {t.max.x, t.max.y}, {t.max.x, t.min.y}, t.min});
  for (const int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

// The four edges of the three cells along one axis (two borders and the stretched middle): where each
// lies, and its texture coordinate from the low end.
std::array<std::pair<float, float>, 4> Stops(float low, float high, float lowInset, float highInset,
                                             float length) {
  // If the borders do not fit, both shrink by one factor: insets 20 and 40 in a span of 30 become
  // 10 and 20, and the middle is empty. The texture stops keep the full insets, so a border is
  // squeezed, not cropped. `length` is the picture's size along the axis and must be above zero.
  const float span = high - low;
  const float shrink =
      lowInset + highInset > span && lowInset + highInset > 0 ? span / (lowInset + highInset) : 1;
  return {{{low, 0},
           {low + lowInset * shrink, lowInset / length},
           {high - highInset * shrink, 1 - highInset / length},
           {high, 1}}};
}

std::vector<Cell> SliceCells(const Rect& rect, glm::vec2 size, const Insets& insets) {
  const auto xs = Stops(rect.min.x, rect.max.x, insets.left, insets.right, size.x);
  // Along y the rectangle runs up while the picture runs down: bottom inset first, v from 1.
  const auto ys = Stops(rect.min.y, rect.max.y, insets.bottom, insets.top, size.y);
  std::vector<Cell> cells;
  // Row 0 is the bottom row. A bottom inset of 10 in a picture 100 tall is a stop at 0.1 from the
  // low end, which becomes v 0.9.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      cells.push_back(
          {{{xs[column].first, ys[row].first}, {xs[column + 1].first, ys[row + 1].first}},
           {{xs[column].second, 1 - ys[row].second}, {xs[column + 1].second, 1 - ys[row + 1].second}}});
    }
  }
  return cells;
}

// Keeps the part of a cell between `low` and `high` along `axis`, with its texture cut to match.
Cell Cut(const Cell& cell, int axis, float low, float high) {
  Cell out = cell;
  const float from = cell.position.min[axis];
  const float to = cell.position.max[axis];
  // An empty cell would divide by zero in `uvAt`; it is returned as it is and AddCell drops it.
  if (to <= from) return out;
  // A cell from 0 to 10 cut to 4..20 keeps 4..10, and its texture starts four tenths of the way
  // in. A cell wholly outside the range collapses to zero width.
  const float a = std::clamp(low, from, to);
  const float b = std::clamp(high, from, to);
  const auto uvAt = [&](float x) {
    return cell.uv.min[axis] + (cell.uv.max[axis] - cell.uv.min[axis]) * (x - from) / (to - from);
  };
  out.position.min[axis] = a;
  out.position.max[axis] = std::max(a, b);
  out.uv.min[axis] = uvAt(a);
  out.uv.max[axis] = uvAt(std::max(a, b));
  return out;
}

// Angles are in radians, counter-clockwise from the right in the y-up space of the rectangle.
float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0;
    case FillOrigin::Top:
      return std::numbers::pi_v<float> / 2;
    case FillOrigin::Left:
      return std::numbers::pi_v<float>;
    case FillOrigin::Bottom:
      break;
  }
  return -std::numbers::pi_v<float> / 2;
}

struct Corner {
  glm::vec2 position;
  glm::vec2 uv;
};

// Keeps the part of a convex polygon on the side of the line through `point` that `normal` points to.
std::vector<Corner> KeepSide(const std::vector<Corner>& polygon, glm::vec2 point, glm::vec2 normal) {
  std::vector<Corner> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % polygon.size()];
    const float da = glm::dot(a.position - point, normal);
    const float db = glm::dot(b.position - point, normal);
    if (da >= 0) kept.push_back(a);
    // The edge crosses the line, so a corner is added where it does. Distances of 3 and -1 put it
    // at t = 0.75. The two distances lie on different sides, so the divisor cannot be zero, and
    // the length of `normal` cancels out.
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      kept.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
    }
  }
  return kept;
}

// The radial fill: each cell of the picture cut to the swept wedge. The wedge goes in pieces of at most a
// half turn, each the meeting of two half-planes through the centre, so every cut stays convex.
Mesh2D RadialMesh(const Rect& rect, const std::vector<Cell>& cells, const Fill& fill) {
  Mesh2D mesh;
  const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * 2 * std::numbers::pi_v<float>;
  if (sweep <= 0) return mesh;
  const float start = StartAngle(fill.origin);
  // Counter-clockwise from `from` to `from + sweep`.
  const float from = fill.clockwise ? start - sweep : start;
  const glm::vec2 centre = rect.Centre();
  const auto direction = [](float angle) { return glm::vec2{std::cos(angle), std::sin(angle)}; };
  // An amount of 0.75 gives a piece of 180 degrees and one of 90. The small margin keeps rounding
  // from adding a sliver after the last piece.
  for (float low = from; low < from + sweep - 1e-6f; low += std::numbers::pi_v<float>) {
    const float high = std::min(low + std::numbers::pi_v<float>, from + sweep);
    const glm::vec2 a = direction(low);
    const glm::vec2 b = direction(high);
    for (const Cell& cell : cells) {
      const Rect& p = cell.position;
      const Rect& t = cell.uv;
      if (p.Size().x <= 0 || p.Size().y <= 0) continue;
      std::vector<Corner> piece{{p.min, t.min},
                                {{p.max.x, p.min.y}, {t.max.x, t.min.y}},
                                {p.max, t.max},
                                {{p.min.x, p.max.y}, {t.min.x, t.max.y}}};
      // Keeps what lies counter-clockwise of `a`, then what lies clockwise of `b`. For a full half
      // turn the two normals agree, and the second cut changes nothing.
      piece = KeepSide(piece, centre, {-a.y, a.x});
      piece = KeepSide(piece, centre, {b.y, -b.x});
      // Fewer than three corners means that the wedge misses this cell.
      if (piece.size() < 3) continue;
      const auto base = static_cast<std::uint16_t>(mesh.positions.size());
      for (const Corner& corner : piece) {
        mesh.positions.push_back(corner.position);
        mesh.uvs.push_back(corner.uv);
      }
      // A fan from the first corner, which is valid because the piece is convex: five corners give
      // three triangles.
      for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, static_cast<std::uint16_t>(base + i),
                                                 static_cast<std::uint16_t>(base + i + 1)});
      }
    }
  }
  return mesh;
}

Vertex ToVertex(const glm::mat3& toScreen, glm::vec2 position, glm::vec2 uv, const AtlasSlot& slot,
                Rgba8 color) {
  // `uv` runs over the picture and is scaled into its slot: u 0.5 in a slot from 0.25 to 0.5
  // becomes 0.375.
  return {glm::vec2(toScreen * glm::vec3(position, 1)), slot.uvMin + (slot.uvMax - slot.uvMin) * uv, color};
}

}  // namespace

Mesh2D SlicedMesh(const Rect& rect, glm::vec2 pictureSize, const Insets& insets) {
  Mesh2D mesh;
  for (const Cell& cell : SliceCells(rect, pictureSize, insets)) AddCell(mesh, cell);
  return mesh;
}

Mesh2D FilledMesh(const Rect& rect, glm::vec2 pictureSize, const Insets& insets, const Fill& fill) {
  if (fill.method == FillMethod::Radial360)
    return RadialMesh(rect, SliceCells(rect, pictureSize, insets), fill);
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  // The fill uncovers the picture instead of squeezing it. From the right, an amount of 0.25 on a
  // rectangle from 0 to 200 keeps 150 to 200; an amount of 0 yields an empty mesh.
  const float length = rect.Size()[axis] * amount;
  const bool fromHigh = fill.origin == FillOrigin::Right || fill.origin == FillOrigin::Top;
  const float low = fromHigh ? rect.max[axis] - length : rect.min[axis];
  const float high = fromHigh ? rect.max[axis] : rect.min[axis] + length;
  Mesh2D mesh;
  for (const Cell& cell : SliceCells(rect, pictureSize, insets)) AddCell(mesh, Cut(cell, axis, low, high));
  return mesh;
}

void Painter::Picture(PictureId id, const glm::mat3& toScreen, SortKey key, const Tint& tint, bool flipX,
                      bool flipY) {
  const PictureInfo& info = pictures_.Info(id);
  const AtlasSlot& slot = pictures_.Slot(id, device_);
  const Rgba8 color = Rgba8::Premultiplied(tint.color, tint.additive);
  // The pivot becomes the origin: a 100 by 60 picture with pivot (50, 60) spans (-50, -60) to (50,
  // 0). With y down, `low` is the top left.
  const glm::vec2 low = -info.pivot;
  const glm::vec2 high = info.size - info.pivot;
  // A flip swaps texture coordinates and leaves the corners alone, so the picture mirrors within
  // its own rectangle, not about its pivot.
  const float u0 = flipX ? 1.0f : 0.0f;
  const float v0 = flipY ? 1.0f : 0.0f;
  list_.Quad(slot.page, key,
             {ToVertex(toScreen, low, {u0, v0}, slot, color),
              ToVertex(toScreen, {high.x, low.y}, {1 - u0, v0}, slot, color),
              ToVertex(toScreen, high, {1 - u0, 1 - v0}, slot, color),
              ToVertex(toScreen, {low.x, high.y}, {u0, 1 - v0}, slot, color)});
}

void Painter::Stretched(PictureId id, const Rect& rect, const glm::mat3& toScreen, SortKey key,
                        const Tint& tint) {
  const AtlasSlot& slot = pictures_.Slot(id, device_);
  const Rgba8 color = Rgba8::Premultiplied(tint.color, tint.additive);
  // The rectangle has y up, so the top of the picture, v 0, goes to the corners at `max.y`.
  list_.Quad(slot.page, key,
             {ToVertex(toScreen, {rect.min.x, rect.max.y}, {0, 0}, slot, color),
              ToVertex(toScreen, rect.max, {1, 0}, slot, color),
              ToVertex(toScreen, {rect.max.x, rect.min.y}, {1, 1}, slot, color),
              ToVertex(toScreen, rect.min, {0, 1}, slot, color)});
}

void Painter::Sliced(PictureId id, const Rect& rect, const glm::mat3& toScreen, SortKey key,
                     const Tint& tint) {
  // The default fill has an amount of 1, so nothing is cut from the nine cells.
  Filled(id, rect, {}, true, toScreen, key, tint);
}

void Painter::Filled(PictureId id, const Rect& rect, const Fill& fill, bool sliced, const glm::mat3& toScreen,
                     SortKey key, const Tint& tint) {
  const PictureInfo& info = pictures_.Info(id);
  const Mesh2D mesh = FilledMesh(rect, info.size, sliced ? info.slice : Insets{}, fill);
  // Returns before asking for an atlas slot, so an empty fill needs none.
  if (mesh.indices.empty()) return;
  const AtlasSlot& slot = pictures_.Slot(id, device_);
  const Rgba8 color = Rgba8::Premultiplied(tint.color, tint.additive);
  // Vertices are added one for one with the mesh's positions, so its indices hold for them
  // unchanged.
  vertices_.clear();
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    vertices_.push_back(ToVertex(toScreen, mesh.positions[i], mesh.uvs[i], slot, color));
  }
  list_.Mesh(slot.page, key, vertices_, mesh.indices);
}

void Painter::Solid(const Rect& rect, const glm::mat3& toScreen, SortKey key, const Color& color) {
  const AtlasSlot slot = device_.atlas().White();
  const Rgba8 c = Rgba8::Premultiplied(color);
  // The four corners share one texture coordinate, so the texture does not vary across the shape
  // and the vertex colour alone sets its look.
  list_.Quad(slot.page, key,
             {ToVertex(toScreen, {rect.min.x, rect.max.y}, {0, 0}, slot, c),
              ToVertex(toScreen, rect.max, {0, 0}, slot, c),
              ToVertex(toScreen, {rect.max.x, rect.min.y}, {0, 0}, slot, c),
              ToVertex(toScreen, rect.min, {0, 0}, slot, c)});
}

}  // namespace lf::render
