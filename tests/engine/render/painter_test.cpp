#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lf::render {
namespace {

float Area(const Mesh2D& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.positions[mesh.indices[i]];
    const glm::vec2 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec2 c = mesh.positions[mesh.indices[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(Painter, NineSliceKeepsBordersAndStretchesTheMiddle) {
  // A 96-unit picture with 32-unit borders over a 300 x 100 rectangle.
  const Mesh2D mesh = SlicedMesh({{0, 0}, {300, 100}}, {96, 96}, {32, 32, 32, 32});
  ASSERT_EQ(mesh.positions.size(), 36u);
  ASSERT_EQ(mesh.indices.size(), 54u);
  // Bottom-left cell: 32 units square, the picture's bottom-left third (v runs down).
  EXPECT_EQ(mesh.positions[0], glm::vec2(0, 32));
  EXPECT_EQ(mesh.positions[2], glm::vec2(32, 0));
  EXPECT_FLOAT_EQ(mesh.uvs[0].y, 2.0f / 3);
  EXPECT_FLOAT_EQ(mesh.uvs[2].x, 1.0f / 3);
  EXPECT_FLOAT_EQ(mesh.uvs[2].y, 1);
  // The middle cell spans 32..268 across and 32..68 up.
  EXPECT_EQ(mesh.positions[16], glm::vec2(32, 68));
  EXPECT_EQ(mesh.positions[18], glm::vec2(268, 32));
  EXPECT_FLOAT_EQ(Area(mesh), 300 * 100);
}

TEST(Painter, NineSliceShrinksBordersThatDoNotFit) {
  const Mesh2D mesh = SlicedMesh({{0, 0}, {40, 200}}, {96, 96}, {32, 32, 32, 32});
  // Across, the borders share the 40 units; the empty middle column is left out.
  EXPECT_EQ(mesh.positions.size(), 24u);
  EXPECT_EQ(mesh.positions[2], glm::vec2(20, 0));
  EXPECT_FLOAT_EQ(Area(mesh), 40 * 200);
}

TEST(Painter, LinearFillsCutTheSlicedBarAtTheAmount) {
  const Insets insets{32, 32, 32, 32};
  const Mesh2D left = FilledMesh({{0, 0}, {300, 100}}, {96, 96}, insets,
                                 {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f});
  EXPECT_FLOAT_EQ(Area(left), 150 * 100);
  for (const glm::vec2 p : left.positions) EXPECT_LE(p.x, 150);
  // The cut falls in the stretched middle: its texture coordinate is halfway through the middle third.
  EXPECT_FLOAT_EQ(left.uvs[6].x, 0.5f);

  const Mesh2D top =
      FilledMesh({{0, 0}, {100, 100}}, {100, 100}, {}, {FillMethod::Vertical, FillOrigin::Top, true, 0.25f});
  ASSERT_EQ(top.positions.size(), 4u);
  EXPECT_EQ(top.positions[3], glm::vec2(0, 75));
  EXPECT_FLOAT_EQ(top.uvs[3].y, 0.25f);
  EXPECT_TRUE(
      FilledMesh({{0, 0}, {10, 10}}, {10, 10}, {}, {FillMethod::Horizontal, FillOrigin::Left, true, 0})
          .indices.empty());
}

// Whether a point lies inside one of the mesh's triangles.
bool Covers(const Mesh2D& mesh, glm::vec2 p) {
  const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  };
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec2 a = mesh.positions[mesh.indices[i]];
    const glm::vec2 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec2 c = mesh.positions[mesh.indices[i + 2]];
    const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

TEST(Painter, RadialFillSweepsFromItsOriginInItsDirection) {
  const Rect square{{0, 0}, {100, 100}};
  const struct {
    FillOrigin origin;
    bool clockwise;
    float amount;
    glm::vec2 inside, outside;
    float area;  // the fill goes by angle, so the area is not always in proportion
  } cases[] = {
      {FillOrigin::Top, true, 0.25f, {70, 90}, {30, 90}, 2500},
      {FillOrigin::Top, false, 0.25f, {30, 90}, {70, 90}, 2500},
      {FillOrigin::Bottom, true, 0.5f, {10, 50}, {90, 50}, 5000},
      {FillOrigin::Right, true, 0.125f, {95, 40}, {95, 60}, 1250},
      // 288 degrees from the left: all but the wedge from the bottom-left corner to 18 degrees past it.
      {FillOrigin::Left, true, 0.8f, {40, 5}, {5, 20}, 10000 - 1250 - 843.77f},
  };
  for (const auto& c : cases) {
    const Mesh2D mesh =
        FilledMesh(square, {100, 100}, {}, {FillMethod::Radial360, c.origin, c.clockwise, c.amount});
    SCOPED_TRACE(c.amount);
    EXPECT_NEAR(Area(mesh), c.area, 1);
    EXPECT_TRUE(Covers(mesh, c.inside));
    EXPECT_FALSE(Covers(mesh, c.outside));
  }
  EXPECT_NEAR(Area(FilledMesh(square, {100, 100}, {}, {FillMethod::Radial360, FillOrigin::Bottom, true, 1})),
              10000, 1e-2);
  EXPECT_TRUE(FilledMesh(square, {100, 100}, {}, {FillMethod::Radial360, FillOrigin::Bottom, true, 0})
                  .indices.empty());
}

TEST(Painter, RadialFillOfANineSliceKeepsTheBorders) {
  // A 96-unit picture with 32-unit borders, filled a quarter from the top over 300 x 300.
  const Mesh2D mesh = FilledMesh({{0, 0}, {300, 300}}, {96, 96}, {32, 32, 32, 32},
                                 {FillMethod::Radial360, FillOrigin::Top, true, 0.25f});
  EXPECT_NEAR(Area(mesh), 300 * 300 / 4.0f, 1);
  // The top-right corner keeps its texture: its outermost point shows the picture's corner.
  bool corner = false;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    if (mesh.positions[i] == glm::vec2(300, 300)) corner = mesh.uvs[i] == glm::vec2(1, 0);
  }
  EXPECT_TRUE(corner);
}

}  // namespace
}  // namespace lf::render
