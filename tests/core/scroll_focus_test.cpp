/*
 * Checks how ScrollFocus judges a row against the viewport of a scroll view, and that scrolling to
 * a hidden row brings it into view. The fixture lays out one row inside the first screenful and
 * one far below it; the test reads both, scrolls to the far one and reads again.
 */
#include "core/scroll_focus.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// A list 800 units tall over 2000 units of content, with rows of 100 near its top and far below.
class ScrollFocusTest : public testing::EngineTest {
 protected:
  ScrollFocusTest() {
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& viewNode = canvas.AddChild("view");
    auto& viewport = viewNode.Add<ui::RectTransform>();
    viewport.Place({0, 0}, {100, 100}, {600, 800});
    viewport.pivot = {0, 0};
    view = &viewNode.Add<ui::ScrollView>();
    Node& content = viewNode.AddChild("content");
    auto& contentRect = content.Add<ui::RectTransform>();
    contentRect.Place({0, 1}, {0, 0}, {600, 2000});
    view->viewport = viewport;
    view->content = contentRect;
    // Rows hang from the content's top edge with y negative downwards: 400 falls within the 800
    // units shown at first, 1800 lies far below them.
    near = &Row(content, "near", -400);
    far = &Row(content, "far", -1800);
    Frames(1);
  }
  Node& Row(Node& content, const char* name, float y) {
    Node& row = content.AddChild(name);
    row.Add<ui::RectTransform>().Place({0, 1}, {0, y}, {600, 100});
    return row;
  }
  ui::ScrollView* view = nullptr;
  Node* near = nullptr;
  Node* far = nullptr;
};

TEST_F(ScrollFocusTest, TellsWhetherAndWhereARowIsOutOfView) {
  EXPECT_TRUE(ScrollFocus::IsInView(*view, *near));
  EXPECT_EQ(ScrollFocus::OffsetView(*view, *near), 0);
  EXPECT_FALSE(ScrollFocus::IsInView(*view, *far));
  EXPECT_EQ(ScrollFocus::OffsetView(*view, *far), -1) << "below the viewport";
  // The far row, 1800 down, shows only once the content has moved about 1000 units, which must
  // carry the near row, 400 down, off the top.
  ScrollFocus::ScrollToTarget(*view, *far);
  Frames(1);
  EXPECT_TRUE(ScrollFocus::IsInView(*view, *far));
  EXPECT_EQ(ScrollFocus::OffsetView(*view, *near), 1) << "the near row has gone off the top";
}

}  // namespace
}  // namespace lf
