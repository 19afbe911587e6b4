/*
 * Fills a popup with one tile per summoned item: the way out is locked before showing, a routine
 * adds the tiles with a short wait after each, then unlocks it. Closing removes the tiles.
 */
#include "shop/rewards/reward_summary_popup.h"

#include <algorithm>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"

namespace lf {

// 100 entries wait 0.03 s each, 3 s in all; 20 entries would get 0.15 s and are held to 0.05 s, 1
// s in all. Zero is answered first, so nothing is divided by it.
float RewardSummaryPopup::TileGapSeconds(std::size_t entries) {
  if (entries == 0) return kLongestGapSeconds;
  return std::min(kFillSeconds / static_cast<float>(entries), kLongestGapSeconds);
}

void RewardSummaryPopup::OnInit() {}

void RewardSummaryPopup::OnBeforeShow() {
  const auto& texts = ui::Localization::Get();
  txtTitle->SetText(texts.Localize("text_ClaimRewards"));
  kit::ButtonLabel(*btnClose).SetText(texts.Localize("btn_Ok"));
  tapToClose->SetActive(false);
  HoldCloseButton(true);
  btnClose->interactable = false;
}

RewardSummaryPopup* RewardSummaryPopup::Open(const SummonTotals& totals) {
  return &PopupManager::Instance()->OpenPopup<RewardSummaryPopup>(
      nullptr, [totals](RewardSummaryPopup& summary) { summary.Summary(totals); });
}

void RewardSummaryPopup::Summary(const SummonTotals& totals) {
  StartRoutine(Fill({totals.begin(), totals.end()}));
}

// Takes the entries by value so the routine owns them across its waits, when the caller's totals
// may be gone. An empty list unlocks the button at once.
Routine RewardSummaryPopup::Fill(std::vector<std::pair<SummonResult, int32_t>> entries) {
  const float gap = TileGapSeconds(entries.size());
  for (const auto& [result, count] : entries) {
    AddSummaryTile(*_scrollRect, result, count, kTileSize);
    co_await WaitSeconds{gap};
  }
  tapToClose->SetActive(true);
  HoldCloseButton(false);
  btnClose->interactable = true;
}

int RewardSummaryPopup::TileCount() const {
  return static_cast<int>(_scrollRect->content->node().childCount());
}

void RewardSummaryPopup::DestroyTiles() {
  Node& content = _scrollRect->content->node();
  for (std::size_t index = 0; index < content.childCount(); ++index) content.child(index).Destroy();
}

void RewardSummaryPopup::OnClosePopup() {
  Popup::OnClosePopup([this] { DestroyTiles(); });
}

}  // namespace lf
