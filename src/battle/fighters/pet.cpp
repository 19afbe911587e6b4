/*
 * Runs a companion that trails the hero and fires at the hero's enemy. OnUpdate() moves it, then
 * advances a two-state machine: rest waits out the pacing delay, stores the enemy in Target and
 * raises a flag whose transition starts the attack; the attack returns to rest on its own timer.
 * The bullet leaves on the clip's "damage" event, not on the state change, and Target is read
 * again when it lands. Changing the rig rebuilds the states, because the attack time comes from
 * the rig's clip.
 */
#include "battle/fighters/pet.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "battle/fighters/base_enemy.h"
#include "battle/fighters/character_control.h"
#include "core/object_pool.h"
#include "data/collections/companions_data_manager.h"
#include "data/player/player_data.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
  // The lower bound keeps a smoothTime of zero from dividing by zero.
  const float omega = 2.0f / std::max(smoothTime, 1e-4f);
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 change = current - target;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

// --- states

void IdlePetState::Enter() {
  if (WorldFigure* figure = pet_.Figure()) figure->State().SetClip(0, "idle", true);
  // Must be cleared on entry: the transition is checked after each Execute(), and a flag left over
  // from the last shot would start the next one without a rest.
  isAttack_ = false;
  timer_ = 0.0f;
}

void IdlePetState::Execute() {
  timer_ += Time::Get().fixedDeltaTime;
  const float delay = pet_.GetTimerDelay();
  // Above one attack per second the clips speed up to fit: AtkSpeed 2 gives a delay of 0.5 and
  // speed 2, while 0.6 gives a delay of 1.67 and normal speed.
  if (WorldFigure* figure = pet_.Figure()) figure->State().SetSpeed(delay < 1.0f ? 1.0f / delay : 1.0f);
  const CharacterControl* hero = pet_.Hero();
  // One second of the delay is not spent resting: AtkSpeed 0.6 rests about 0.67 s, and from 1
  // upward the tiny minimum applies. Without a hero target the timer keeps running, so the pet
  // attacks on the first tick that offers one.
  if (timer_ > std::max(delay - 1.0f, Pet::kMinIdleSeconds) && !isAttack_ && hero &&
      hero->CharacterTarget()) {
    pet_.Target = dynamic_cast<BaseEnemy*>(hero->CharacterTarget());
    isAttack_ = true;
  }
}

void AttackPetState::Enter() {
  WorldFigure* figure = pet_.Figure();
  if (figure) figure->State().SetClip(0, "attack", false);
  pet_.InitAttack();
  const float speed = figure ? figure->State().Speed() : 1.0f;
  // A one-second clip at speed 2 holds the state for 0.5 s. A speed of zero falls back to the
  // unscaled length instead of dividing by it.
  wait_ = speed > 0 ? attackSeconds_ / speed : attackSeconds_;
}

void AttackPetState::Execute() {
  timer_ += Time::Get().fixedDeltaTime;
  if (timer_ >= wait_) pet_.ChangeStateIdle();
}

// --- the pet

WorldFigure* Pet::Figure() const { return animHelper.get(); }
CharacterControl* Pet::Hero() const { return characterControl.get(); }

void Pet::BuildStates() {
  const float attackSeconds = animHelper && animHelper->HasRig() && animHelper->State().HasClip("attack")
                                  ? animHelper->State().Duration("attack")
                                  : 0.0f;
  // The machine is emptied before the old states are destroyed, so it never points at a dead one.
  // It is left without a current state; callers set the idle state afterwards.
  stateMachine_ = StateMachine{};
  idleState_ = std::make_unique<IdlePetState>(*this);
  attackState_ = std::make_unique<AttackPetState>(*this, attackSeconds);
  idleState_->AddTransition([this] { return idleState_->IsAttack(); }, *attackState_);
}

