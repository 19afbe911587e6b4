/*
 * Carries a pooled skill object from creation to recycling and delivers its hits. A new skill
 * finds the hero, its table row and its relic values; before each cast SkillChecker applies the
 * relic again and then calls Cast, and RecycleObject ends the effect. A contact in DamageDetector
 * goes to its callback, which can lead to AttackSkill::HitEnemy, where enemies off screen are
 * dropped and the critical is rolled. PulseArea switches a detector on and off, and the off step
 * lets the same enemy be hit again.
 */
#include "battle/skills/skill.h"

#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/relics/relic_skill_manager.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {

// --- Skill

void Skill::OnCreate() {
  if (const GameManager* game = GameManager::Find()) hero = dynamic_cast<CharacterControl*>(game->GetChar());
  // An idSkill outside the table, such as its default of the largest int32, leaves skillData null,
  // and GetDamage then returns a default LargeNumber.
  if (const SkillDataManager* skills = SkillDataManager::Find();
      skills && skills->skillDataSo && idSkill >= 0 &&
      idSkill < static_cast<int32_t>(skills->skillDataSo->rows.size()))
    skillData = &skills->skillDataSo->rows[static_cast<std::size_t>(idSkill)];
  ApplyRelicBoost();
}

void Skill::OnRemoved() {
  tween::KillAll(node());
  tween::KillAll(*this);
}

// The skill's own values go in first, so a boost from an earlier cast is undone once the relic is
// no longer active. StatsY is cut to a whole number.
void Skill::ApplyRelicBoost() {
  const int32_t relic = BoostingRelic();
  if (relic < 0) return;
  SetUpNotRelicSkill();
  if (const RelicSkill* active = RelicSkillManager::Active(relic))
    SetUpRelicSkill(static_cast<int32_t>(active->StatsY()), active->Stats());
}

void Skill::RecycleObject() {
  StopAllRoutines();
  tween::KillAll(node());
  tween::KillAll(*this);
  if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
}

// The delay belongs to this object, so an earlier RecycleObject kills it and it can't end a later
// cast of the same pooled object.
void Skill::RecycleAfter(float seconds) {
  tween::Delay(*this, seconds, [this] { RecycleObject(); });
}

std::vector<BaseEnemy*> Skill::EnemiesInScreen() const {
  const EnemyManager* manager = EnemyManager::Find();
  return manager ? manager->GetEnemiesInScreen() : std::vector<BaseEnemy*>{};
}

float Skill::HeroFacing() const {
  const CharacterControl* own = Hero();
  return own && own->transDuration && own->transDuration->localScale().x < 0 ? -1.0f : 1.0f;
}

void Skill::PlaySound(std::string_view name) {
  if (AudioManager* audio = AudioManager::Find()) audio->Play(SoundType::SFX, name, true);
}

void Skill::Shake(float length, float power) {
  if (CameraController* camera = CameraController::Find()) camera->StartShake(length, power);
}

// --- AttackSkill

LargeNumber AttackSkill::GetDamage(EnemyType enemyType) {
  const SkillDataManager* skills = SkillDataManager::Find();
  HeroData* heroes = HeroData::Find();
  if (!skillData || !skills || !heroes) return {};
  const int32_t level = const_cast<SkillDataManager*>(skills)->GetProgressData(skillData->id).level;
  return skillData->GetCurrentStat(level) * heroes->GetDamageSkill(static_cast<int32_t>(enemyType));
}

bool AttackSkill::IsEnemyInScreen(const BaseEnemy& enemy) const {
  const EnemyManager* manager = EnemyManager::Find();
  return manager && manager->IsEnemyInScreen(enemy);
}

void AttackSkill::HitEnemy(BaseEnemy& enemy) {
  const std::vector<BaseEnemy*> onScreen = EnemiesInScreen();
  // Only pointers are compared here, before the enemy is used, so a hit on one that has left the
  // screen does nothing.
  if (std::ranges::find(onScreen, &enemy) == onScreen.end()) return;
  HeroData* heroes = HeroData::Find();
  const float chance = heroes ? heroes->GetStat(AttributeType::CRITICAL_CHANCE).ToFloat() : 0.0f;
  // A roll equal to the chance is critical too: at 0.25, rolls up to and including 0.25 count.
  const bool critical = chance >= Random::Shared().Value();
  enemy.TakenDamage(GetDamage(enemy.GetEnemyType()), critical);
  SpawnImpactEffect(enemy);
}

