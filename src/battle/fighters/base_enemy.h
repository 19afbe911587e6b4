#pragma once

#include <cstdint>
#include <functional>

#include "battle/fighters/base_character.h"
#include "core/numbers/named_enum.h"

namespace lf {

class AttackState;
class MoveEnemyState;

// Whether skills treat an enemy as an ordinary one or a boss.
LF_NAMED_ENUM(EnemyType, int32_t, (Normal, 0), (Boss, 1))

// Every opponent of the hero: a pooled fighter that the mode sets up with its health and damage, that walks
// to the hero and hits it on its attack clips' "damage" events, can be frozen and resumed, and goes back to
// the pool after its death. Created once per pooled copy; each spawn runs SetUp.
class BaseEnemy : public BaseCharacter {
 public:
  // Template wiring: the damage numbers of a normal and a critical hit and the text of an evaded hit.
  const Template* textNormal = nullptr;
  const Template* textCrit = nullptr;
  const Template* textMiss = nullptr;
  EnemyType enemyType = EnemyType::Normal;
  int maxAttack = 3;  // attacks are numbered 1 to maxAttack - 1

  // The campaign's kill reward, run at the start of the death while the campaign runs.
  std::function<void()> ActionDie;

  EnemyType GetEnemyType() const { return enemyType; }
  glm::vec3 PosSpamHitVfx() const;
  void SetHeathBar(HeathBar& bar);
  // Counts the spawns of this copy, so that a late callback can tell it is not the enemy it was meant for.
  std::uint32_t SpawnSerial() const { return spawnSerial_; }

  virtual void SetUp(const LargeNumber& health, const LargeNumber& damage);
  virtual void DesSpamPool();
  virtual void ResumeAction() {}

  using BaseCharacter::TakenDamage;
  // A skill's hit: a critical one shows the critical number and is multiplied by the hero's critical damage.
  void TakenDamage(const LargeNumber& damage, bool isCritical);
  void SpawnDefaultHitEffect(const Template& effect);
  void StopAction();
  // Stops the enemy for `seconds` of game time, runs `onComplete`, then resumes it, unless meanwhile it died
  // or its copy was spawned again: then it is left alone. Runs on the caller's owner, so it outlives a death.
  static Routine IE_Ice(Ref<BaseEnemy> enemy, float seconds, std::function<void()> onComplete);
  // Off the field without a death: marked dead (no hook runs) and back to the pool.
  void RemoveEnemy();
  void OnPlayerOnDead();

  void Attack() override {}
  Routine IE_Die() override;

 protected:
  void Init() override;
  void OnAnimationEvent(const AnimationEvent& event) override;
  // The first part of every death: off the list, the kill reward in the campaign, a frame.
  Routine BaseDie();

  MoveEnemyState* moveEnemyState_ = nullptr;
  AttackState* attackState_ = nullptr;

 private:
  std::uint32_t spawnSerial_ = 0;
};

}  // namespace lf
