#pragma once

#include "core/numbers/large_number.h"
#include "engine/time/behaviour.h"

namespace lf {

class BaseEnemy;

// The base of the battle's mode controllers (the campaign and the dungeons): what the enemy manager and the
// fighters ask of whichever mode runs. The controllers themselves live with the modes.
class BaseStateSpamEnemy : public Behaviour {
 public:
  // The damage curve of every mode: a × maxHealth^b + c, steeper for bosses.
  static LargeNumber GetDamage(const LargeNumber& maxHealth, bool isBoss);

  // An enemy left the live list (its death routine has begun).
  virtual void RemoveListEnemy(BaseEnemy& enemy) = 0;
  // The enemy the hero should fight now, or none.
  virtual BaseEnemy* GetEnemyHeroAttack() = 0;
  // The hero died: the mode's loss begins.
  virtual void StartLoseState() = 0;
};

}  // namespace lf
