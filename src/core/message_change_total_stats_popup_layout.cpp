#include "core/kit/kit.h"
#include "core/message_change_total_stats_popup.h"
#include "engine/ui/layout.h"

namespace lf {
namespace {
constexpr float kPillY = 420;  // above the screen's middle, clear of the top bar
}  // namespace

void MessageChangeTotalStatsPopup::Build(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  Node& body = kit::Box(root, "body", {0.5f, 0.5f}, {0, kPillY}, {760, 120});
  canvasGroup = body.Add<ui::CanvasGroup>();
  canvasGroup->blocksRaycasts = false;
  rootCanvas = body;

  // The layout row hides as the message fades; the plate behind it stays to the end.
  body.Add<ui::Image>().SetPicture("ui/pill");
  Node& row = kit::Fill(body, "grLayout", 28, 0, 28, 0);
  ui::LinearLayout& line = kit::Row(row, 16);
  line.align = ui::Align::Centre;
  line.controlCross = false;
  grLayout = row;
  kit::Picture(row, "icPower", "icons/power", {88, 88});
  txtTotal = kit::Text(row, "txtTotal", kit::Role::Value, "0");
  kit::Size(txtTotal->node(), {260, 88});
  icChange = kit::Picture(row, "icChange", "ui/pointer-arrow", {52, 60});
  txtChange = kit::Text(row, "txtChange", kit::Role::Value, "+0", ui::Align::Left);
  kit::Size(txtChange->node(), {240, 88});
}

}  // namespace lf
