/*
 * Holds the death switch and the percentage changes relics make to enemy stats.
 */
#include "battle/fighters/stats.h"

namespace lf {

void Stats::SetDead(bool dead) {
  // Set before the hook, so OnDeath() already finds the flag raised.
  isDead_ = dead;
  if (dead) OnDeath();
}

// Changes compound: 100 raised by 50 % is 150, and lowering that by 50 % gives 75.
void EnemyStats::ChangeDamage(float percent) { damage = damage + damage * (percent / 100.0f); }

void EnemyStats::ApplyRelicSkillToDamage(float relicPercent, bool reduce) {
  ChangeDamage(reduce ? -relicPercent : relicPercent);
}

void EnemyStats::ApplyRelicSkillToMoveSpeed(float relicPercent, bool reduce) {
  if (moveSpeed == 0.0f) return;
  moveSpeed += moveSpeed * (reduce ? relicPercent : -relicPercent) / 100.0f;
}

}  // namespace lf