void Pet::OnBegin() {
  BuildStates();
  currentVelocity_ = glm::vec3(0.0f);
  if (const CharacterControl* hero = Hero(); hero && hero->transDuration) {
    const Node& body = *hero->transDuration;
    const float behind = body.localScale().x >= 0 ? -kFollowGap : kFollowGap;
    node().SetPosition(body.position() + glm::vec3(behind, 0, 0));
  }
  if (animHelper) {
    animHelper->onEvent.Connect(this, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
    if (animHelper->HasRig()) stateMachine_.SetState(idleState_.get());
  }
  RefreshPet();
}

void Pet::RefreshPet() {
  const CompanionsDataManager* companions = CompanionsDataManager::Find();
  const CompanionData* main = companions ? companions->MainCompanion() : nullptr;
  if (main) {
    ChangePet(main->rig, main->indexIdSkin);
    RefreshStats();
  }
  EnablePet(main != nullptr);
}

void Pet::RefreshStats() {
  const CompanionsDataManager* companions = CompanionsDataManager::Find();
  // With nothing equipped, the previous damage and speed stay as they are.
  if (!companions || companions->EquippedCompanionsCount() == 0) return;
  damage = companions->GetTotalAttack();
  const float average = companions->GetAvgAtkSpeed();
  const PlayerData* profile = PlayerData::Find();
  const float percent = profile ? profile->GetOwnerPercentPetSpeed() : 0.0f;
  // The percent is a bonus on the average: 0.5 with 20 % gives 0.6. A zero average is ignored,
  // since GetTimerDelay() divides by AtkSpeed.
  if (average > 0) AtkSpeed = average + average * percent / 100.0f;
}

void Pet::ChangePet(std::string_view rigName, int skinIndex) {
  if (!animHelper) return;
  animHelper->SetRig(rigName, std::to_string(skinIndex));
  BuildStates();
  stateMachine_.SetState(idleState_.get());
}

void Pet::EnablePet(bool enable) {
  if (node().activeSelf() != enable) node().SetActive(enable);
}

bool Pet::IsAttack() const { return idleState_ && idleState_->IsAttack(); }

void Pet::ChangeStateIdle() { stateMachine_.SetState(idleState_.get()); }

void Pet::InitAttack() {
  if (vfxBullet && posSpamVfx) ObjectPool::Spawn(*vfxBullet, posSpamVfx.get());
  if (maxAttackUseSkill == 0) return;
  // With maxAttackUseSkill at 3, the first two attacks only count; the third resets the count and
  // runs the hooks.
  if (++currentCountAttack < maxAttackUseSkill) return;
  currentCountAttack = 0;
  for (const auto& hook : onInitAttack) hook();
}

void Pet::OnUpdate() {
  FollowHero();
  stateMachine_.Update();
}

void Pet::FollowHero() {
  const CharacterControl* hero = Hero();
  if (!hero || !hero->transDuration) return;
  const Node& body = *hero->transDuration;
  const float facing = body.lossyScale().x >= 0 ? 1.0f : -1.0f;
  const glm::vec3 scale = node().localScale();
  // Takes only the sign from the hero, so the pet turns with it but keeps its own size.
  node().SetLocalScale({std::abs(scale.x) * facing, scale.y, scale.z});
  // A hero at x = 5 facing right draws the pet to x = 4; facing left, to x = 6.
  const glm::vec3 to = body.position() - glm::vec3(facing * kFollowGap, 0, 0);
  node().SetPosition(
      SmoothDamp(node().position(), to, currentVelocity_, kFollowSeconds, Time::Get().fixedDeltaTime));
}

void Pet::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name != "damage") return;
  const GameManager* game = GameManager::Find();
  if (game && game->gameState != GameState::Play) return;
  Shoot();
}

void Pet::Shoot() {
  BaseEnemy* target = Target.get();
  if (!target || !petBullet || !posSpamVfx) return;
  Node& bullet = ObjectPool::Spawn(*petBullet, posSpamVfx->position());
  const glm::vec3 to = target->PosSpamHitVfx();
  // Flight time follows from the distance in the plane, ignoring depth: 7.5 units at speed 15 take
  // 0.5 s.
  const float seconds = glm::distance(glm::vec2(bullet.position()), glm::vec2(to)) / kBulletSpeed;
  // The callback holds Refs because the pet or the bullet may be gone by landing time; the bullet
  // is recycled even when the pet no longer exists.
  tween::Move(bullet, to, seconds)
      .SetEase(Ease::InQuad)
      .OnComplete([pet = Ref<Pet>(this), flying = Ref<Node>(&bullet)] {
        if (Pet* self = pet.get()) self->Land();
        if (Node* done = flying.get()) ObjectPool::Recycle(*done);
      });
}

void Pet::Land() {
  // It lands on whoever the pet aims at now, which may not be the enemy it was fired at.
  BaseEnemy* hit = Target.get();
  // A target that is gone means no impact, no damage and no onBulletHit.
  if (!hit) return;
  if (vfxBulletImpact) ObjectPool::Spawn(*vfxBulletImpact, hit->PosSpamHitVfx());
  if (textNormal) hit->TakenDamage(*textNormal, damage, 1);
  onBulletHit();
}

}  // namespace lf
