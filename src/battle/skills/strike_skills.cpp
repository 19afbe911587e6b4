/*
 * Plays out attack skills that drop, throw or fire things at enemies. Cast either starts a
 * coroutine that sends pieces over time, or runs a tween whose completion callback delivers the
 * hit. Pieces and impacts report back through the hit callback handed to them when they spawn.
 * Coroutines and callbacks hold a Ref to their skill and test it after a wait, because the skill
 * can go away in between. A skill ends in RecycleObject, which the skills with pieces or bursts of
 * their own extend to take those back first.
 */
#include "battle/skills/strike_skills.h"

#include <cmath>

#include "battle/camera/camera_controller.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/stats.h"
#include "battle/skills/skill_manager.h"
#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace lf {

namespace {

constexpr float kSkyAboveView = 1.0f;
constexpr float kMeteorSide = 3.0f;
constexpr float kMeteorTiltDegrees = -60.0f;
constexpr float kMeteorLead = 0.1f;
constexpr float kStrikeGap = 0.1f;
constexpr float kStoneSpread = 2.0f;
constexpr float kStoneFallSeconds = 0.6f;
constexpr float kHoopGap = 0.2f;
constexpr float kBoltSeconds = 0.3f;
constexpr float kBurstGap = 0.2f;
constexpr float kPhoenixLinger = 0.1f;
constexpr float kDegrees = 57.29578f;
const glm::vec3 kHoopPlace{0, 2, 0};
const glm::vec3 kPhoenixStart{0, 3, 0};
const glm::vec3 kImpactLift{0, 0.3f, 0};

// Returns null without a prefab or when no piece could be spawned, so callers test the result.
// Assigning the callback on each spawn replaces one left from a piece's earlier use.
StrikePiece* SpawnPiece(const Template* prefab, const glm::vec3& at, EnemyHit hit) {
  if (!prefab) return nullptr;
  auto* piece = ObjectPool::Spawn<StrikePiece>(*prefab, nullptr, at);
  if (piece) piece->onHitEnemy = std::move(hit);
  return piece;
}

// Without a CelestialCataclysmImpact on the spawned object the callback is dropped, and the impact
// reports no hits to the skill.
void SpawnImpact(const Template* prefab, const glm::vec3& at, EnemyHit hit, Node* parent = nullptr) {
  if (!prefab) return;
  Node& impact = parent ? ObjectPool::Spawn(*prefab, parent, at) : ObjectPool::Spawn(*prefab, at);
  if (auto* area = impact.Get<CelestialCataclysmImpact>()) area->SetHit(std::move(hit));
}

// A listed piece may already have landed and gone back to the pool, so only those still spawned
// are ended.
void RecallAll(std::vector<Ref<StrikePiece>>& pieces) {
  for (const Ref<StrikePiece>& piece : pieces)
    if (piece && ObjectPool::IsSpawned(piece->node())) piece->CastDone();
  pieces.clear();
}

}  // namespace

// Without a hero the point lies at x = 0. With the view's top at y = 5, pieces start at y = 6.
glm::vec3 SkyPoint(const CharacterControl* hero) {
  const float x = hero ? hero->node().position().x : 0.0f;
  return {x, CameraController::TopRight().y + kSkyAboveView, 0};
}

// --- MeteorDisaster

void MeteorDisaster::Cast(float t) {
  activeProjectiles_.clear();
  RecycleAfter(t);
  StartRoutine(IE_Drop(this, t));
}

