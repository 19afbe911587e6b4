/*
 * Counts pulls per item and shows the totals as tiles, with a vector keeping first-come order, a
 * map finding an item's place in it, and a routine adding the tiles over time.
 */
#include "shop/summon/reward_summary.h"

#include <cmath>

#include "engine/scene/node.h"

namespace lf {

int32_t& SummonTotals::operator[](const SummonResult& result) {
  // The size is the new item's position; for a known item emplace changes nothing and yields the
  // old position. The returned reference holds only until another new item grows the vector.
  const auto [at, added] = index_.emplace(result, entries_.size());
  if (added) entries_.emplace_back(result, 0);
  return entries_[at->second].second;
}

void SummonTotals::clear() {
  entries_.clear();
  index_.clear();
}

SummonRewardItem& AddSummaryTile(ui::ScrollView& list, const SummonResult& result, int32_t count,
                                 float size) {
  SummonRewardItem& tile = SummonRewardItem::Make(list.content->node(), result, count, size);
  // 1 is the list's end, where the newest tile is.
  const glm::vec2 at = list.normalizedPosition();
  if (std::abs(1 - at.y) > RewardSummary::kSnapDistance) list.SetNormalizedPosition({at.x, 1});
  return tile;
}

void RewardSummary::Summary(const SummonTotals& totals) {
  curRewards_.clear();
  filling_ = true;
  // The routine gets its own copy of the entries, so the caller may change or clear the totals
  // while it runs.
  StartRoutine(Fill({totals.begin(), totals.end()}));
}

Routine RewardSummary::Fill(std::vector<std::pair<SummonResult, int32_t>> entries) {
  for (const auto& [result, count] : entries) {
    // Looked up for each tile, as the list may go away during the waits.
    if (ui::ScrollView* list = _scrollRect.get())
      curRewards_.emplace_back(AddSummaryTile(*list, result, count, tileSize));
    co_await WaitSeconds{kTileGapSeconds};
    co_await NextFrame{};
  }
  filling_ = false;
}

void RewardSummary::ClearItem() {
  ui::ScrollView* list = _scrollRect.get();
  if (!list || !list->content) return;
  Node& content = list->content->node();
  for (std::size_t index = 0; index < content.childCount(); ++index) content.child(index).Destroy();
}

}  // namespace lf
