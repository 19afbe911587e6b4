#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/fighters/state_machine.h"
#include "core/game_manager.h"
#include "core/mono_singleton.h"
#include "core/numbers/large_number.h"
#include "engine/scene/signal.h"

namespace lf {

class BaseEnemy;
class CharacterControl;
class Node;
class Pet;
class Template;
class WorldFigure;
struct AnimationEvent;

// The pet at rest between shots: counts the time, and once the pacing delay has passed picks the hero's
// enemy as its target and asks for the attack.
class IdlePetState : public State {
 public:
  explicit IdlePetState(Pet& pet) : pet_(pet) {}
  void Enter() override;
  void Execute() override;
  bool IsAttack() const { return isAttack_; }

 private:
  Pet& pet_;
  bool isAttack_ = false;
  float timer_ = 0.0f;
};

// One shot: the "attack" clip once, then back to rest when it has played at the figure's speed.
class AttackPetState : public State {
 public:
  AttackPetState(Pet& pet, float attackSeconds) : pet_(pet), attackSeconds_(attackSeconds) {}
  void Enter() override;
  void Execute() override;
  void Exit() override { timer_ = 0.0f; }

 private:
  Pet& pet_;
  float attackSeconds_;
  float wait_ = 0.0f;
  float timer_ = 0.0f;
};

// The hero's companion: keeps a unit behind the hero facing its way, and shoots bullets at the hero's enemy
// at its attack speed (attacks per second). It cannot be hit and never dies. One per battle scene; ticked
// first in every fixed step, whether shown or not.
class Pet : public MonoSingleton<Pet>, public BattleFighter {
 public:
  static constexpr float kDefaultAtkSpeed = 0.6f;
  static constexpr float kBulletSpeed = 15.0f;  // world units per second
  static constexpr float kFollowSeconds = 0.3f;
  static constexpr float kFollowGap = 1.0f;
  static constexpr float kMinIdleSeconds = 0.0001f;

  // Template wiring.
  const Template* vfxBullet = nullptr;
  const Template* vfxBulletImpact = nullptr;
  const Template* petBullet = nullptr;
  const Template* textNormal = nullptr;
  Ref<Node> posSpamVfx;
  Ref<WorldFigure> animHelper;
  Ref<CharacterControl> characterControl;

  LargeNumber damage;
  float AtkSpeed = kDefaultAtkSpeed;
  Ref<BaseEnemy> Target;
  // Every this many attacks the relic hook runs; 0 turns the count off.
  int maxAttackUseSkill = 0;
  int currentCountAttack = 0;
  std::vector<std::function<void()>> onInitAttack;
  // Each bullet that lands: the skill bar shortens its cooldowns by the companions' cut per hit.
  Signal<> onBulletHit;

  void OnUpdate() override;
  // Wears a companion's figure in its skin, and rests.
  void ChangePet(std::string_view rigName, int skinIndex);
  void EnablePet(bool enable);
  // Wears the main equipped companion (hidden without one) and takes the equipped companions' stats.
  void RefreshPet();
  void RefreshStats();
  float GetTimerDelay() const { return 1.0f / AtkSpeed; }
  bool IsAttack() const;
  void ChangeStateIdle();
  void InitAttack();
  void SetMaxAttackUseSkill(int attacks) { maxAttackUseSkill = attacks; }
  void SetDamage(const LargeNumber& value) { damage = value; }
  WorldFigure* Figure() const;
  CharacterControl* Hero() const;

  void OnBegin() override;

 private:
  void FollowHero();
  void OnAnimationEvent(const AnimationEvent& event);
  void Shoot();
  void Land();
  void BuildStates();

  StateMachine stateMachine_;
  std::unique_ptr<IdlePetState> idleState_;
  std::unique_ptr<AttackPetState> attackState_;
  glm::vec3 currentVelocity_{0.0f};
};

// A critically damped glide of `current` toward `target`, reaching it in about `smoothTime` seconds;
// `velocity` carries over between calls.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

}  // namespace lf