Routine MeteorDisaster::IE_Drop(Ref<MeteorDisaster> self, float t) {
  // The play time is shared evenly: 2 s and 8 meteors give 0.25 s each. The lower bound of 1 keeps
  // a count of zero from dividing by zero.
  const float gap = t / static_cast<float>(std::max(1, self->iceSpikeAttackCount));
  // A frame without enemies doesn't use up a meteor; the loop looks again on the next frame.
  for (int sent = 0; self && sent < self->iceSpikeAttackCount;) {
    BaseEnemy* enemy = self->GetRandomEnemy();
    if (!enemy) {
      co_await NextFrame{};
      continue;
    }
    const float s = self->HeroFacing();
    // The meteor starts 3 units behind the hero: facing s = 1 puts it at x - 3 tilted by -60
    // degrees, s = -1 at x + 3 tilted by +60.
    StrikePiece* meteor =
        SpawnPiece(self->iceSpikeProjectile, SkyPoint(self->Hero()) + glm::vec3(s * -kMeteorSide, 0, 0),
                   self->HitCallback());
    if (meteor) {
      // The absolute value makes the sign depend on s alone, whatever mirroring the piece had
      // before.
      const glm::vec3 scale = meteor->node().localScale();
      meteor->node().SetLocalScale({s * std::abs(scale.x), scale.y, scale.z});
      meteor->node().SetLocalEuler({0, 0, s * kMeteorTiltDegrees});
      meteor->onArrived = [self](StrikePiece& piece) {
        if (self) std::erase(self->activeProjectiles_, Ref<StrikePiece>(&piece));
      };
      // Listed before the move starts, so the arrival callback finds its entry to erase.
      self->activeProjectiles_.emplace_back(meteor);
      meteor->MoveTarget(enemy->node().position(), gap, Ease::InCubic);
    }
    ++sent;
    // The next meteor leaves 0.1 s before this one lands. With a gap of 0.25 s, each falls for
    // 0.25 s and they start 0.15 s apart.
    co_await WaitSeconds{gap - kMeteorLead};
  }
}

void MeteorDisaster::RecycleObject() {
  // The pieces have no parent, so recycling the skill's node alone would leave them falling.
  RecallAll(activeProjectiles_);
  AttackSkill::RecycleObject();
}

void MeteorDisaster::SetUpRelicSkill(int32_t, float statsX) {
  // Counted from the base, so repeated calls don't add up. In the default rounding mode halves go
  // to the even number: 2.5 adds 2 and gives 10 meteors.
  iceSpikeAttackCount = kBaseMeteors + static_cast<int32_t>(std::nearbyint(statsX));
}

// --- CelestialCataclysm

void CelestialCataclysm::Cast(float t) { StartRoutine(IE_Strikes(this, t)); }

// Strikes start 0.1 s apart and each takes t to fall. Unlike the meteors, a turn without an enemy
// is spent, not retried.
Routine CelestialCataclysm::IE_Strikes(Ref<CelestialCataclysm> self, float t) {
  for (int n = 0; self && n < self->countCelestialCataclysmSpine; ++n) {
    BaseEnemy* enemy = self->GetRandomEnemy();
    if (enemy) {
      const glm::vec3 sky = SkyPoint(self->Hero());
      StrikePiece* strike = SpawnPiece(self->celestialCataclysmSpinePrefab,
                                       {enemy->node().position().x, sky.y, 0}, self->HitCallback());
      if (strike) {
        self->celestialCataclysmSpines_.emplace_back(strike);
        strike->MoveTarget(enemy->node().position(), t, Ease::InQuart);
      }
    }
    co_await WaitSeconds{kStrikeGap};
  }
  // Lets the last strike land. With t = 1 and three strikes, the last starts at 0.2 s and lands at
  // 1.2 s, and the skill ends at 1.3 s.
  co_await WaitSeconds{t};
  if (!self) co_return;
  self->celestialCataclysmSpines_.clear();
  self->RecycleObject();
}

void CelestialCataclysm::RecycleObject() {
  RecallAll(celestialCataclysmSpines_);
  AttackSkill::RecycleObject();
}

void CelestialCataclysm::SetUpRelicSkill(int32_t, float statsX) {
  // Halves round away from zero here: 2.5 adds 3 and gives 4 strikes.
  countCelestialCataclysmSpine = kBaseStrikes + static_cast<int32_t>(std::round(statsX));
}

