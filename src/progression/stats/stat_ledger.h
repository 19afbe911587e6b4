#pragma once

#include <cstdint>
#include <map>

#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"
#include "data/tables/hero_tables.h"

namespace lf {

// What a stat row reads and changes of the player: the upgrade level of each stat, the hero's value of
// it, the coin balance and the count of coin upgrades since the last advertisement bonus. The player's
// profile answers it in play; main thread.
class StatLedger {
 public:
  virtual ~StatLedger() = default;
  virtual int32_t GetLevelStats(AttributeType stat) const = 0;
  // One level more; reaching a stat's unlock level raises UnlockStats for it.
  virtual void UpgradeLevel(AttributeType stat) = 0;
  virtual LargeNumber GetStat(AttributeType stat) const = 0;
  virtual int32_t GetCountShowAd(AttributeType stat) const = 0;
  virtual void SetCountShowAd(AttributeType stat, int32_t count) = 0;
  virtual LargeNumber Coins() const = 0;
  // Never below zero; raises the coin change.
  virtual void SetCoin(const LargeNumber& coins) = 0;
};

// A ledger kept in memory, with values from the upgrade curves alone: for a run without a profile, such as
// the gallery and the tests.
class MemoryStatLedger : public StatLedger {
 public:
  explicit MemoryStatLedger(const UpgradesStatTable& curves) : curves_(curves) {}
  int32_t GetLevelStats(AttributeType stat) const override;
  void UpgradeLevel(AttributeType stat) override;
  LargeNumber GetStat(AttributeType stat) const override;
  int32_t GetCountShowAd(AttributeType stat) const override;
  void SetCountShowAd(AttributeType stat, int32_t count) override;
  LargeNumber Coins() const override { return coins_; }
  void SetCoin(const LargeNumber& coins) override;
  void SetLevel(AttributeType stat, int32_t level) { levels_[stat] = level; }

 private:
  const UpgradesStatTable& curves_;
  std::map<AttributeType, int32_t> levels_;
  std::map<AttributeType, int32_t> adCounts_;
  LargeNumber coins_;
};

}  // namespace lf
