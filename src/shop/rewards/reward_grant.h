#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "data/player/player_data.h"
#include "shop/rewards/claim_done_chain.h"
#include "shop/summon/reward_summary.h"
#include "shop/summon/summon_roll.h"

namespace lf {

// Credits the rewards of a claim: wallet kinds to their balances, summon chests as pulls split among gear,
// companions and skills, the hero Pellune, and the master key into every dungeon. Everything is credited
// before the call returns; what the player is shown afterwards (the chest summary, a new hero) is added to
// the claim's after-close chain. One summary covers every chest of a claim, an advertisement's second
// claim included. Main thread.
class RewardGrant {
 public:
  static constexpr int32_t kWoodenChestPulls = 15;
  static constexpr int32_t kGreenChestPulls = 35;
  static constexpr int32_t kKingsChestPulls = 105;
  static constexpr int32_t kPiecesForOwnedPellune = 10;

  // Open the chest summary with a claim's totals and a new hero's announcement, each in its turn after
  // the popup before it has closed, and answer the popup opened (or nullptr); set by the screen that
  // shows them.
  std::function<Popup*(const SummonTotals&)> showSummary;
  std::function<Popup*(const std::string& heroName)> showNewHero;

  // Pulls per unit of a summon chest; 0 for any other reward.
  static int32_t PullsPerChest(RewardType type);
  // n random hero pieces, one reward per kind drawn, in the order the kinds first came.
  static std::vector<Reward> GetListRewardHeroPieces(int32_t count);
  // Every hero-piece reward replaced, at the end of the list, by the pieces it draws.
  static void ExpandHeroPieces(std::vector<Reward>& rewards);

  // Credits the list and returns what the player is shown for it, one reward each, in order. A re-claim
  // grants it all again and adds its pulls to the first claim's totals.
  std::vector<Reward> ClaimItem(const std::vector<Reward>& rewards, bool reclaim, ClaimDoneChain& done);

  const SummonTotals& Totals() const { return totals_; }

 private:
  void ClaimGearCompanionSkill(int32_t pulls, bool reclaim, ClaimDoneChain& done);
  void ClaimPellune(bool reclaim, ClaimDoneChain& done);

  SummonTotals totals_;
  bool summaryQueued_ = false;
};

}  // namespace lf
