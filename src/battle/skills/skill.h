#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/fighters/base_enemy.h"
#include "battle/fighters/character_control.h"
#include "core/numbers/large_number.h"
#include "engine/physics/collider.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class CharacterControl;
class EnemyManager;
class Template;
struct SkillData;

using EnemyHit = std::function<void(BaseEnemy&)>;

// A skill object of the battle, taken from the object pool for each cast and handed back when its effect is
// over. Its id is the row of the skill table it plays; a relic may boost it (set up again at every cast,
// so the boost always matches the relics equipped now). Times are game seconds.
class Skill : public Behaviour {
 public:
  int32_t idSkill = std::numeric_limits<int32_t>::max();
  Ref<CharacterControl> hero;
  const SkillData* skillData = nullptr;

  // Starts the effect for `timerDoneAction` seconds of play.
  virtual void Cast(float timerDoneAction) = 0;
  // Sets the relic's values up (or back to the skill's own) before a cast.
  void ApplyRelicBoost();
  virtual void SetUpRelicSkill(int32_t statsY, float statsX) {}
  virtual void SetUpNotRelicSkill() {}
  // The relic that boosts this skill, or -1.
  virtual int32_t BoostingRelic() const { return -1; }
  // Stops the object's routines and tweens and hands it back to the pool.
  virtual void RecycleObject();

  std::vector<BaseEnemy*> EnemiesInScreen() const;
  CharacterControl* Hero() const { return hero.get(); }
  // The hero's facing: 1 to the right, -1 to the left.
  float HeroFacing() const;
  static void PlaySound(std::string_view name);
  static void Shake(float length, float power);

  void OnCreate() override;
  void OnRemoved() override;

 protected:
  // Waits `seconds` and recycles, the play time's end of most skills.
  void RecycleAfter(float seconds);
};

// A skill that damages enemies: every hit lands only on an enemy still on screen, with the hero's
// critical chance, and may leave an impact effect where it lands.
class AttackSkill : public Skill {
 public:
  const Template* impactEffect = nullptr;

  // The skill's value at its level times the hero's skill damage against that kind of enemy.
  virtual LargeNumber GetDamage(EnemyType enemyType);
  void HitEnemy(BaseEnemy& enemy);
  EnemyHit HitCallback() {
    return [self = Ref<AttackSkill>(this)](BaseEnemy& enemy) {
      if (self) self->HitEnemy(enemy);
    };
  }
  bool IsEnemyInScreen(const BaseEnemy& enemy) const;
  BaseEnemy* GetRandomEnemy() const;
  BaseEnemy* EnemyInFront() const;
  // The hero's current target when it is an enemy.
  BaseEnemy* HeroTarget() const;
  void SpawnImpactEffect(const BaseEnemy& enemy);
};

// A skill that changes the hero instead of hitting enemies.
class BuffSkill : public Skill {};

// A flying piece that carries a hit callback.
class SkillProjectile : public Behaviour {
 public:
  virtual void Init(EnemyHit onHitEnemy) = 0;
};

// The trigger area of a skill effect: each enemy that comes in is handled once until the area is switched
// off, which forgets what it handled, so that switching it on and off in pulses hits every enemy inside
// once a pulse. Enemies are found through their hit boxes. Area in world units, on the detector's node.
class DamageDetector : public Behaviour, public TriggerListener {
 public:
  Ref<Collider> col;
  EnemyHit OnEnterActionEvent;
  bool isHitOneTarget = false;
  bool done = false;

  void Init(bool hitOneTarget);
  void EnableCollider();
  void DisableCollider();
  bool IsColliderOn() const;
  // Turns the area to the side the caster faces.
  void OffSetX(float direction);

  void OnTriggerEntered(Collider& other) override;
  void OnDisable() override { onEnterDirtyTransforms_.clear(); }

 private:
  std::set<const Collider*> onEnterDirtyTransforms_;
};

// A trigger area of `size` world units at `offset` on a new child of `parent`, with its detector; off until
// the skill switches it on.
DamageDetector& AddDamageArea(Node& parent, glm::vec2 size, glm::vec2 offset = glm::vec2(0));

// The pulsed-area pattern: `pulses` times the area is on for `onSeconds` and off for `offSeconds`
// (a negative count pulses until the owner stops), starting off when `startOff`.
Routine PulseArea(Ref<DamageDetector> detector, int pulses, float onSeconds, float offSeconds, bool startOff);

// A one-shot effect that hands itself back to the pool after its time.
class SelfRecycle : public Behaviour {
 public:
  float lifetime = 0.5f;
  void OnEnable() override;
};

// A unique skill's cooldown, against the game's scaled time since start.
class SkillCooldownData {
 public:
  explicit SkillCooldownData(float cooldownSeconds);
  bool IsReady() const;
  void Use();
  void ResetCooldown();
  float cooldownTime = 0;
  double lastUsedTime = 0;
};

}  // namespace lf
