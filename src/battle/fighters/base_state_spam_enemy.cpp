#include "battle/fighters/base_state_spam_enemy.h"

namespace lf {

namespace {
constexpr float kEnemyA = 0.5f, kEnemyB = 0.45f, kEnemyC = 3.0f;
constexpr float kBossA = 1.5f, kBossB = 0.44f, kBossC = 3.0f;
}  // namespace

LargeNumber BaseStateSpamEnemy::GetDamage(const LargeNumber& maxHealth, bool isBoss) {
  if (isBoss) return LargeNumber(kBossA) * LargeNumber::Pow(maxHealth, kBossB) + LargeNumber(kBossC);
  return LargeNumber(kEnemyA) * LargeNumber::Pow(maxHealth, kEnemyB) + LargeNumber(kEnemyC);
}

}  // namespace lf
