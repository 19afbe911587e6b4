/*
 * Stands in for the game's stat storage in tests, holding levels, advertisement counts and coins
 * in memory and raising the events that stat rows listen to.
 */
#pragma once

#include <map>

#include "core/in_game_event.h"
#include "data/tables/hero_tables.h"
#include "data/tables/item_type.h"
#include "progression/stats/stat_ledger.h"
#include "progression/stats/stat_rules.h"

namespace lf {

// A ledger kept in memory, with values from the upgrade curves alone, that raises the unlocks and coin
// changes as the hero roster and the profile do.
class MemoryStatLedger : public StatLedger {
 public:
  explicit MemoryStatLedger(const UpgradesStatTable& curves) : curves_(curves) {}
  int32_t GetLevelStats(AttributeType stat) const override {
    const auto it = levels_.find(stat);
    return it == levels_.end() ? 0 : it->second;
  }
  void UpgradeLevel(AttributeType stat) override {
    // A stat without an entry starts from 0, so its first upgrade gives 1.
    const int32_t level = ++levels_[stat];
    for (const AttributeType row : stat_rules::kRows) {
      const auto lock = stat_rules::LockOf(row);
      // Compares for equality, so the unlock is raised by the one upgrade that reaches the needed
      // level and not by later ones.
      if (lock && lock->stat == stat && lock->level == level) InGameEvent::TriggerUnlockStats(stat);
    }
  }
  LargeNumber GetStat(AttributeType stat) const override {
    const StatData* curve = curves_.GetStatData(stat);
    return curve ? LargeNumber(curve->GetValue(GetLevelStats(stat))) : LargeNumber();
  }
  int32_t GetCountShowAd(AttributeType stat) const override {
    const auto it = adCounts_.find(stat);
    return it == adCounts_.end() ? 0 : it->second;
  }
  void SetCountShowAd(AttributeType stat, int32_t count) override { adCounts_[stat] = count; }
  LargeNumber Coins() const override { return coins_; }
  void SetCoin(const LargeNumber& coins) override {
    // Stored before the event, so a listener that reads Coins gets the new amount.
    coins_ = coins;
    InGameEvent::TriggerChangeItemType(ItemType::Coin);
  }
  // Sets a starting level without raising unlocks, unlike UpgradeLevel.
  void SetLevel(AttributeType stat, int32_t level) { levels_[stat] = level; }

 private:
  // Held by reference, so the table must outlive the ledger.
  const UpgradesStatTable& curves_;
  std::map<AttributeType, int32_t> levels_;
  std::map<AttributeType, int32_t> adCounts_;
  LargeNumber coins_;
};

}  // namespace lf
