#include "progression/stats/stat_rules.h"

namespace lf::stat_rules {

std::optional<RowLock> LockOf(AttributeType row) {
  // Each extra shot opens when the stat before it reaches its highest level.
  switch (row) {
    case AttributeType::DOUBLE_SHOT:
      return RowLock{AttributeType::ATTACK_SPEED, 199};
    case AttributeType::TRIPLE_SHOT:
      return RowLock{AttributeType::DOUBLE_SHOT, 1000};
    default:
      return std::nullopt;
  }
}

bool IsLocked(const RowLock& lock, int32_t levelOfStat) { return levelOfStat < lock.level; }

std::string_view DisplayName(AttributeType row) {
  switch (row) {
    case AttributeType::ATTACK:
      return "Attack";
    case AttributeType::HEALTH:
      return "Health";
    case AttributeType::HEALTH_REGEN:
      return "Recovery";
    case AttributeType::ATTACK_SPEED:
      return "Attack speed";
    case AttributeType::CRITICAL_CHANCE:
      return "Critical chance";
    case AttributeType::CRITICAL_DAMAGE:
      return "Critical damage";
    case AttributeType::DOUBLE_SHOT:
      return "Double shot";
    case AttributeType::TRIPLE_SHOT:
      return "Triple shot";
    default:
      return ToString(row);
  }
}

bool IsPercent(AttributeType row) {
  // Chances run from 0 to 1; critical damage is already a percent.
  switch (row) {
    case AttributeType::CRITICAL_CHANCE:
    case AttributeType::DOUBLE_SHOT:
    case AttributeType::TRIPLE_SHOT:
      return true;
    default:
      return false;
  }
}

}  // namespace lf::stat_rules