BaseEnemy* AttackSkill::GetRandomEnemy() const {
  const std::vector<BaseEnemy*> onScreen = EnemiesInScreen();
  if (onScreen.empty()) return nullptr;
  return onScreen[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(onScreen.size())))];
}

BaseEnemy* AttackSkill::EnemyInFront() const {
  const EnemyManager* manager = EnemyManager::Find();
  return manager ? manager->FindTargetFrontOfHero() : nullptr;
}

BaseEnemy* AttackSkill::HeroTarget() const {
  const CharacterControl* own = Hero();
  return own ? dynamic_cast<BaseEnemy*>(own->CharacterTarget()) : nullptr;
}

void AttackSkill::SpawnImpactEffect(const BaseEnemy& enemy) {
  if (impactEffect) ObjectPool::Spawn(*impactEffect, enemy.PosSpamHitVfx());
}

// --- DamageDetector

void DamageDetector::Init(bool hitOneTarget) {
  isHitOneTarget = hitOneTarget;
  done = false;
}

void DamageDetector::EnableCollider() {
  if (col) col->SetEnabled(true);
}

// Forgetting the contacts lets the next pulse hit the same enemies. done stays set, so a
// one-target area that has hit needs Init before it hits again.
void DamageDetector::DisableCollider() {
  if (col) col->SetEnabled(false);
  onEnterDirtyTransforms_.clear();
}

bool DamageDetector::IsColliderOn() const { return col && col->enabled(); }

// Taking the absolute value first makes repeated calls agree: an x of -1.5 becomes 1.5 for
// direction 1 and -1.5 for direction -1, whichever side it was on.
void DamageDetector::OffSetX(float direction) {
  if (!col) return;
  const glm::vec2 offset = col->offset();
  col->SetOffset({std::abs(offset.x) * direction, offset.y});
}

void DamageDetector::OnTriggerEntered(Collider& other) {
  if (done) return;
  if (!onEnterDirtyTransforms_.insert(&other).second) return;
  const GameManager* game = GameManager::Find();
  if (game && game->gameState != GameState::Play) return;
  BaseEnemy* enemy = other.node().GetInParent<BaseEnemy>();
  if (!enemy) return;
  if (OnEnterActionEvent) OnEnterActionEvent(*enemy);
  if (isHitOneTarget) done = true;
}

DamageDetector& AddDamageArea(Node& parent, glm::vec2 size, glm::vec2 offset) {
  Node& area = parent.AddChild("area");
  auto& collider = area.Add<BoxCollider>(size, Collider::Options{.offset = offset, .trigger = true});
  collider.SetEnabled(false);
  auto& detector = area.Add<DamageDetector>();
  detector.col = &collider;
  return detector;
}

// With 2 pulses, 0.3 s on, 0.5 s off and startOff, the area is off 0.5, on 0.3, off 0.5, on 0.3,
// off 0.5. The detector is tested again after each wait, because its node can go while the routine
// sleeps.
Routine PulseArea(Ref<DamageDetector> detector, int pulses, float onSeconds, float offSeconds,
                  bool startOff) {
  if (startOff && detector) {
    detector->DisableCollider();
    co_await WaitSeconds{offSeconds};
  }
  for (int n = 0; detector && (pulses < 0 || n < pulses); ++n) {
    detector->EnableCollider();
    if (onSeconds > 0) {
      co_await WaitSeconds{onSeconds};
    } else {
      // With no on-time the area still stays on until the next frame instead of being switched off
      // in the same step.
      co_await NextFrame{};
    }
    if (!detector) co_return;
    detector->DisableCollider();
    co_await WaitSeconds{offSeconds};
  }
}

// --- SelfRecycle

void SelfRecycle::OnEnable() {
  tween::Delay(*this, lifetime, [this] {
    if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
  });
}

// --- SkillCooldownData

SkillCooldownData::SkillCooldownData(float cooldownSeconds)
    : cooldownTime(cooldownSeconds), lastUsedTime(Time::Get().time) {}
bool SkillCooldownData::IsReady() const { return Time::Get().time >= lastUsedTime + cooldownTime; }
void SkillCooldownData::Use() { lastUsedTime = Time::Get().time; }
// Puts the last use one full cooldown back: at time 20 with a cooldown of 5 it becomes 15, so
// IsReady holds at once. The constructor stamps the current time instead, so a new cooldown starts
// unready.
void SkillCooldownData::ResetCooldown() { lastUsedTime = Time::Get().time - cooldownTime; }

}  // namespace lf
