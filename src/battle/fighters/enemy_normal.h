#pragma once

#include <vector>

#include "battle/fighters/base_enemy_ragdoll.h"

namespace lf {

// The ordinary enemy: walks to the hero, and in range plays a random attack after another with a second's
// rest between them; back out of range it walks again. Its bar shows from its first hit. Ragdoll death.
class EnemyNormal : public BaseEnemyRagdoll {
 public:
  static constexpr float kRestSeconds = 1.0f;

  // Seconds of each attack, entry n - 1 for "attack_n"; template data.
  std::vector<float> listTimerAttack;

  void SetUp(const LargeNumber& health, const LargeNumber& damage) override;
  void TakenDamage(const Template& text, const LargeNumber& damage, int attackCount) override;
  using BaseEnemy::TakenDamage;
  void Attack() override;
  void ResumeAction() override;
  Routine IE_Die() override;

 protected:
  void InitStateMachine() override;
  Routine RestAfterAttack();

  bool isFirstTakenDamage = false;
};

// The wave's boss: an ordinary enemy that never walks back once it attacks, whose bar shows from the start
// (the campaign screen's boss bar when `isHeathBarMain`).
class EnemyBoss : public EnemyNormal {
 public:
  bool isHeathBarMain = false;

  void SetUp(const LargeNumber& health, const LargeNumber& damage) override;
  void TakenDamage(const Template& text, const LargeNumber& damage, int attackCount) override;
  using BaseEnemy::TakenDamage;
  Routine IE_Die() override;

 protected:
  void InitStateMachine() override;
};

}  // namespace lf
