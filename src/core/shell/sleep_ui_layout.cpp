/*
 * Builds the sleep screen in one pass: a backdrop, a column with the timer, level, battle text and
 * battery row, and a slide-to-wake track near the bottom edge. As it goes it fills the references
 * SleepUI works through, so it must run before anything reads them.
 */
#include "core/kit/kit.h"
#include "core/shell/drag_btn.h"
#include "core/shell/sleep_ui.h"
#include "engine/scene/node.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {

constexpr glm::vec2 kSlideBarSize{880, 136};
constexpr float kHandleSize = 120;
constexpr glm::vec2 kBatteryBarSize{320, 40};
constexpr float kArrowTurnDegrees = 90;

}  // namespace

void SleepUI::Build(Node& root) {
  rootCanvas = root;
  ui::Image& cover = kit::Backdrop(root);
  // Full opacity keeps whatever lies behind the sleep screen from showing through.
  cover.color = cover.color.WithAlpha(1.0f);

  Node& column = kit::Box(root, "column", {0.5f, 0.62f}, {0, 0}, {1000, 760});
  kit::Column(column, 24);
  txtTimer = kit::Text(column, "txtTimer", kit::Role::Critical, "00:00");
  txtLevel = kit::Text(column, "txtLevel", kit::Role::Name);
  txtInBattle = kit::Text(column, "txtInBattle", kit::Role::Value, kInBattleKey);

  Node& batteryRow = kit::Box(column, "battery", {0.5f, 0.5f}, {0, 0}, {520, 64});
  kit::Row(batteryRow, 16);
  batteryGroup = batteryRow;
  const kit::Bar bar = kit::MakeBar(batteryRow, "barBattery", "green", kBatteryBarSize);
  battery = *bar.fill;
  txtBattery = kit::Text(batteryRow, "txtBattery", kit::Role::Label, "100%");

  Node& track = kit::Box(root, "slide", {0.5f, 0.0f}, {0, 240}, kSlideBarSize);
  kit::Panel(track, "well", "ui/well");
  kit::Text(track, "txtSlide", kit::Role::Label).node().Add<ui::LocalizedLabel>().SetKey("text_SlideToWake");
  // The bar the handle narrows: anchored on the right, so the handle on its left edge moves right.
  Node& bar2 = kit::Box(track, "bar", {1.0f, 0.5f}, {0, 0}, kSlideBarSize);
  // At rest the bar is exactly as large as the track, so the handle starts at the track's left
  // end.
  slideBar = bar2;
  ui::Button& handle = kit::IconButton(bar2, "btnSlide", "ui/pointer-arrow", kit::Tone::Bonus, kHandleSize);
  // A 120-unit handle in a 136-unit bar leaves 8 units above and below; the 8-unit offset repeats
  // that gap on the left.
  handle.node().Get<ui::RectTransform>()->Place({0.0f, 0.5f}, {8, 0}, {kHandleSize, kHandleSize});
  // The arrow art points down; the slide goes to the right.
  if (Node* arrow = handle.node().Find("icon")) arrow->SetLocalEuler({0, 0, kArrowTurnDegrees});
  // The handle is given the bar's rect, not the track's, because the bar is what a drag narrows.
  handle.node().Add<DragBtn>().rectParent = bar2.Get<ui::RectTransform>();
}

}  // namespace lf
