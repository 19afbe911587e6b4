#pragma once

#include <vector>

#include "battle/fighters/enemy_boss_big.h"

namespace lf {

class StateSpamEnemyTrait;

// The trait dungeon's giant: a stack of health bars that never empties. Damage that empties a bar carries
// into the next, which its controller fills from the bar table, so the boss never dies and the run is
// measured in bars and damage. Uses the trait screen's boss bar.
class EnemyBossBigTrait : public EnemyBossBig {
 public:
  void SetState(StateSpamEnemyTrait& controller) { spamEnemyTrait_ = controller; }
  // The damage taken over the run: the bars before `levelHeath` in full and what is gone of the current.
  LargeNumber GetDamageTakenTotal(int levelHeath, const std::vector<LargeNumber>& bars) const;

  using BaseEnemy::TakenDamage;
  void TakenDamage(const Template& text, const LargeNumber& damage, int attackCount) override;

 private:
  Ref<StateSpamEnemyTrait> spamEnemyTrait_;
};

}  // namespace lf
