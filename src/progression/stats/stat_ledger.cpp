#include "progression/stats/stat_ledger.h"

#include "core/in_game_event.h"
#include "data/tables/item_type.h"
#include "progression/stats/stat_rules.h"

namespace lf {

int32_t MemoryStatLedger::GetLevelStats(AttributeType stat) const {
  const auto it = levels_.find(stat);
  return it == levels_.end() ? 0 : it->second;
}

void MemoryStatLedger::UpgradeLevel(AttributeType stat) {
  const int32_t level = ++levels_[stat];
  for (const AttributeType row : stat_rules::kRows) {
    const auto lock = stat_rules::LockOf(row);
    if (lock && lock->stat == stat && lock->level == level) InGameEvent::TriggerUnlockStats(stat);
  }
}

LargeNumber MemoryStatLedger::GetStat(AttributeType stat) const {
  const StatData* curve = curves_.GetStatData(stat);
  return curve ? LargeNumber(curve->GetValue(GetLevelStats(stat))) : LargeNumber();
}

int32_t MemoryStatLedger::GetCountShowAd(AttributeType stat) const {
  const auto it = adCounts_.find(stat);
  return it == adCounts_.end() ? 0 : it->second;
}

void MemoryStatLedger::SetCountShowAd(AttributeType stat, int32_t count) { adCounts_[stat] = count; }

void MemoryStatLedger::SetCoin(const LargeNumber& coins) {
  coins_ = coins;
  InGameEvent::TriggerChangeItemType(ItemType::Coin);
}

}  // namespace lf
