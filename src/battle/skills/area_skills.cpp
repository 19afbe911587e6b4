/*
 * Runs skills that strike areas or groups of enemies, plus one attack speed buff. Cast places the
 * skill and starts routines or chained delays; in the area skills these switch a damage detector
 * on and off, and its enter callback hits the enemies it reports. GetDamage overrides scale or
 * split the damage. Skill objects are reused, so Cast resets state left by the previous use.
 * Routines hold a Ref to their skill because it can vanish during a wait.
 */
#include "battle/skills/area_skills.h"

#include <algorithm>
#include <cmath>

#include "battle/camera/camera_controller.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/player_stats.h"
#include "battle/fighters/stats.h"
#include "battle/relics/relic_skill_manager.h"
#include "core/object_pool.h"
#include "data/collections/skill_data_manager.h"
#include "engine/anim/world_figure.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {

namespace {

constexpr float kBlazeBehind = 3.0f;
constexpr float kBlazeAbove = 6.0f;
constexpr float kBlazeSmooth = 0.3f;
constexpr float kBlazeFadeSeconds = 0.5f;
constexpr float kBlazeCloseSeconds = 1.0f;
constexpr float kSoundHoldSeconds = 0.5f;
constexpr float kWaveLeadSeconds = 0.5f;
constexpr float kHoverHeight = 7.5f;  // the outer entity over the ground, world units
constexpr float kWaveImpactGap = 0.05f;
constexpr int kWaveImpacts = 10;
constexpr float kWaveSoundGap = 0.15f;
constexpr float kRainSoundGap = 0.2f;
constexpr float kRainShakeLength = 0.01f;
constexpr float kRainShakePower = 0.02f;
constexpr float kBoltSpread = 0.8f;
constexpr float kBoltShake = 0.045f;
constexpr float kSwordImpactSeconds = 0.2f;
constexpr float kSwordAreaSeconds = 0.3f;
constexpr float kSwordEndSeconds = 0.5f;
constexpr float kBuffScale = 0.25f;
constexpr float kPercent = 100.0f;
const glm::vec3 kUnderHero{0, -1, 0};

// Puts a skill under the hero's body at a local point, as the zone and summon skills sit.
void SitUnderHero(Skill& skill, const glm::vec3& local) {
  CharacterControl* own = skill.Hero();
  if (!own) return;
  // The position is set after the parent because it is local to it. Without transDuration the
  // skill hangs on the hero's own node.
  skill.node().SetParent(own->transDuration ? own->transDuration.get() : &own->node(), false);
  skill.node().SetLocalPosition(local);
}

}  // namespace

// --- InfernoBlaze

void InfernoBlaze::Cast(float t) { StartRoutine(IE_Fire(this, t)); }

// Eases the fire toward a point 3 units behind the hero and 6 above: facing 1 gives an offset of
// (-3, 6), facing -1 gives (3, 6). It stops at isEnd_, since writing the scale here each frame
// would undo the closing shrink.
void InfernoBlaze::Update() {
  const CharacterControl* own = Hero();
  if (isEnd_ || !own) return;
  const float s = HeroFacing();
  const glm::vec3 target = own->node().position() + glm::vec3(s * -kBlazeBehind, kBlazeAbove, 0);
  node().SetLocalScale({s, 1, 1});
  node().SetPosition(SmoothDamp(node().position(), target, velocity_, kBlazeSmooth, Time::Get().deltaTime));
}

