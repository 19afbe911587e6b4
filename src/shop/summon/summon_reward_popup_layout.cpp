/*
 * Builds the popup's node tree and keeps its tile grid sized to the results. Build fills the
 * references that the popup's other methods use, so it has to run before any of them. The tile
 * grid and the scrolling summary share the content area and are shown in turn. AddTile and FitGrid
 * serve each reveal, using the same tile size and column count as Build.
 */
#include <algorithm>
#include <string>

#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "shop/summon/summon_reward_popup.h"

namespace lf {

namespace {
constexpr float kTileSize = 152;
constexpr int kColumns = 5;
constexpr glm::vec2 kGridSpacing{16, 16};
// Three tiles and the two gaps between them take 488; with the extra 24 the height is 512.
constexpr float kSummaryHeight = 3 * 152 + 2 * 16 + 24;  // three rows of tiles show at once
constexpr glm::vec2 kCostButtonSize{232, 120};
constexpr glm::vec2 kSmallButtonSize{168, 120};

}  // namespace

void SummonRewardPopup::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 1000, .closeButton = false});
  rootCanvas = dialog.body;
  txtTitle = *dialog.title;

  Node& grid = dialog.content->AddChild("grid");
  grid.Add<ui::RectTransform>();
  auto& size = grid.Add<ui::LayoutElement>();
  // Gives 5 * (152 + 16) = 840, one gap more than the 824 that five tiles and four gaps need.
  size.preferredWidth = kColumns * (kTileSize + kGridSpacing.x);
  // Room for one row until FitGrid sets the height for the actual number of tiles.
  size.preferredHeight = kTileSize;
  auto& layout = grid.Add<ui::GridLayout>();
  layout.cellSize = {kTileSize, kTileSize};
  layout.columns = kColumns;
  layout.spacing = kGridSpacing;
  layout.align = ui::Align::Top;
  _gridLayoutGroup = grid;

  // The totals of an automatic run take the grid's place, in a list that scrolls.
  Node& summary = dialog.content->AddChild("rewardSummary");
  summary.Add<ui::RectTransform>();
  kit::Size(summary, {kColumns * (kTileSize + kGridSpacing.x), kSummaryHeight});
  const kit::List list = kit::MakeGrid(summary, "scroll", {kTileSize, kTileSize}, kColumns, kGridSpacing);
  auto& totals = summary.Add<RewardSummary>();
  totals._scrollRect = *list.view;
  // Matches the grid's tile size, so summary entries look the same as revealed ones.
  totals.tileSize = kTileSize;
  _rewardSummary = totals;
  // Starts hidden; an automatic run shows it at its end and ClearItems hides it again.
  summary.SetActive(false);

  Node& buttons = dialog.footer->AddChild("buttonsGroup");
  buttons.Add<ui::RectTransform>();
  kit::Row(buttons, 16);
  _buttonsGroup = buttons;
  const kit::CostButton x11 =
      kit::MakeCostButton(buttons, "summonX11", kit::Tone::Confirm, "x11", "icons/gem", kCostButtonSize);
  _summonX11 = *x11.button;
  _summonX11CostText = *x11.price;
  const kit::CostButton x35 =
      kit::MakeCostButton(buttons, "summonX35", kit::Tone::Confirm, "x35", "icons/gem", kCostButtonSize);
  _summonX35 = *x35.button;
  _summonX35CostText = *x35.price;
  _autoGacha = kit::Button(buttons, "autoGacha", kit::Tone::Bonus, "AUTO", kSmallButtonSize);
  btnClose = kit::Button(*dialog.footer, "btnClose", kit::Tone::Neutral, "OK", kSmallButtonSize);
  // OK is the way out; it goes away while an automatic run has the popup.
  _tapToClose = btnClose->node();
  // Sits in the footer outside buttonsGroup, so it stays usable while an automatic run hides that
  // group.
  _stopButton = kit::Button(*dialog.footer, "stopButton", kit::Tone::Danger, "STOP", {320, 120});
}

void SummonRewardPopup::FitGrid(int tiles) {
  // Rounds up to whole rows: 11 tiles give (11 + 4) / 5 = 3 rows, 488 high, and 35 give 7 rows,
  // 1160 high. No tiles still keep one row.
  const int rows = std::max(1, (tiles + kColumns - 1) / kColumns);
  _gridLayoutGroup->Get<ui::LayoutElement>()->preferredHeight =
      static_cast<float>(rows) * kTileSize + static_cast<float>(rows - 1) * kGridSpacing.y;
}

void SummonRewardPopup::AddTile(const SummonResult& result, int32_t count) {
  tiles_.emplace_back(SummonRewardItem::Make(*_gridLayoutGroup, result, count, kTileSize));
}

}  // namespace lf
