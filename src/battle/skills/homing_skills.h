#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/skills/skill_patterns.h"

namespace lf {

class WorldFigure;
namespace render {
class ParticleSystem;
}

// A rack of swords hovering by the hero, launched one by one from the last to the first at enemies in
// front of it; relic 12 adds swords that come back to the rack after a second, and a damage factor.
class SoulbladeInvocation : public AttackSkill {
 public:
  static constexpr int32_t kBaseSwords = 9;
  static constexpr int32_t kRelic = 12;

  const Template* swordPrefab = nullptr;
  float swordMoveSpeed = 16.0f;
  glm::vec2 followOffset{-1.4f, 2.0f};
  float followSmooth = 0.12f;
  float attackInterval = 0.2f;
  std::vector<Ref<Node>> swords;
  int32_t swordCount = kBaseSwords;
  float addDamage = 1.0f;
  bool isFollowHero = true;

  void Cast(float t) override;
  void FollowHeroTopHead() { isFollowHero = false; }
  LargeNumber GetDamage(EnemyType enemyType) override;
  void SetUpRelicSkill(int32_t statsY, float statsX) override;
  void SetUpNotRelicSkill() override;
  int32_t BoostingRelic() const override { return kRelic; }
  void RecycleObject() override;
  void Update() override;

 private:
  static Routine IE_Attack(Ref<SoulbladeInvocation> self);
  static Routine IE_Refill(Ref<SoulbladeInvocation> self, int rackIndex);
  glm::vec3 Anchor() const;

  int currentSwordIndex_ = 0;
  int currentSwordIndexComplete_ = 0;
  glm::vec3 currentVelocity_{0.0f};
};

// A rack of ice spikes by the hero, each grown and launched at an enemy in front of it once.
class IceSpike : public AttackSkill {
 public:
  const Template* iceSpikeProjectilePrefab = nullptr;
  float iceMoveSpeed = 14.0f;
  float followSmooth = 0.12f;
  float attackInterval = 0.25f;
  std::vector<Ref<Node>> ices;
  bool isFollowHero = true;

  void Cast(float t) override;
  void FollowTopHeadHero() { isFollowHero = false; }
  void RecycleObject() override;
  void FixedStep() override;

 private:
  static Routine IE_Attack(Ref<IceSpike> self);
  glm::vec3 Anchor() const;

  std::vector<Ref<Node>> listSpawned_;
  int currentIceIndex_ = 0;
  glm::vec3 currentVelocity_{0.0f};
};

// Volleys of bolts from a row of launch points under the hero's body, at the hero's target.
class SacredSummoning : public AttackSkill {
 public:
  static constexpr int32_t kCountMaxAttack = 12;
  Ref<render::ParticleSystem> vfxPlay;
  std::vector<Ref<Node>> posSpamBullet;
  const Template* sacredSummoningProjectile = nullptr;

  void Cast(float t) override;
  LargeNumber GetDamage(EnemyType enemyType) override;
  void RecycleObject() override;

 private:
  static Routine IE_Volleys(Ref<SacredSummoning> self, float t);
  int countAttack_ = 0;
  std::map<const Node*, Ref<Node>> spawnedProjectiles_;
};

// One fairy beside the hero, shooting a bolt at the hero's target on each "damage" beat of its loop.
class FairySpine : public Behaviour {
 public:
  Ref<Node> posSpamBullet;
  Ref<WorldFigure> animHelper;
  const Template* bullet = nullptr;

  void Cast(int indexPos, EnemyHit hit);
  void CastDone();
  void OnBegin() override;

 private:
  EnemyHit hitEnemy_;
};

// Fairies that shoot on their animation's beat; relic 1 sends two.
class Fairy : public AttackSkill {
 public:
  static constexpr int32_t kRelic = 1;
  static constexpr float kEndEarlySeconds = 0.4f;
  const Template* fairySpinePrefab = nullptr;
  int32_t countFairySpine = 1;

  void Cast(float t) override;
  void SetUpRelicSkill(int32_t, float) override { countFairySpine = 2; }
  void SetUpNotRelicSkill() override { countFairySpine = 1; }
  int32_t BoostingRelic() const override { return kRelic; }
  void RecycleObject() override;

 private:
  void EndFairies();
  std::vector<Ref<FairySpine>> listFairySpines_;
};

}  // namespace lf
