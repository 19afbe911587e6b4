/*
 * Compares a row's centre with the viewport's centre in canvas space to tell whether the row is in
 * view and on which side it lies.
 */
#include "core/scroll_focus.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace lf {
namespace {

constexpr float kRowsOfMargin = 1.5f;

// The row's centre above the viewport's centre, the viewport's height and the row's height.
struct Placement {
  float rise = 0;
  float viewHeight = 0;
  float rowHeight = 0;
};

Placement Measure(const ui::ScrollView& view, const Node& row) {
  const ui::RectTransform* viewport = view.viewport.get();
  const auto* rect = row.Get<ui::RectTransform>();
  // The all-zero result passes the test in IsInView, so a missing viewport or rect reads as in
  // view.
  if (!viewport || !rect) return {};
  const ui::Rect v = viewport->CanvasRect();
  const ui::Rect r = rect->CanvasRect();
  // A row from 500 to 600 in a viewport from 100 to 700 gives a rise of 550 - 400 = 150, a view
  // height of 600 and a row height of 100.
  return {(r.min.y + r.max.y) / 2 - (v.min.y + v.max.y) / 2, v.max.y - v.min.y, r.max.y - r.min.y};
}

}  // namespace

void ScrollFocus::ScrollToTarget(ui::ScrollView& view, Node& row) {
  view.StopMovement();
  view.Reveal(row);
}

bool ScrollFocus::IsInView(const ui::ScrollView& view, const Node& row) {
  const Placement p = Measure(view, row);
  return p.viewHeight - std::fabs(p.rise) >= kRowsOfMargin * p.rowHeight;
}

int ScrollFocus::OffsetView(const ui::ScrollView& view, const Node& row) {
  if (IsInView(view, row)) return 0;
  return Measure(view, row).rise < 0 ? -1 : 1;
}

}  // namespace lf