// The lead is part of t, while the closing comes on top: with t = 5 the pulses run for 4.2 s after
// the 0.8 s lead, then the fire shrinks for 1.5 s, about 6.5 s in all.
Routine InfernoBlaze::IE_Fire(Ref<InfernoBlaze> self, float t) {
  self->isEnd_ = false;
  // A reused fire would otherwise start with the speed of its last cast; the direct placement
  // below likewise avoids a glide from the old spot.
  self->velocity_ = {};
  if (const CharacterControl* own = self->Hero())
    self->node().SetPosition(own->node().position() +
                             glm::vec3(self->HeroFacing() * -kBlazeBehind, kBlazeAbove, 0));
  co_await WaitSeconds{kLeadSeconds};
  if (self->fireTile) self->fireTile->SetActive(true);
  if (self->damageDetector) {
    self->damageDetector->OnEnterActionEvent = [self](BaseEnemy& enemy) {
      PlaySound("Normal skill/skill_13_InfernoBlaze_hit");
      if (self) self->HitEnemy(enemy);
    };
    const RoutineHandle pulses = self->StartRoutine(PulseArea(self->damageDetector, -1, 0, kPulseGap, false));
    co_await WaitSeconds{t - kLeadSeconds};
    if (!self) co_return;
    Scheduler::Get().Stop(pulses);
    self->damageDetector->DisableCollider();
  }
  if (self->fireTile) self->fireTile->SetActive(false);
  self->isEnd_ = true;
  tween::Scale(self->node(), 0.0f, kBlazeFadeSeconds + kBlazeCloseSeconds);
  co_await WaitSeconds{kBlazeFadeSeconds + kBlazeCloseSeconds};
  if (self) self->RecycleObject();
}

// addDamage is 1 without the relic; a statsY of 30 makes it 1.3, so 100 damage becomes 130.
LargeNumber InfernoBlaze::GetDamage(EnemyType enemyType) {
  return AttackSkill::GetDamage(enemyType) * addDamage;
}

// --- DomainExpansion

void DomainExpansion::OnCreate() {
  AttackSkill::OnCreate();
  if (!damageDetector) return;
  damageDetector->OnEnterActionEvent = [this](BaseEnemy& enemy) {
    // Only the sound is throttled, not the hit: enemies entering at 10.0, 10.2 and 10.5 s are all
    // hit, but the sound plays at 10.0 and 10.5.
    if (Time::Get().time >= soundHeldUntil_) {
      soundHeldUntil_ = Time::Get().time + kSoundHoldSeconds;
      PlaySound("Normal skill/skill_5_ThunderStrike_launch");
    }
    HitEnemy(enemy);
  };
}

void DomainExpansion::Cast(float t) {
  soundHeldUntil_ = 0;
  SitUnderHero(*this, kUnderHero);
  StartRoutine(PulseArea(damageDetector, -1, 0, kPulseGap, false));
  tween::Delay(*this, t, [this] {
    if (CharacterControl* own = Hero()) own->GetPlayerStats().Heal(kHealPercent);
    RecycleObject();
  });
}

// --- DemonConjure

void DemonConjure::OnBegin() {
  if (!animHelper) return;
  animHelper->onEvent.Connect(this, [this](const AnimationEvent& event) {
    // Each beat of the looping clip opens the area for 0.2 s; events that reach an inactive demon
    // are ignored.
    if (event.name != "shoot_1" || !node().activeInHierarchy()) return;
    if (vfxEffect && posSpamVfxEffect) ObjectPool::Spawn(*vfxEffect, posSpamVfxEffect->position());
    if (damageDetector) damageDetector->EnableCollider();
    PlaySound("Normal skill/skill_19_Demon Conjure_hit");
    tween::Delay(*this, kStrikeSeconds, [this] { DisableCollider(); });
  });
}

void DemonConjure::Cast(float t) {
  if (animHelper) animHelper->State().SetClip(0, "attack", true);
  if (damageDetector) {
    damageDetector->DisableCollider();
    damageDetector->OnEnterActionEvent = HitCallback();
  }
  SitUnderHero(*this, kUnderHero);
  // Drops a mirrored x: (-1, 1, 1) becomes (1, 1, 1), so that only the parent's transform can flip
  // the demon.
  const glm::vec3 scale = node().localScale();
  node().SetLocalScale({std::abs(scale.x), scale.y, scale.z});
  tween::Delay(*this, t, [this] {
    if (animHelper) animHelper->State().ClearAll();
    DisableCollider();
    RecycleObject();
  });
}

