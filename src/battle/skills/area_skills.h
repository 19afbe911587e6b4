#pragma once

#include <vector>

#include "battle/skills/skill_patterns.h"

namespace lf {

class WorldFigure;
namespace render {
class ParticleSystem;
}

// A fire hovering behind and above the hero that burns what lies under it in pulses; relic 19 raises its
// damage.
class InfernoBlaze : public AttackSkill {
 public:
  static constexpr int32_t kRelic = 19;
  static constexpr float kPulseGap = 2.0f / 7.0f;
  static constexpr float kLeadSeconds = 0.8f;
  Ref<Node> fireTile;
  Ref<DamageDetector> damageDetector;
  float addDamage = 1.0f;

  void Cast(float t) override;
  LargeNumber GetDamage(EnemyType enemyType) override;
  void SetUpRelicSkill(int32_t statsY, float) override {
    addDamage = 1.0f + static_cast<float>(statsY) / 100.0f;
  }
  void SetUpNotRelicSkill() override { addDamage = 1.0f; }
  int32_t BoostingRelic() const override { return kRelic; }
  void Update() override;

 private:
  static Routine IE_Fire(Ref<InfernoBlaze> self, float t);
  bool isEnd_ = true;
  glm::vec3 velocity_{0.0f};
};

// A zone under the hero that hits in pulses for the whole play time and heals the hero by half at its end.
class DomainExpansion : public AttackSkill {
 public:
  static constexpr float kPulseGap = 0.3f;
  static constexpr float kHealPercent = 50.0f;
  Ref<DamageDetector> damageDetector;
  void Cast(float t) override;
  void OnCreate() override;

 private:
  double soundHeldUntil_ = 0;
};

// A demon under the hero whose looping attack strikes its area on each "shoot_1" beat.
class DemonConjure : public AttackSkill {
 public:
  static constexpr float kStrikeSeconds = 0.2f;
  Ref<Node> posSpamVfxEffect;
  Ref<DamageDetector> damageDetector;
  Ref<WorldFigure> animHelper;
  const Template* vfxEffect = nullptr;
  void Cast(float t) override;
  void DisableCollider();
  void OnBegin() override;
};

// An entity summoned high over the field that bombards it in six waves, whatever the play time.
class OuterEntity : public AttackSkill {
 public:
  static constexpr int32_t kWaves = 6;
  static constexpr float kArriveSeconds = 3.0f;
  Ref<WorldFigure> anim;
  const Template* impact = nullptr;
  Ref<Node> shootPos;
  std::vector<Ref<Node>> posSpamImpact;
  const Template* startFire = nullptr;
  Ref<DamageDetector> damageDetector;

  void Cast(float t) override;
  LargeNumber GetDamage(EnemyType enemyType) override;
  void OnBegin() override;

 private:
  static Routine IE_Arrive(Ref<OuterEntity> self);
  static Routine IE_Wave(Ref<OuterEntity> self);
  static Routine IE_HitSounds(Ref<OuterEntity> self);
  int countWave_ = 0;
  bool isEnd_ = false;
};

// An arrow crossing the screen from left to right, hitting each enemy it passes once.
class RainBow : public AttackSkill {
 public:
  Ref<DamageDetector> damageDetector;
  Ref<render::ParticleSystem> arrowParticleSystem;
  float moveSpeed = 14.0f;
  void Cast(float t) override;
  void OnCreate() override;

 private:
  static Routine IE_Move(Ref<RainBow> self);
  static Routine IE_Sound(Ref<RainBow> self);
};

// One lightning bolt: its area is on for `activeDuration` seconds.
class ThunderStrikesProjectile : public SkillProjectile {
 public:
  Ref<DamageDetector> damageDetector;
  float activeDuration = 0.25f;
  void Init(EnemyHit onHitEnemy) override;
};

// Lightning bolts on random enemies, one after another; relic 4 sends a single one after every cast.
class ThunderStrikes : public AttackSkill {
 public:
  const Template* thunderProjectile = nullptr;
  float intervalPerStrike = 0.5f;
  int32_t strikeTimes = 4;
  void SetStrikesTime(int32_t strikeTime) { strikeTimes = strikeTime; }
  void Cast(float t) override;
  void RecycleObject() override;

 private:
  static Routine IE_Strikes(Ref<ThunderStrikes> self);
  std::vector<Ref<Node>> listSpawned_;
};

// A sword falling on the hero's target, its area on for half a second.
class HeavenlySword : public AttackSkill {
 public:
  Ref<Node> bullet;
  Ref<Node> impact;
  Ref<DamageDetector> damageDetector;
  void Cast(float t) override;
  void RecycleObject() override;
  void SetActiveFalse(Node& object) { object.SetActive(false); }
};

// An ice blow on the first three enemies on screen, freezing each for two seconds.
class CryoCrush : public AttackSkill {
 public:
  static constexpr int kMaxTargets = 3;
  static constexpr float kFreezeSeconds = 2.0f;
  const Template* cryoCrushProjectile = nullptr;
  void Cast(float t) override;
};

// Raises the hero's attack speed to the skill's value while it plays.
class ConcentrationBreathing : public BuffSkill {
 public:
  static constexpr int32_t kRelic = 5;
  static constexpr float kEndEarlySeconds = 0.4f;
  void Cast(float t) override;
  void OnDisable() override;

 private:
  bool buffing_ = false;
};

}  // namespace lf
