#pragma once

#include "core/numbers/large_number.h"
#include "engine/scene/component.h"

namespace lf {

// What a fighter is made of: health and the damage of one hit (large numbers), the attack range in world
// units measured across the field only, the move speed in world units per second times five, and the dead
// flag, whose raising runs the death hook. Written by the fighter's set-up and by the hits it takes.
class Stats : public Component {
 public:
  static constexpr float kDefaultMoveSpeed = 5.0f;

  LargeNumber maxHealth;
  LargeNumber currentHealth;
  LargeNumber damage;
  float rangeSee = 0.0f;
  float moveSpeed = kDefaultMoveSpeed;

  bool IsDead() const { return isDead_; }
  // Raising the flag runs OnDeath after storing it; lowering it only stores it.
  void SetDead(bool dead);

 protected:
  virtual void OnDeath() {}

 private:
  bool isDead_ = false;
};

// An enemy's stats, with the changes that relic skills make to its damage and speed. A relic's value is a
// percent; the change compounds on what the stat holds now.
class EnemyStats : public Stats {
 public:
  // damage += damage * percent / 100.
  void ChangeDamage(float percent);
  // Lowers the damage by the relic's percent while `reduce` is set, raises it otherwise.
  void ApplyRelicSkillToDamage(float relicPercent, bool reduce);
  // Raises the speed by the relic's percent while `reduce` is set, lowers it otherwise (a relic that slows
  // has a negative value); a standing enemy (speed 0) stays standing.
  void ApplyRelicSkillToMoveSpeed(float relicPercent, bool reduce);
};

}  // namespace lf
