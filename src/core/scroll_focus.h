#pragma once

namespace lf {

class Node;
namespace ui {
class ScrollView;
}

// Bringing a row of a scrolling list into view, and telling whether it is, for tutorials and navigation
// hands that point at a row. Canvas units; main thread.
class ScrollFocus {
 public:
  // Stops the list's movement and moves its content so that the row lies inside the viewport.
  static void ScrollToTarget(ui::ScrollView& view, Node& row);
  // True when the row's centre is far enough inside the viewport: viewport height − |row centre − viewport
  // centre| ≥ 1.5 × row height.
  static bool IsInView(const ui::ScrollView& view, const Node& row);
  // 0 when the row is in view, else −1 or 1: the side of the viewport's centre (down or up) it lies on.
  static int OffsetView(const ui::ScrollView& view, const Node& row);
};

}  // namespace lf