// --- StoneFall

void StoneFall::Cast(float t) { StartRoutine(IE_Stones(this, t)); }

Routine StoneFall::IE_Stones(Ref<StoneFall> self, float t) {
  const float gap = t / static_cast<float>(std::max(1, self->stoneAttackCount));
  for (int n = 0; self && n < self->stoneAttackCount; ++n) {
    if (BaseEnemy* enemy = self->GetRandomEnemy()) {
      // The stone comes down up to 2 units to either side of where the enemy stood when it was
      // sent, and doesn't follow the enemy.
      const float a = Random::Shared().Range(-kStoneSpread, kStoneSpread);
      const glm::vec3 at = enemy->node().position() + glm::vec3(a, 0, 0);
      const float top = SkyPoint(self->Hero()).y;
      if (StrikePiece* stone =
              SpawnPiece(self->stoneFallProjectilePrefab, {at.x, top, 0}, self->HitCallback()))
        stone->MoveTarget(at, kStoneFallSeconds, Ease::InQuad);
    }
    co_await WaitSeconds{gap};
  }
  if (self) self->RecycleObject();
}

// --- ArcaneHoop

void ArcaneHoop::Cast(float) {
  // The play time is ignored: the hoop hangs on the hero and stays until its last bolt is sent, at
  // least 6 x 0.2 = 1.2 s with the default count.
  if (CharacterControl* own = Hero(); own && own->transDuration) {
    node().SetParent(own->transDuration.get(), false);
    node().SetLocalPosition(kHoopPlace);
  }
  StartRoutine(IE_Bolts(this));
}

Routine ArcaneHoop::IE_Bolts(Ref<ArcaneHoop> self) {
  for (int fired = 0; self && fired < self->maxBullet;) {
    co_await WaitSeconds{kHoopGap};
    if (!self) co_return;
    BaseEnemy* enemy = self->GetRandomEnemy();
    if (!enemy) {
      co_await NextFrame{};
      continue;
    }
    const glm::vec3 from = self->posSpamBullet ? self->posSpamBullet->position() : self->node().position();
    if (StrikePiece* bolt = SpawnPiece(self->projectile, from, self->HitCallback())) {
      PlaySound("Normal skill/skill_15_Arcane Hoop_hit");
      bolt->MoveTarget(enemy->node().position(), kBoltSeconds, Ease::InQuad);
    }
    // Counted even if the spawn failed, so a missing prefab can't keep the loop running forever.
    ++fired;
  }
  if (self) self->RecycleObject();
}

// --- BoomBox

void BoomBox::Cast(float t) {
  BaseEnemy* enemy = EnemyInFront();
  if (!enemy) enemy = GetRandomEnemy();
  if (!enemy) {
    RecycleObject();
    return;
  }
  // The box starts from the hero and flies to where the enemy stands now; later movement of the
  // enemy doesn't bend its path.
  if (const CharacterControl* own = Hero()) node().SetPosition(own->node().position());
  const Ref<BoomBox> self(this);
  tween::Move(node(), enemy->node().position(), t).OnComplete([self] {
    if (!self) return;
    SpawnImpact(self->skillDone, self->node().position() + kImpactLift, self->HitCallback());
    PlaySound("Normal skill/skill_11_Boom Box_hit");
    self->RecycleObject();
  });
}

// --- HurricaneHavoc

void HurricaneHavoc::Cast(float t) {
  BaseEnemy* enemy = GetRandomEnemy();
  if (const CharacterControl* own = Hero()) node().SetPosition(own->node().position());
  // Travel gets what the burst time leaves: t = 3 gives 1 s. With t = 2 or less the whirl jumps
  // straight to the enemy, and without an enemy it bursts where it stands.
  const float travel = t - kBurstSeconds;
  if (!enemy || travel <= 0) {
    if (enemy) node().SetPosition(enemy->node().position());
    StartRoutine(IE_Bursts(this));
    return;
  }
  const Ref<HurricaneHavoc> self(this);
  tween::Move(node(), enemy->node().position(), travel).SetEase(Ease::InQuad).OnComplete([self] {
    if (self) self->StartRoutine(IE_Bursts(self));
  });
}

