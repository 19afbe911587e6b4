/*
 * Turns a list of rewards into credited balances, summon pulls, an unlocked hero or dungeon keys.
 * ClaimItem tries the wallet first and sends what it refuses to the branch for its kind. Chest
 * pulls gather in totals shared by a claim and its re-claim, so the plain claim must come first:
 * it resets them. Popups are not opened here but queued on the caller's chain, whose actions point
 * back to this object, so it must outlive them.
 */
#include "shop/rewards/reward_grant.h"

#include <algorithm>
#include <string>

#include "core/fly_item_manager.h"
#include "data/heroes/hero_data.h"
#include "engine/scene/log.h"
#include "engine/time/random.h"
#include "services/analytics/analytics_manager.h"

namespace lf {

namespace {
const std::string kPelluneName = "Pellune";
}  // namespace

int32_t RewardGrant::PullsPerChest(RewardType type) {
  switch (type) {
    case RewardType::WoodenChest:
      return kWoodenChestPulls;
    case RewardType::GreenChest:
      return kGreenChestPulls;
    case RewardType::KingsChest:
      return kKingsChestPulls;
    default:
      return 0;
  }
}

std::vector<Reward> RewardGrant::GetListRewardHeroPieces(int32_t count) {
  std::vector<Reward> pieces;
  for (int32_t draw = 0; draw < count; ++draw) {
    const auto type = FlyItemManager::RandomPieceHero<RewardType>();
    // A draw of None is skipped, so the pieces may add up to less than `count`.
    if (type == RewardType::None) continue;
    auto same = std::ranges::find(pieces, type, &Reward::Type);
    if (same == pieces.end()) {
      pieces.push_back({type, LargeNumber(1)});
    } else {
      same->Amount = same->Amount + LargeNumber(1);
    }
  }
  return pieces;
}

void RewardGrant::ExpandHeroPieces(std::vector<Reward>& rewards) {
  // Draws gather apart because adding to `rewards` while erase_if walks it would invalidate its
  // iterators. The remaining rewards keep their order.
  std::vector<Reward> drawn;
  std::erase_if(rewards, [&](const Reward& reward) {
    if (reward.Type != RewardType::HeroPiece) return false;
    std::ranges::move(GetListRewardHeroPieces(reward.Amount.ToInt()), std::back_inserter(drawn));
    return true;
  });
  std::ranges::move(drawn, std::back_inserter(rewards));
}

std::vector<Reward> RewardGrant::ClaimItem(const std::vector<Reward>& rewards, bool reclaim,
                                           ClaimDoneChain& done) {
  if (!reclaim) {
    totals_.clear();
    summaryQueued_ = false;
  }
  auto& profile = *PlayerData::Instance();
  const auto& roster = *HeroData::Instance();
  std::vector<Reward> shown;
  for (Reward reward : rewards) {
    // Swapped before crediting, so the pieces go through the wallet like any other kind. The state
    // is read anew for each reward: a second Pellune in the list, or a re-claim after the unlock,
    // becomes ten pieces.
    if (reward.Type == RewardType::Pellune &&
        roster.GetStatsMissionHero(kPelluneName) != StatsMission::Lock) {
      reward = {RewardType::PiecesPellune, LargeNumber(kPiecesForOwnedPellune)};
    }
    log::Info("Claiming reward: {} - Amount: {}", ToString(reward.Type), reward.Amount.ToString());
    shown.push_back(reward);
    if (profile.SetValue(reward.Type, reward.Amount)) {
      if (AnalyticsManager* analytics = AnalyticsManager::instance())
        analytics->Gem_earn_virtual_currency(reward.Amount.ToString(),
                                             ToString(LocationMessageType::daily_reward),
                                             *FromString<ItemType>(ToString(reward.Type)), RewardType::None);
      continue;
    }
    // Two green chests make 2 * 35 = 70 pulls, split in one go.
    if (const int32_t perChest = PullsPerChest(reward.Type)) {
      ClaimGearCompanionSkill(reward.Amount.ToInt() * perChest, reclaim, done);
    } else if (reward.Type == RewardType::Pellune) {
      ClaimPellune(reclaim, done);
    } else if (reward.Type == RewardType::MasterDungeonKey) {
      // Dungeons are numbered from 1, and each gets the full amount, not a share.
      for (int32_t number = 1; number <= PlayerData::kDungeonCount; ++number) {
        const auto dungeon = static_cast<StateSpamEnemy>(number);
        profile.SetKeyDungeon(dungeon, profile.GetKeyDungeon(dungeon) + reward.Amount.ToInt());
      }
    } else {
      log::Error("Item type is not defined: {}", ToString(reward.Type));
    }
  }
  return shown;
}

void RewardGrant::ClaimGearCompanionSkill(int32_t pulls, bool reclaim, ClaimDoneChain& done) {
  if (!reclaim && !summaryQueued_) {
    summaryQueued_ = true;
    // The totals are read when the turn runs, not now, so later chests and a re-claim still count
    // in this one summary.
    done.AddTurn([this] { return showSummary ? showSummary(totals_) : nullptr; });
  }
  Random& random = Random::Shared();
  // Drawn in its own statement because the order in which call arguments are evaluated is
  // unspecified.
  const float first = random.Value();
  const SummonPullSplit split = SplitSummonPulls(pulls, first, random.Value());
  for (const auto& [type, count] :
       {std::pair{SummonType::Gears, split.gears}, std::pair{SummonType::Companions, split.companions},
        std::pair{SummonType::Skills, split.skills}}) {
    for (const SummonResult& result : PerformGacha(count, type, false)) ++totals_[result];
  }
}

void RewardGrant::ClaimPellune(bool reclaim, ClaimDoneChain& done) {
  auto& roster = *HeroData::Instance();
  if (reclaim || roster.GetStatsMissionHero(kPelluneName) != StatsMission::Lock) return;
  roster.SetStatsMissionHero(kPelluneName, StatsMission::Unlock);
  done.AddTurn([this] { return showNewHero ? showNewHero(kPelluneName) : nullptr; });
}

}  // namespace lf
