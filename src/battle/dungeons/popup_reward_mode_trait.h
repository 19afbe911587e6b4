#pragma once

#include <cstdint>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "data/tables/reward_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

class RewardSummary;
class SummonTotals;

// The trait dungeon's pay: trait points and fragments of random gear, companions and skills of the four
// lowest rarities, listed as tiles with their counts, and the damage that earned them. The claim runs
// when the popup is filled in; the tiles are laid when it shows. Main thread.
class PopupRewardModeTrait : public Popup {
 public:
  Ref<RewardSummary> _rewardSummary;
  Ref<ui::Label> txtDamage;
  Ref<ui::Label> txtReward;
  Ref<ui::Button> btnClaim;

  // The fragment counts of the four rarities for a bar, times `keys` (a sweep spends several).
  static std::vector<int32_t> FragmentCounts(const RewardDungeonTraitTable& table, int32_t bar, int32_t keys);

  // Grants the trait points and, for each rarity index in order, its count of fragments.
  void ClaimReward(const std::vector<int32_t>& indexRarity, const std::vector<int32_t>& amount,
                   const LargeNumber& rewardTraitPoints, const LargeNumber& totalTakenDamage);
  const SummonTotals& totalRewards() const { return *totalRewards_; }

  PopupRewardModeTrait();
  ~PopupRewardModeTrait() override;

  void OnInit() override;
  void OnBeforeShow() override;
  void Build(Node& root);

 private:
  std::unique_ptr<SummonTotals> totalRewards_;
};

}  // namespace lf
