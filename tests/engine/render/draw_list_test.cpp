#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace lf::render {
namespace {

std::array<Vertex, 4> Square(float x, std::uint8_t tag) {
  const Rgba8 color{tag, 0, 0, 255};
  return {Vertex{{x, 0}, {}, color}, Vertex{{x + 1, 0}, {}, color}, Vertex{{x + 1, 1}, {}, color},
          Vertex{{x, 1}, {}, color}};
}

// The red channel of the first vertex of each shape, in the order the renderer receives them.
std::vector<int> Tags(const DrawList& list) {
  std::vector<int> tags;
  const auto& vertices = list.mergedVertices();
  for (std::size_t i = 0; i < vertices.size(); i += 4) tags.push_back(vertices[i].color.r);
  return tags;
}

TEST(DrawList, SortsByLayerThenOrderAndKeepsSequenceOfEquals) {
  DrawList list;
  list.Quad(0, {1, 0}, Square(0, 1));
  list.Quad(0, {0, 5}, Square(0, 2));
  list.Quad(0, {0, -3}, Square(0, 3));
  list.Quad(0, {0, 5}, Square(0, 4));
  list.Quad(0, {1, 0}, Square(0, 5));
  const auto& batches = list.Build();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].indexCount, 30u);
  EXPECT_EQ(Tags(list), (std::vector<int>{3, 2, 4, 1, 5}));
  // Indices are rebased onto the merged vertices.
  EXPECT_EQ(list.mergedIndices()[6], 4);
  EXPECT_EQ(list.mergedIndices().back(), 19);
}

TEST(DrawList, ASortingGroupKeepsItsShapesTogether) {
  DrawList list;
  // Two figures on the same layer and order: each one's parts sort by their inner keys, never interleaved.
  list.Quad(0, {0, 0, 7, 0, 2}, Square(0, 1));
  list.Quad(0, {0, 0, 9, 0, 0}, Square(0, 2));
  list.Quad(0, {0, 0, 7, 0, 1}, Square(0, 3));
  list.Quad(0, {0, 0, 9, 0, 1}, Square(0, 4));
  list.Quad(0, {0, 1}, Square(0, 5));
  list.Build();
  EXPECT_EQ(Tags(list), (std::vector<int>{3, 1, 2, 4, 5}));
}

TEST(DrawList, SplitsOnlyWherePageOrClipChanges) {
  DrawList list;
  list.Quad(0, {0, 0}, Square(0, 1));
  list.Quad(0, {0, 1}, Square(0, 2));  // joins: same page, no clip
  list.Quad(1, {0, 2}, Square(0, 3));  // another page
  list.PushClip({{0, 0}, {10, 10}});
  list.Quad(1, {0, 3}, Square(0, 4));  // same page, now clipped
  list.Quad(1, {0, 4}, Square(0, 5));
  list.PushClip({{-5, -5}, {10, 10}});
  list.Quad(1, {0, 5}, Square(0, 6));
  list.PopClip();
  list.PopClip();
  list.Quad(0, {0, 6}, Square(0, 7));
  list.Quad(0, {0, 0}, Square(0, 8));  // sorts next to the first two and merges with them
  const auto& batches = list.Build();
  ASSERT_EQ(batches.size(), 5u);
  EXPECT_EQ(batches[0].indexCount, 18u);
  EXPECT_EQ(batches[1].page, 1);
  EXPECT_EQ(batches[1].clip, -1);
  EXPECT_EQ(batches[2].indexCount, 12u);
  EXPECT_EQ(list.clips()[static_cast<std::size_t>(batches[3].clip)], (ClipRect{{0, 0}, {5, 5}}));
  EXPECT_EQ(batches[4].page, 0);
  EXPECT_THROW(list.PopClip(), std::logic_error);
}

TEST(DrawList, AShapeJoinsItsPagesLastRunOnlyPastShapesItDoesNotOverlap) {
  // Three figures side by side, each a body on page 1 under a bar on page 0: one run of bars and one
  // of bodies draw the same pixels.
  DrawList apart;
  for (std::uint8_t figure = 0; figure < 3; ++figure) {
    apart.Quad(1, {0, 3}, Square(figure * 10.0f, figure * 2 + 1));
    apart.Quad(0, {0, 3}, Square(figure * 10.0f, figure * 2 + 2));
  }
  ASSERT_EQ(apart.Build().size(), 2u);
  EXPECT_EQ(Tags(apart), (std::vector<int>{1, 3, 5, 2, 4, 6}));
  // A figure whose body overlaps the bar before it keeps its place behind that bar, and so does what
  // follows it on its page; a clipped shape joins only shapes of its own clip.
  DrawList crowded;
  crowded.Quad(1, {0, 3}, Square(0, 1));
  crowded.Quad(0, {0, 3}, Square(0, 2));
  crowded.Quad(1, {0, 3}, Square(0.5f, 3));
  crowded.Quad(0, {0, 3}, Square(0.5f, 4));
  crowded.PushClip({{0, 0}, {100, 100}});
  crowded.Quad(0, {0, 3}, Square(20, 5));
  crowded.PopClip();
  crowded.Quad(1, {0, 3}, Square(40, 6));
  EXPECT_EQ(crowded.Build().size(), 5u);
  EXPECT_EQ(Tags(crowded), (std::vector<int>{1, 2, 3, 6, 4, 5}));
}

TEST(DrawList, LeavesOutShapesThatCoverNoPixelOfTheViewOrTheirClip) {
  DrawList list;
  list.SetView({100, 100});
  list.Quad(0, {0, 0}, Square(10, 1));
  list.Quad(1, {0, 1}, Square(-1, 2));   // ends on the left edge
  list.Quad(1, {0, 2}, Square(100, 3));  // begins on the right edge
  list.PushClip({{50, 50}, {10, 10}});
  list.Quad(1, {0, 3}, Square(20, 4));  // in the view, outside its clip
  list.PopClip();
  list.Quad(0, {0, 4}, Square(-0.5f, 5));  // half in the view on either side
  list.Quad(0, {0, 5}, Square(99.5f, 6));
  // What is left out splits no run.
  ASSERT_EQ(list.Build().size(), 1u);
  EXPECT_EQ(Tags(list), (std::vector<int>{1, 5, 6}));
}

TEST(DrawList, AdditiveColourHasNoAlphaSoItSharesTheBatch) {
  EXPECT_EQ(Rgba8::Premultiplied({1, 0.5f, 0, 0.5f}), (Rgba8{128, 64, 0, 128}));
  EXPECT_EQ(Rgba8::Premultiplied({1, 0.5f, 0, 0.5f}, true), (Rgba8{128, 64, 0, 0}));
}

}  // namespace
}  // namespace lf::render