Routine HurricaneHavoc::IE_Bursts(Ref<HurricaneHavoc> self) {
  for (int n = 0; self && n < self->maxBullet; ++n) {
    SpawnImpact(self->celestialCataclysmImpact, glm::vec3(0), self->HitCallback(), &self->node());
    co_await WaitSeconds{kBurstGap};
  }
  if (self) self->RecycleObject();
}

void HurricaneHavoc::RecycleObject() {
  // Stops a travel still under way, which would otherwise go on moving a node that has been given
  // back.
  tween::KillAll(node());
  // Bursts still showing ride on the whirl: hand them back before it goes.
  std::vector<Node*> children;
  // Gathered first because recycling may change the child list being walked.
  for (std::size_t i = 0; i < node().childCount(); ++i)
    if (ObjectPool::IsSpawned(node().child(i))) children.push_back(&node().child(i));
  for (Node* burst : children) ObjectPool::Recycle(*burst);
  AttackSkill::RecycleObject();
}

// --- CosmicExplosion

void CosmicExplosion::Cast(float t) {
  BaseEnemy* enemy = GetRandomEnemy();
  if (!enemy) {
    RecycleObject();
    return;
  }
  node().SetPosition(enemy->node().position());
  const Ref<CosmicExplosion> self(this);
  // The spot is fixed at cast time. The cooldown cut comes with the explosion, so a cast that
  // found no enemy cuts nothing.
  tween::Delay(*this, t, [self] {
    if (!self) return;
    SpawnImpact(self->skillDone, self->node().position() + kImpactLift, self->HitCallback());
    PlaySound("Normal skill/skill_18_CosmicExplosion_hit");
    if (SkillManager* skills = SkillManager::Find())
      skills->ReduceCooldownOfLongestRemainSkills(kCutFraction, kOwnId);
    self->RecycleObject();
  });
}

// --- PhoenixFury

void PhoenixFury::Cast(float t) {
  Ref<BaseEnemy> enemy = HeroTarget();
  if (!enemy) enemy = GetRandomEnemy();
  const CharacterControl* own = Hero();
  if (!enemy || !own) {
    RecycleObject();
    return;
  }
  const Node& body = own->transDuration ? *own->transDuration : own->node();
  node().SetPosition(body.position() + kPhoenixStart);
  const glm::vec3 target = enemy->PosSpamHitVfx();
  const glm::vec3 d = target - node().position();
  // The pitch ignores left and right, and the half turn below does the mirroring. Targets at (3,
  // -3) and (-3, -3) both give -45 degrees, with a yaw of 0 and 180.
  const float angle = std::atan2(d.y, std::abs(d.x)) * kDegrees;
  node().SetLocalEuler({0, d.x < 0 ? 180.0f : 0.0f, angle});
  const Ref<PhoenixFury> self(this);
  // Delay and flight together take t: 0.1 s of waiting, then t - 0.1 s of diving. A shorter t
  // leaves a flight of zero, never a negative one.
  tween::Move(node(), target, std::max(0.0f, t - kDelaySeconds))
      .SetDelay(kDelaySeconds)
      .SetEase(Ease::InQuad)
      .OnComplete([self, enemy] {
        if (!self) return;
        PlaySound("Normal skill/skill_6_PhoenixFury_hit");
        if (self->skillDone) ObjectPool::Spawn(*self->skillDone, self->node().position());
        // The dive hits its one enemy directly, if that enemy still exists; the effect spawned
        // above gets no hit callback.
        if (enemy) self->HitEnemy(*enemy);
        tween::Delay(*self, kPhoenixLinger, [self] {
          if (self) self->RecycleObject();
        });
      });
}

}  // namespace lf
