/*
 * Moves the pieces that skills throw and settles what happens when they land. A homing piece runs
 * a routine that ends in the virtual Arrive, where each kind sets its own order of hit, effect and
 * recycling. A strike piece is tweened instead and ends in Land, which hands its hit callback to
 * the impact it spawns. Pieces are pooled, so callbacks must be set anew for each launch.
 */
#include "battle/skills/skill_patterns.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kTinyDistance = 0.00001f;

// A negative x scale mirrors the picture, so it needs half a turn more: straight up is 90 degrees,
// or 270 when mirrored. A direction too short to have an angle leaves the rotation alone.
void PointAlong(Node& piece, glm::vec3 direction) {
  if (glm::length(direction) < kTinyDistance) return;
  const float angle = std::atan2(direction.y, direction.x) * kDegrees;
  const bool flipped = piece.localScale().x < 0;
  piece.SetLocalEuler({0, 0, flipped ? angle + 180 : angle});
}

}  // namespace

// --- homing flight

void HomingProjectile::FlyToTarget(BaseEnemy& target) {
  if (!node().activeInHierarchy()) return;
  StartRoutine(IE_Fly(this, target.PosSpamHitVfx(), &target));
}

// The enemy is read from its Ref only on arrival, so an Arrive override must accept null.
Routine HomingProjectile::IE_Fly(Ref<HomingProjectile> self, glm::vec3 target, Ref<BaseEnemy> enemy) {
  Node& piece = self->node();
  if (const float turn = self->TurnSeconds(); turn > 0) {
    const glm::vec3 d = target - piece.position();
    const float angle = std::atan2(d.y, d.x) * kDegrees;
    const glm::vec3 scale = piece.localScale();
    tween::LocalRotate(piece, {0, 0, scale.x < 0 ? angle + 180 : angle}, turn);
    co_await WaitSeconds{turn};
    // Unmirrored once turned; PointAlong then stops adding 180.
    if (scale.x < 0) piece.SetLocalScale({std::abs(scale.x), scale.y, scale.z});
  }
  while (true) {
    const glm::vec3 at = piece.position();
    const glm::vec3 d = target - at;
    // Tested per axis, so 0.09 off on both counts as arrived.
    if (std::abs(d.x) <= kArriveDistance && std::abs(d.y) <= kArriveDistance) break;
    PointAlong(piece, d);
    const float step = self->moveSpeed * Time::Get().deltaTime;
    const float distance = glm::length(glm::vec2(d));
    // Clamped so a long frame can't overshoot: with a step of 0.5 and 0.3 left, the piece lands on
    // the target. The check above keeps `distance` over 0.1, so the division never meets zero.
    const glm::vec3 next = distance <= step ? target : at + d / distance * step;
    piece.SetPosition({next.x, next.y, 0});
    co_await NextFrame{};
  }
  piece.SetPosition(target);
  self->Arrive(enemy.get());
}

void HomingProjectile::Land(BaseEnemy* enemy) {
  if (enemy && onHitTarget) onHitTarget(*enemy);
}

void HomingProjectile::Recycle() {
  if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
}

void HomingProjectile::Arrive(BaseEnemy* enemy) {
  Land(enemy);
  Recycle();
}

void SoulbladeProjectile::FlyToTarget(BaseEnemy& target, std::function<void()> done) {
  onComplete = std::move(done);
  HomingProjectile::FlyToTarget(target);
}

void SoulbladeProjectile::Arrive(BaseEnemy* enemy) {
  // Emptied before the call, so an action that launches this piece again keeps its new callback.
  if (onComplete) std::exchange(onComplete, nullptr)();
  Land(enemy);
  if (enemy && hitTarget) ObjectPool::Spawn(*hitTarget, enemy->PosSpamHitVfx());
  Recycle();
}

void SacredSummoningProjectile::Init(EnemyHit onHitEnemy) {
  HomingProjectile::Init(std::move(onHitEnemy));
  moveSpeed = kSpeed;
}

void SacredSummoningProjectile::Arrive(BaseEnemy* enemy) {
  Skill::PlaySound("Normal skill/skill_17_SacredSummoning_hit");
  const bool active = node().activeInHierarchy();
  if (active) Recycle();
  // Runs after recycling, so `onHitTarget` must outlast it.
  Land(enemy);
}

void FairyProjectile::Init(EnemyHit onHitEnemy) {
  HomingProjectile::Init(std::move(onHitEnemy));
  moveSpeed = kSpeed;
}

// --- strike

void CelestialCataclysmImpact::SetHit(EnemyHit hit) {
  if (damageDetector) damageDetector->OnEnterActionEvent = std::move(hit);
}

void CelestialCataclysmImpact::OnEnable() {
  if (damageDetector) {
    damageDetector->Init(false);
    damageDetector->EnableCollider();
  }
  tween::Delay(*this, lifetime, [this] {
    if (damageDetector) damageDetector->DisableCollider();
    if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
  });
}

void StrikePiece::MoveTarget(const glm::vec3& to, float seconds, Ease ease) {
  // Lands inside this call, so callbacks must be set beforehand.
  if (seconds <= 0) {
    node().SetPosition(to);
    Land();
    return;
  }
  tween::Move(node(), to, seconds).SetEase(ease).OnComplete([this] { Land(); });
}

void StrikePiece::Land() {
  if (skillDone) {
    Node& impact = ObjectPool::Spawn(*skillDone, node().position() + impactOffset);
    if (auto* area = impact.Get<CelestialCataclysmImpact>()) area->SetHit(onHitEnemy);
  }
  if (!soundName.empty()) Skill::PlaySound(soundName);
  if (shakeLength > 0) Skill::Shake(shakeLength, shakePower);
  if (onArrived) onArrived(*this);
  CastDone();
}

void StrikePiece::CastDone() {
  // Without this, a recalled piece's tween would still land it.
  tween::KillAll(node());
  if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
}

}  // namespace lf
