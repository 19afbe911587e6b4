/*
 * Builds the summary's window: a title, a scrolling grid of tiles and an OK button in the footer
 * that also serves as tapToClose.
 */
#include "core/kit/dialog.h"
#include "shop/rewards/reward_summary_popup.h"

namespace lf {

namespace {
constexpr int kColumns = 5;
constexpr glm::vec2 kSpacing{16, 16};
// 840 by 512: five tiles with a gap each, and three rows with 24 to spare. The 152 repeats
// kTileSize, so change both together.
constexpr glm::vec2 kListSize{kColumns * (152 + 16), 3 * 152 + 2 * 16 + 24};
constexpr glm::vec2 kButtonSize{320, 120};
}  // namespace

void RewardSummaryPopup::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 960, .closeButton = false});
  rootCanvas = dialog.body;
  txtTitle = *dialog.title;
  Node& holder = dialog.content->AddChild("list");
  holder.Add<ui::RectTransform>();
  kit::Size(holder, kListSize);
  _scrollRect = *kit::MakeGrid(holder, "scrollRect", {kTileSize, kTileSize}, kColumns, kSpacing).view;
  btnClose = kit::Button(*dialog.footer, "btnClose", kit::Tone::Confirm, "OK", kButtonSize);
  // The OK button is the way out, shown once every tile is in.
  tapToClose = btnClose->node();
}

}  // namespace lf
