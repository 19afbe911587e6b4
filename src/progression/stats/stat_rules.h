#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/large_number.h"
#include "data/tables/attribute_type.h"

// The rules of the stat upgrades bought with coins, apart from any screen so that a test can ask them.
namespace lf::stat_rules {

// The rows of the stat panel, top to bottom. The two other curves change nothing in battle.
inline constexpr std::array<AttributeType, 8> kRows{
    AttributeType::ATTACK,       AttributeType::HEALTH,          AttributeType::HEALTH_REGEN,
    AttributeType::ATTACK_SPEED, AttributeType::CRITICAL_CHANCE, AttributeType::CRITICAL_DAMAGE,
    AttributeType::DOUBLE_SHOT,  AttributeType::TRIPLE_SHOT};

// A row stays locked while `stat` is below `level`: the level at which the hero roster raises UnlockStats.
struct RowLock {
  AttributeType stat;
  int32_t level;
};
std::optional<RowLock> LockOf(AttributeType row);
bool IsLocked(const RowLock& lock, int32_t levelOfStat);

// The text key of the row's title.
std::string_view NameKey(AttributeType row);

// Rows whose value is a chance or a share show it times 100 with "%".
bool IsPercent(AttributeType row);

// A stat's value as the player reads it: a share (`asShare`) times 100 with "%", any other value as it
// stands.
std::string ValueText(AttributeType stat, const LargeNumber& value, bool asShare);

// A level can be bought exactly while its price is at most the balance.
inline bool CanAfford(const LargeNumber& price, const LargeNumber& coins) { return price <= coins; }

// Holding the upgrade button: the first level on the press, then after `kHoldSeconds` one every
// `kRepeatSeconds`, quickening to one every `kFastRepeatSeconds` once the hold clock reaches
// `kFastAfterSeconds`. After the first wait the clock grows by one frame per repeat only.
inline constexpr float kHoldSeconds = 0.2f;
inline constexpr float kRepeatSeconds = 0.1f;
inline constexpr float kFastRepeatSeconds = 0.02f;
inline constexpr float kFastAfterSeconds = 2.0f;
inline float RepeatInterval(float holdClockSeconds) {
  return holdClockSeconds >= kFastAfterSeconds ? kFastRepeatSeconds : kRepeatSeconds;
}

// Coin upgrades since the last advertisement bonus after which the row may offer one.
inline constexpr int32_t kUpgradesBeforeAdOffer = 5;

}  // namespace lf::stat_rules
