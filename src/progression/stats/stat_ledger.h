#pragma once

#include <cstdint>

#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"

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

// The ledger of play: the hero roster's upgrade levels and stats, and the profile's coins; a level bought
// also changes the hero on the battlefield. Without them
// (a scene built on its own) levels and coins read as zero and nothing is bought.
class ProfileStatLedger : public StatLedger {
 public:
  int32_t GetLevelStats(AttributeType stat) const override;
  void UpgradeLevel(AttributeType stat) override;
  LargeNumber GetStat(AttributeType stat) const override;
  int32_t GetCountShowAd(AttributeType stat) const override;
  void SetCountShowAd(AttributeType stat, int32_t count) override;
  LargeNumber Coins() const override;
  void SetCoin(const LargeNumber& coins) override;
};

}  // namespace lf
