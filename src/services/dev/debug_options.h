#pragma once

#include <cstdint>

namespace lf {

class CompanionsDataManager;
class PlayerData;
class SkillDataManager;

// The game's own entries among the developer options: grants of coins, gems and trait points, and a
// first fragment of every skill and companion not yet owned. `gem` is the gem grant, editable with the
// options. Main thread, only in a game started with the developer options.
class DebugOptions {
 public:
  static constexpr double kCoinGrant = 1e19;
  static constexpr double kTraitPointGrant = 1e8;

  std::int32_t gem = 10000;
  // The relic whose effect the relic entries start and stop.
  std::int32_t id = 1;

  void Coin(PlayerData& profile) const;
  // Also tells the counters, through the ChangeItemType event.
  void Gem(PlayerData& profile) const;
  void TraitPoint(PlayerData& profile) const;
  // Skills without a battle object stay as they are.
  void UnlockAllSkills(SkillDataManager& skills) const;
  void UnlockAllCompanions(CompanionsDataManager& companions) const;
};

}  // namespace lf
