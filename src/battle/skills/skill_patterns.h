#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "battle/skills/skill.h"
#include "engine/time/ease.h"

namespace lf {

// The homing-flight pattern: a piece takes its target's hit point once at launch, turns along its way each
// frame and flies there at `moveSpeed` world units per second without following the enemy; on arrival it
// snaps onto the point, lands its hit (only on an enemy still on screen) and goes back to the pool. The
// kinds differ in what they do before the flight and on arrival.
class HomingProjectile : public SkillProjectile {
 public:
  static constexpr float kArriveDistance = 0.1f;

  float moveSpeed = 10.0f;
  EnemyHit onHitTarget;

  void Init(EnemyHit onHitEnemy) override { onHitTarget = std::move(onHitEnemy); }
  void FlyToTarget(BaseEnemy& target);

 protected:
  // Seconds spent turning to the target before the flight.
  virtual float TurnSeconds() const { return 0.0f; }
  virtual void Arrive(BaseEnemy* enemy);
  void Land(BaseEnemy* enemy);
  void Recycle();

 private:
  static Routine IE_Fly(Ref<HomingProjectile> self, glm::vec3 target, Ref<BaseEnemy> enemy);
};

// The soulblade and ice spike pieces: turn in 0.15 s, then fly; on arrival the launch's action, the hit and
// the `hitTarget` effect at the enemy.
class SoulbladeProjectile : public HomingProjectile {
 public:
  static constexpr float kTurnSeconds = 0.15f;
  const Template* hitTarget = nullptr;
  std::function<void()> onComplete;

  void FlyToTarget(BaseEnemy& target, std::function<void()> done);

 protected:
  float TurnSeconds() const override { return kTurnSeconds; }
  void Arrive(BaseEnemy* enemy) override;
};

// A sacred summoning bolt: flies at 10, plays its hit sound, goes back to the pool, then hits.
class SacredSummoningProjectile : public HomingProjectile {
 public:
  static constexpr float kSpeed = 10.0f;
  void Init(EnemyHit onHitEnemy) override;

 protected:
  void Arrive(BaseEnemy* enemy) override;
};

// A fairy's bolt: flies at 20.
class FairyProjectile : public HomingProjectile {
 public:
  static constexpr float kSpeed = 20.0f;
  void Init(EnemyHit onHitEnemy) override;
};

// The impact of the strike pattern: while active, its area hits every enemy inside once; it hands itself
// back to the pool after `lifetime` seconds.
class CelestialCataclysmImpact : public Behaviour {
 public:
  Ref<DamageDetector> damageDetector;
  float lifetime = 0.45f;

  void SetHit(EnemyHit hit);
  void OnEnable() override;
};

// The strike pattern: a piece tweened to a target position (taken once) with an ease; on arrival it spawns
// its impact with the skill's hit callback, plays its sound, optionally shakes the camera and goes back to
// the pool. Meteors, strikes, stones, bolts and boxes are strike pieces.
class StrikePiece : public Behaviour {
 public:
  const Template* skillDone = nullptr;  // the impact
  std::string soundName;
  glm::vec3 impactOffset{0.0f, 0.3f, 0.0f};
  float shakeLength = 0.0f;
  float shakePower = 0.0f;
  EnemyHit onHitEnemy;
  std::function<void(StrikePiece&)> onArrived;

  void MoveTarget(const glm::vec3& to, float seconds, Ease ease);
  // Recalled before it lands: no impact.
  void CastDone();

 private:
  void Land();
};

}  // namespace lf
