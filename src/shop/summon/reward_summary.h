#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "engine/ui/scroll_view.h"
#include "shop/summon/summon_reward_item.h"

namespace lf {

// Pulls counted by item, listed in the order the items first came, as the summaries show them.
class SummonTotals {
 public:
  using Entry = std::pair<SummonResult, int32_t>;

  // The count of an item, 0 for one not yet counted (which is then listed last).
  int32_t& operator[](const SummonResult& result);
  void clear();
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<SummonResult, std::size_t, SummonResultHash> index_;
};

// The totals of a run of summons as a scrolling grid of tiles, one per item with its count, filled one
// tile every 0.05 s and a frame, the list kept at its end as it grows. Sits inside other popups; its
// routines stop when it is hidden. Main thread.
class RewardSummary : public Behaviour {
 public:
  static constexpr float kTileGapSeconds = 0.05f;
  // How far from its end the list may be before a new tile brings it back.
  static constexpr float kSnapDistance = 0.1f;

  Ref<ui::ScrollView> _scrollRect;
  float tileSize = 152;

  // Starts filling with the totals, in their order; `filling()` stays true until the last tile is in.
  void Summary(const SummonTotals& totals);
  void ClearItem();
  bool filling() const { return filling_; }
  const std::vector<Ref<SummonRewardItem>>& curRewards() const { return curRewards_; }

  void OnDisable() override { filling_ = false; }

 private:
  Routine Fill(std::vector<std::pair<SummonResult, int32_t>> entries);

  std::vector<Ref<SummonRewardItem>> curRewards_;
  bool filling_ = false;
};

// Puts a new tile at the end of a summary list and keeps the list there, as both summaries do.
SummonRewardItem& AddSummaryTile(ui::ScrollView& list, const SummonResult& result, int32_t count, float size);

}  // namespace lf