void DemonConjure::DisableCollider() {
  if (damageDetector) damageDetector->DisableCollider();
}

// --- OuterEntity

void OuterEntity::OnBegin() {
  if (damageDetector) damageDetector->OnEnterActionEvent = HitCallback();
  if (!anim) return;
  anim->onEvent.Connect(this, [this](const AnimationEvent& event) {
    // The looping action clip starts one wave per event; after the last wave isEnd_ blocks more
    // while the entity waits to be recycled.
    if (event.name == "shoot" && node().activeInHierarchy() && !isEnd_) StartRoutine(IE_Wave(this));
  });
}

void OuterEntity::Cast(float) {
  isEnd_ = false;
  countWave_ = 0;
  if (damageDetector) damageDetector->DisableCollider();
  // High over the middle of the view, at a fixed height over the ground the hero stands on.
  const glm::vec2 top = CameraController::TopRight();
  const glm::vec2 bottom = CameraController::BottomLeft();
  // Without a hero the lower edge of the view serves as the ground. A ground at -2 puts the entity
  // at 5.5.
  const float ground = Hero() ? Hero()->node().position().y : bottom.y;
  node().SetPosition({(top.x + bottom.x) / 2, ground + kHoverHeight, 0});
  if (anim) anim->State().SetClip(0, "idle", true);
  StartRoutine(IE_Arrive(this));
}

Routine OuterEntity::IE_Arrive(Ref<OuterEntity> self) {
  co_await WaitSeconds{kArriveSeconds};
  if (self && self->anim) self->anim->State().SetClip(0, "action", true);
}

// One wave: 0.5 s of lead, then ten impacts at 0.05 s steps with the area on. Each finished wave
// raises countWave_; the sixth returns the figure to idle and recycles the skill 3 s later.
Routine OuterEntity::IE_Wave(Ref<OuterEntity> self) {
  if (self->startFire && self->shootPos) ObjectPool::Spawn(*self->startFire, self->shootPos.get());
  PlaySound("Normal skill/skill_16_OuterEntity_launch");
  co_await WaitSeconds{kWaveLeadSeconds};
  if (!self) co_return;
  self->StartRoutine(IE_HitSounds(self));
  if (self->damageDetector) self->damageDetector->EnableCollider();
  const auto points = static_cast<int>(self->posSpamImpact.size());
  for (int n = 0; n < kWaveImpacts; ++n) {
    co_await WaitSeconds{kWaveImpactGap};
    if (!self) co_return;
    if (self->impact && points > 0) {
      const int pick = points == 1 ? 0 : Random::Shared().Range(0, points - 1);
      ObjectPool::Spawn(*self->impact, self->posSpamImpact[static_cast<std::size_t>(pick)].get());
    }
  }
  if (self->damageDetector) self->damageDetector->DisableCollider();
  if (++self->countWave_ < kWaves) co_return;
  if (self->anim) self->anim->State().SetClip(0, "idle", true);
  self->isEnd_ = true;
  co_await WaitSeconds{kArriveSeconds};
  if (self) self->RecycleObject();
}

Routine OuterEntity::IE_HitSounds(Ref<OuterEntity> self) {
  const int bound = Random::Shared().Range(4, 6);
  for (int n = 0; self && n < bound; ++n) {
    PlaySound("Normal skill/skill_16_OuterEntity_hit");
    co_await WaitSeconds{kWaveSoundGap};
  }
}

// Splits the damage over the six waves: an enemy caught by all of them takes the whole, for
// example 6 times 100 out of 600.
LargeNumber OuterEntity::GetDamage(EnemyType enemyType) {
  return AttackSkill::GetDamage(enemyType) / static_cast<float>(kWaves);
}

// --- RainBow

void RainBow::OnCreate() {
  AttackSkill::OnCreate();
  if (damageDetector) damageDetector->OnEnterActionEvent = HitCallback();
}

