#pragma once

#include "core/popup.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shop/summon/reward_summary.h"

namespace lf {

// What a claim's summon chests gave: one tile per item with its count, filled within 3 s however many
// there are (at most 0.05 s a tile). It can be closed once the last tile is in. Main thread.
class RewardSummaryPopup : public Popup {
 public:
  static constexpr float kFillSeconds = 3.0f;
  static constexpr float kLongestGapSeconds = 0.05f;
  static constexpr float kTileSize = 152;

  Ref<ui::Label> txtTitle;
  Ref<ui::ScrollView> _scrollRect;
  Ref<Node> tapToClose;

  // The wait between two tiles of a summary of `entries` items.
  static float TileGapSeconds(std::size_t entries);

  // Opens the summary, which fills with the totals once it is shown.
  static RewardSummaryPopup* Open(const SummonTotals& totals);

  void Summary(const SummonTotals& totals);
  int TileCount() const;

  void OnInit() override;
  void OnBeforeShow() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  Routine Fill(std::vector<std::pair<SummonResult, int32_t>> entries);
  void DestroyTiles();
};

}  // namespace lf
