/*
 * Works out and pays the trait dungeon's reward. FragmentCounts turns a bar and a number of keys
 * into four counts, ClaimReward adds the trait points and draws the fragments into totalRewards_,
 * and OnBeforeShow lays those totals out as tiles. ClaimReward therefore has to run before the
 * popup shows.
 */
#include "battle/dungeons/popup_reward_mode_trait.h"

#include <array>

#include "battle/dungeons/dungeon_rules.h"
#include "data/player/player_data.h"
#include "engine/time/random.h"
#include "shop/summon/reward_summary.h"
#include "shop/summon/summon_roll.h"

namespace lf {

namespace {
// The kinds a fragment is drawn among, in the order of the draw.
constexpr std::array kFragmentKinds{SummonType::Gears, SummonType::Companions, SummonType::Skills};
}  // namespace

PopupRewardModeTrait::PopupRewardModeTrait() : totalRewards_(std::make_unique<SummonTotals>()) {}
// Defined here because the header only declares SummonTotals, and unique_ptr needs the full type
// to delete it.
PopupRewardModeTrait::~PopupRewardModeTrait() = default;

std::vector<int32_t> PopupRewardModeTrait::FragmentCounts(const RewardDungeonTraitTable& table, int32_t bar,
                                                          int32_t keys) {
  // An entry's position is its rarity index, so an empty row still adds a 0 to keep the later ones
  // in place. With 3 keys, a row value of 2 gives 6.
  std::vector<int32_t> counts;
  for (const std::vector<int32_t>* row :
       {&table.rewardCommon, &table.rewardUnCommon, &table.rewardRare, &table.rewardEpic})
    counts.push_back(row->empty() ? 0 : keys * dungeon_rules::RowOrLast(*row, bar));
  return counts;
}

void PopupRewardModeTrait::OnInit() {
  if (btnClaim) btnClaim->onClick.Connect(this, [this] { OnClosePopup(); });
}

void PopupRewardModeTrait::ClaimReward(const std::vector<int32_t>& indexRarity,
                                       const std::vector<int32_t>& amount,
                                       const LargeNumber& rewardTraitPoints,
                                       const LargeNumber& totalTakenDamage) {
  // Emptied first so that totals of an earlier claim are not shown again. The points, however, are
  // added on every call, so call this once per result.
  totalRewards_->clear();
  if (PlayerData* profile = PlayerData::Find())
    profile->SetTraitPoint(profile->GetTraitPoint() + rewardTraitPoints);
  if (txtDamage) txtDamage->SetText(totalTakenDamage.ToString());
  if (txtReward) txtReward->SetText("+" + rewardTraitPoints.ToString());
  Random& random = Random::Shared();
  for (std::size_t i = 0; i < indexRarity.size() && i < amount.size(); ++i)
    for (int32_t n = 0; n < amount[i]; ++n) {
      // The kind is drawn anew for each fragment. The 3 is the length of kFragmentKinds and has to
      // change with it.
      const SummonType kind = kFragmentKinds[static_cast<std::size_t>(random.Range(0, 3))];
      ++(*totalRewards_)[PullAtRarity(kind, indexRarity[i])];
    }
}

void PopupRewardModeTrait::OnBeforeShow() {
  if (RewardSummary* summary = _rewardSummary.get()) {
    summary->ClearItem();
    summary->Summary(*totalRewards_);
  }
}

}  // namespace lf