void RainBow::Cast(float) {
  const glm::vec2 bottom = CameraController::BottomLeft();
  const glm::vec2 top = CameraController::TopRight();
  const float middle =
      EnemyManager::Find() && Hero() ? Hero()->node().position().y + 1.0f : (top.y + bottom.y) / 2;
  node().SetPosition({bottom.x - 1.0f, middle, 0});
  if (damageDetector) {
    damageDetector->Init(false);
    damageDetector->EnableCollider();
  }
  if (arrowParticleSystem) arrowParticleSystem->Play();
  StartRoutine(IE_Move(this));
  StartRoutine(IE_Sound(this));
}

Routine RainBow::IE_Move(Ref<RainBow> self) {
  // The right edge is read anew each frame, which allows for a moving camera. At 14 units/s a
  // still view 18 wide takes 19 / 14, about 1.36 s, counting the unit of run-up on the left.
  while (self && self->node().position().x < CameraController::TopRight().x) {
    self->node().SetPosition(self->node().position() +
                             glm::vec3(self->moveSpeed * Time::Get().deltaTime, 0, 0));
    Shake(kRainShakeLength, kRainShakePower);
    co_await NextFrame{};
  }
  if (!self) co_return;
  // The area goes off before the last particles die, so the fading trail no longer hits.
  if (self->damageDetector) self->damageDetector->DisableCollider();
  if (self->arrowParticleSystem) {
    self->arrowParticleSystem->Stop();
    co_await WaitUntil{[self] { return !self || !self->arrowParticleSystem->IsAlive(); }};
  }
  if (self) self->RecycleObject();
}

Routine RainBow::IE_Sound(Ref<RainBow> self) {
  while (self && self->node().position().x < CameraController::TopRight().x) {
    co_await WaitSeconds{kRainSoundGap};
    PlaySound("Normal skill/skill_8_RainBow_hit");
  }
}

// --- ThunderStrikes

void ThunderStrikesProjectile::Init(EnemyHit onHitEnemy) {
  if (!damageDetector) return;
  damageDetector->Init(false);
  // The callback is in place before the collider goes on, so that first contacts already reach it.
  damageDetector->OnEnterActionEvent = std::move(onHitEnemy);
  damageDetector->EnableCollider();
  Skill::Shake(activeDuration, kBoltShake);
  tween::Delay(*this, activeDuration, [this] {
    if (damageDetector) damageDetector->DisableCollider();
  });
}

void ThunderStrikes::Cast(float) { StartRoutine(IE_Strikes(this)); }

Routine ThunderStrikes::IE_Strikes(Ref<ThunderStrikes> self) {
  self->listSpawned_.clear();
  // A strike that finds no enemy still counts and waits: 4 strikes at 0.5 s take 2 s either way.
  for (int sent = 0; self && sent < self->strikeTimes; ++sent) {
    if (BaseEnemy* enemy = self->GetRandomEnemy()) {
      const glm::vec3 at =
          enemy->node().position() + glm::vec3(Random::Shared().Range(-kBoltSpread, kBoltSpread), 0, 0);
      Node& bolt = ObjectPool::Spawn(*self->thunderProjectile, glm::vec3(at.x, at.y, 0));
      if (auto* piece = bolt.Get<ThunderStrikesProjectile>()) piece->Init(self->HitCallback());
      self->listSpawned_.emplace_back(bolt);
    }
    co_await WaitSeconds{self->intervalPerStrike};
  }
  // The base version leaves the last bolts to play out; the override below would take them back at
  // once.
  if (self) self->AttackSkill::RecycleObject();
}

void ThunderStrikes::RecycleObject() {
  for (const Ref<Node>& bolt : listSpawned_)
    if (bolt && ObjectPool::IsSpawned(*bolt)) ObjectPool::Recycle(*bolt);
  listSpawned_.clear();
  AttackSkill::RecycleObject();
}

