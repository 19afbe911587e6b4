/*
 * Holds the fixed facts about each stat row: what locks it, which text key names it and how its
 * value is written. The functions keep no state, so they can be called in any order.
 */
#include "progression/stats/stat_rules.h"

#include <fmt/format.h>

namespace lf::stat_rules {

std::optional<RowLock> LockOf(AttributeType row) {
  // Each extra shot opens when the stat before it reaches its highest level.
  switch (row) {
    case AttributeType::DOUBLE_SHOT:
      return RowLock{AttributeType::ATTACK_SPEED, 199};
    case AttributeType::TRIPLE_SHOT:
      return RowLock{AttributeType::DOUBLE_SHOT, 1000};
    default:
      // No value means the row is open from the start.
      return std::nullopt;
  }
}

// The lock's own level already opens the row: with 199, level 198 is locked and 199 is not.
bool IsLocked(const RowLock& lock, int32_t levelOfStat) { return levelOfStat < lock.level; }

std::string_view NameKey(AttributeType row) {
  switch (row) {
    case AttributeType::ATTACK:
      return "stat_Attack";
    case AttributeType::HEALTH:
      return "stat_Health";
    case AttributeType::HEALTH_REGEN:
      return "stat_Recovery";
    case AttributeType::ATTACK_SPEED:
      return "stat_AttackSpeed";
    case AttributeType::CRITICAL_CHANCE:
      return "stat_CriticalChance";
    case AttributeType::CRITICAL_DAMAGE:
      return "stat_CriticalDamage";
    case AttributeType::DOUBLE_SHOT:
      return "stat_DoubleShot";
    case AttributeType::TRIPLE_SHOT:
      return "stat_TripleShot";
    default:
      // A stat without a title key falls back to the text of ToString.
      return ToString(row);
  }
}

bool IsPercent(AttributeType row) {
  // Chances run from 0 to 1, and critical damage is a multiplier of the hit (1.2 = 120%).
  switch (row) {
    case AttributeType::CRITICAL_CHANCE:
    case AttributeType::CRITICAL_DAMAGE:
    case AttributeType::DOUBLE_SHOT:
    case AttributeType::TRIPLE_SHOT:
      return true;
    default:
      return false;
  }
}

std::string ValueText(AttributeType stat, const LargeNumber& value, bool asShare) {
  // A critical damage of 1.2 is multiplied to 120 before it is formatted, then gets its "%".
  if (asShare) return fmt::format("{}%", (value * 100.0f).ToString());
  return value.ToString();
}

}  // namespace lf::stat_rules
