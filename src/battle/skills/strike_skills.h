#pragma once

#include <vector>

#include "battle/skills/skill_patterns.h"

namespace lf {

// Where falling pieces start: above the top of the battle camera's view, over the hero.
glm::vec3 SkyPoint(const CharacterControl* hero);

// Meteors dropping one after another at random enemies, slanted to the side the hero faces; meteors
// still falling when the play time ends vanish without hitting. Relic 16 adds meteors.
class MeteorDisaster : public AttackSkill {
 public:
  static constexpr int32_t kBaseMeteors = 8;
  static constexpr int32_t kRelic = 16;
  int32_t iceSpikeAttackCount = kBaseMeteors;
  const Template* iceSpikeProjectile = nullptr;

  void Cast(float t) override;
  void RecycleObject() override;
  void SetUpRelicSkill(int32_t statsY, float statsX) override;
  void SetUpNotRelicSkill() override { iceSpikeAttackCount = kBaseMeteors; }
  int32_t BoostingRelic() const override { return kRelic; }

 private:
  static Routine IE_Drop(Ref<MeteorDisaster> self, float t);
  std::vector<Ref<StrikePiece>> activeProjectiles_;
};

// Strikes falling at once from the sky onto random enemies; relic 7 adds strikes.
class CelestialCataclysm : public AttackSkill {
 public:
  static constexpr int32_t kBaseStrikes = 1;
  static constexpr int32_t kRelic = 7;
  const Template* celestialCataclysmSpinePrefab = nullptr;
  int32_t countCelestialCataclysmSpine = kBaseStrikes;

  void Cast(float t) override;
  void RecycleObject() override;
  // The added count is remembered, so switching the relic off takes away exactly what it added.
  void SetUpRelicSkill(int32_t statsY, float statsX) override;
  void SetUpNotRelicSkill() override { countCelestialCataclysmSpine = kBaseStrikes; }
  int32_t BoostingRelic() const override { return kRelic; }

 private:
  static Routine IE_Strikes(Ref<CelestialCataclysm> self, float t);
  std::vector<Ref<StrikePiece>> celestialCataclysmSpines_;
};

// Stones falling straight down beside random enemies, one per share of the play time.
class StoneFall : public AttackSkill {
 public:
  int32_t stoneAttackCount = 5;
  const Template* stoneFallProjectilePrefab = nullptr;
  void Cast(float t) override;

 private:
  static Routine IE_Stones(Ref<StoneFall> self, float t);
};

// A hoop over the hero firing bolts at random enemies.
class ArcaneHoop : public AttackSkill {
 public:
  Ref<Node> posSpamBullet;
  const Template* projectile = nullptr;
  int32_t maxBullet = 6;
  void Cast(float t) override;

 private:
  static Routine IE_Bolts(Ref<ArcaneHoop> self);
};

// A box thrown at the enemy in front of the hero, bursting where it lands.
class BoomBox : public AttackSkill {
 public:
  const Template* skillDone = nullptr;
  void Cast(float t) override;
};

// A whirl that travels to an enemy and bursts there several times.
class HurricaneHavoc : public AttackSkill {
 public:
  static constexpr float kBurstSeconds = 2.0f;
  const Template* celestialCataclysmImpact = nullptr;
  int32_t maxBullet = 6;
  void Cast(float t) override;
  void RecycleObject() override;

 private:
  static Routine IE_Bursts(Ref<HurricaneHavoc> self);
};

// A delayed explosion at an enemy that also cuts the longest remaining cooldowns by 80 %.
class CosmicExplosion : public AttackSkill {
 public:
  static constexpr float kCutFraction = 0.8f;
  static constexpr int32_t kOwnId = 18;
  const Template* skillDone = nullptr;
  void Cast(float t) override;
};

// A bird diving from above the hero onto the hero's target; it is destroyed after landing.
class PhoenixFury : public AttackSkill {
 public:
  static constexpr float kDelaySeconds = 0.1f;
  const Template* skillDone = nullptr;
  void Cast(float t) override;
};

}  // namespace lf