// --- HeavenlySword

void HeavenlySword::Cast(float) {
  BaseEnemy* target = HeroTarget();
  if (!target) target = GetRandomEnemy();
  if (!target) {
    AttackSkill::RecycleObject();
    return;
  }
  node().SetPosition(target->node().position());
  if (bullet) bullet->SetActive(true);
  PlaySound("Normal skill/skill_14_HeavenlySword_hit");
  // Counted from the cast, the impact shows at 0.2 s, the area opens at 0.5 s and the skill is
  // recycled at 1.0 s.
  tween::Delay(*this, kSwordImpactSeconds, [this] {
    if (impact) impact->SetActive(true);
    tween::Delay(*this, kSwordAreaSeconds, [this] {
      if (damageDetector) {
        damageDetector->OnEnterActionEvent = HitCallback();
        damageDetector->node().SetActive(true);
        damageDetector->EnableCollider();
      }
      tween::Delay(*this, kSwordEndSeconds, [this] { RecycleObject(); });
    });
  });
}

void HeavenlySword::RecycleObject() {
  // An active bullet marks a strike in progress. Switching it off makes a repeated call go
  // straight to the base version.
  if (!bullet || !bullet->activeSelf()) {
    AttackSkill::RecycleObject();
    return;
  }
  bullet->SetActive(false);
  if (impact) impact->SetActive(false);
  if (damageDetector) {
    damageDetector->DisableCollider();
    damageDetector->node().SetActive(false);
  }
  AttackSkill::RecycleObject();
}

// --- CryoCrush

void CryoCrush::Cast(float t) {
  std::vector<BaseEnemy*> enemies = EnemiesInScreen();
  // The size test matters: resize alone would pad a list of two with a null pointer.
  if (enemies.size() > kMaxTargets) enemies.resize(kMaxTargets);
  EnemyManager* manager = EnemyManager::Find();
  for (BaseEnemy* enemy : enemies) {
    if (cryoCrushProjectile) ObjectPool::Spawn(*cryoCrushProjectile, enemy->PosSpamHitVfx());
    HitEnemy(*enemy);
    // The hit may have killed the enemy, which then is not frozen. The freeze runs on the manager,
    // so it does not depend on this skill staying active.
    if (manager && !enemy->GetStats().IsDead())
      manager->StartRoutine(
          BaseEnemy::IE_Ice(enemy, kFreezeSeconds, [] { PlaySound("Normal skill/skill_7_CryoCrush_end"); }));
  }
  RecycleAfter(t);
}

// --- ConcentrationBreathing

void ConcentrationBreathing::Cast(float t) {
  relic_events::TriggerOnRelicSkill(kRelic);
  buffing_ = true;
  if (CharacterControl* own = Hero()) {
    node().SetParent(&own->node(), false);
    node().SetLocalPosition(kUnderHero);
    node().SetLocalScale(glm::vec3(kBuffScale * 4));
    const SkillDataManager* skills = SkillDataManager::Find();
    const int32_t level =
        skills && skillData ? const_cast<SkillDataManager*>(skills)->GetProgressData(skillData->id).level : 1;
    // The table gives the speed in percent of the normal clip speed.
    if (skillData) own->SetAtkSpeed(skillData->GetCurrentStat(level).ToFloat() / kPercent);
  }
  // Ends 0.4 s early: t = 6 gives 5.6 s, and anything under 0.4 s gives 0.
  RecycleAfter(std::max(0.0f, t - kEndEarlySeconds));
}

// Undoes the buff when the skill is disabled. The flag lets this happen once per cast and keeps a
// disable without a cast from resetting the hero's speed.
void ConcentrationBreathing::OnDisable() {
  if (!buffing_) return;
  buffing_ = false;
  relic_events::TriggerOffRelicSkill(kRelic);
  if (CharacterControl* own = Hero()) own->SetAtkSpeedDefault();
}

}  // namespace lf
