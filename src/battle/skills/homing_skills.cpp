/*
 * Runs the skills whose projectiles fly to a chosen enemy. Two of them carry a rack of pieces that
 * trails the hero and launch from it when an enemy is in front; another fires timed volleys from
 * its spawn points, and the last spawns fairies that shoot on an animation event. Projectiles come
 * from the object pool and get the skill's hit callback before they set off. RecycleObject gives
 * back what a cast still holds and restores the state the next cast expects.
 */
#include "battle/skills/homing_skills.h"

#include <cmath>

#include "battle/fighters/character_control.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/stats.h"
#include "core/object_pool.h"
#include "engine/anim/world_figure.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {

namespace {

constexpr float kRefillSeconds = 1.0f;
constexpr float kIceGrowSeconds = 0.1f;
constexpr float kSacredShotGap = 0.1f;
constexpr float kSacredLead = 1.6f;
constexpr float kSacredPacing = 0.125f;
const glm::vec3 kSacredPlace{0, -1.6f, 0};
// Where fairies hover when the hero has no fairy points of its own.
const glm::vec3 kFairyPoints[] = {{-0.9f, 2.7f, 0}, {0.9f, 3.0f, 0}};

void ShowAll(const std::vector<Ref<Node>>& rack, bool shown) {
  for (const Ref<Node>& piece : rack)
    if (piece) piece->SetActive(shown);
}

// What a hovering rack follows: the hero's body, or the top of its head.
glm::vec3 FollowAnchor(const CharacterControl* hero, bool followBody, const glm::vec3& fallback) {
  // Without a hero the caller's fallback applies, which is the rack's own position, so its anchor
  // stays put.
  if (!hero) return fallback;
  if (!followBody && hero->topHead) return hero->topHead->position();
  return hero->node().position();
}

}  // namespace

// --- SoulbladeInvocation

glm::vec3 SoulbladeInvocation::Anchor() const {
  return FollowAnchor(Hero(), isFollowHero, node().position());
}

void SoulbladeInvocation::Cast(float t) {
  const float facing = HeroFacing();
  node().SetPosition(Anchor() +
                     (isFollowHero ? glm::vec3(facing * followOffset.x, followOffset.y, 0) : glm::vec3(0)));
  ShowAll(swords, true);
  currentSwordIndexComplete_ = static_cast<int>(swords.size()) - 1;
  currentSwordIndex_ = kBaseSwords;
  currentVelocity_ = {};
  // Two things can end the cast: the time t, or IE_Attack once the rack is used up.
  RecycleAfter(t);
  StartRoutine(IE_Attack(this));
}

// Moves and mirrors the rack every frame. The offset applies only while it follows the body, and
// its x turns with the hero: (-1, 2) at facing -1 becomes (1, 2).
void SoulbladeInvocation::Update() {
  const float facing = HeroFacing();
  node().SetLocalScale({facing, 1, 1});
  const glm::vec3 offset =
      isFollowHero ? glm::vec3(facing * followOffset.x, followOffset.y, 0) : glm::vec3(0);
  glm::vec3 next =
      SmoothDamp(node().position(), Anchor() + offset, currentVelocity_, followSmooth, Time::Get().deltaTime);
  next.z = 0;
  node().SetPosition(next);
}

Routine SoulbladeInvocation::IE_Attack(Ref<SoulbladeInvocation> self) {
  while (self) {
    if (self->currentSwordIndexComplete_ < 0) {
      self->isFollowHero = true;
      self->RecycleObject();
      co_return;
    }
    BaseEnemy* target = self->EnemyInFront();
    // While no enemy is in front, the loop looks again every fixed step and no sword is spent.
    if (!target) {
      co_await NextFixedStep{};
      continue;
    }
    const int index = self->currentSwordIndexComplete_;
    Node* rackSword = self->swords[static_cast<std::size_t>(index)].get();
    auto* sword = ObjectPool::Spawn<SoulbladeProjectile>(
        *self->swordPrefab, nullptr, rackSword ? rackSword->position() : self->node().position());
    if (sword) {
      sword->Init(self->HitCallback());
      sword->moveSpeed = self->swordMoveSpeed;
      sword->FlyToTarget(*target, nullptr);
    }
    // A routine of its own, so the 1 s refill does not slow the launches down.
    self->StartRoutine(IE_Refill(self, index));
    PlaySound("Normal skill/skill_1_SoulbladeInvocation_Launch");
    co_await WaitSeconds{self->attackInterval};
  }
}

// Empties the launched place, then either fills it again after 1 s or, with no refills left, moves
// the launch index down; below 0 IE_Attack ends the skill. With a statsY of 0, swordCount equals
// kBaseSwords, where currentSwordIndex_ starts, so each launch moves the index.
Routine SoulbladeInvocation::IE_Refill(Ref<SoulbladeInvocation> self, int rackIndex) {
  // The place that launched is the one refilled, whatever the launch index has become since.
  Node* place = self->swords[static_cast<std::size_t>(rackIndex)].get();
  if (place) place->SetActive(false);
  if (self->currentSwordIndex_ < self->swordCount - 1) {
    co_await WaitSeconds{kRefillSeconds};
    if (!self) co_return;
    ++self->currentSwordIndex_;
    if (place) place->SetActive(true);
  } else {
    --self->currentSwordIndexComplete_;
  }
}

void SoulbladeInvocation::RecycleObject() {
  ShowAll(swords, true);
  // Cast does not set this flag, so it has to be restored here for the next one.
  isFollowHero = true;
  AttackSkill::RecycleObject();
}

LargeNumber SoulbladeInvocation::GetDamage(EnemyType enemyType) {
  return AttackSkill::GetDamage(enemyType) * addDamage;
}

// statsX is the whole factor in percent, not a bonus: a statsY of 2 and a statsX of 150 give two
// more on swordCount and 1.5 times the damage, while a statsX of 100 leaves the damage unchanged.
void SoulbladeInvocation::SetUpRelicSkill(int32_t statsY, float statsX) {
  swordCount = kBaseSwords + statsY;
  addDamage = statsX / 100.0f;
}

void SoulbladeInvocation::SetUpNotRelicSkill() {
  swordCount = kBaseSwords;
  addDamage = 1.0f;
}

// --- IceSpike

glm::vec3 IceSpike::Anchor() const { return FollowAnchor(Hero(), isFollowHero, node().position()); }

void IceSpike::Cast(float t) {
  node().SetPosition(Anchor());
  currentVelocity_ = {};
  RecycleAfter(t);
  StartRoutine(IE_Attack(this));
}

void IceSpike::FixedStep() {
  if (!Hero()) return;
  node().SetLocalScale({HeroFacing(), 1, 1});
  glm::vec3 next =
      SmoothDamp(node().position(), Anchor(), currentVelocity_, followSmooth, Time::Get().fixedDeltaTime);
  next.z = 0;
  node().SetPosition(next);
}

// Launches the rack once from index 0 upwards, without refills. It stops when the rack is empty or
// the hero is gone but does not recycle the skill; the delay set in Cast does that.
Routine IceSpike::IE_Attack(Ref<IceSpike> self) {
  self->listSpawned_.clear();
  ShowAll(self->ices, true);
  self->currentIceIndex_ = 0;
  while (self && self->currentIceIndex_ < static_cast<int>(self->ices.size()) && self->Hero()) {
    BaseEnemy* target = self->EnemyInFront();
    if (!target) {
      co_await NextFixedStep{};
      continue;
    }
    Node* rackIce = self->ices[static_cast<std::size_t>(self->currentIceIndex_)].get();
    Node& ice = ObjectPool::Spawn(*self->iceSpikeProjectilePrefab,
                                  rackIce ? rackIce->position() : self->node().position());
    ice.SetLocalScale(glm::vec3(0));
    tween::Scale(ice, 1.0f, kIceGrowSeconds);
    if (auto* piece = ice.Get<SoulbladeProjectile>()) {
      piece->Init(self->HitCallback());
      piece->moveSpeed = self->iceMoveSpeed;
      self->listSpawned_.emplace_back(ice);
      const Ref<Node> spawned(ice);
      // On arrival the spike leaves the list, so RecycleObject takes back only those still in
      // flight. The skill may be gone by then, hence the check of self.
      piece->FlyToTarget(*target, [self, spawned] {
        PlaySound("Normal skill/skill_4_IceSpike_hit");
        if (self) std::erase(self->listSpawned_, spawned);
      });
    }
    if (rackIce) rackIce->SetActive(false);
    ++self->currentIceIndex_;
    co_await WaitSeconds{self->attackInterval};
  }
}

void IceSpike::RecycleObject() {
  AttackSkill::RecycleObject();
  for (const Ref<Node>& ice : listSpawned_) {
    if (!ice) continue;
    // A running growth tween would go on scaling the node after it is back in the pool.
    tween::KillAll(*ice);
    if (ObjectPool::IsSpawned(*ice)) ObjectPool::Recycle(*ice);
  }
  listSpawned_.clear();
  ShowAll(ices, true);
  isFollowHero = true;
}

// --- SacredSummoning

void SacredSummoning::Cast(float t) {
  countAttack_ = 0;
  if (CharacterControl* own = Hero(); own && own->transDuration) {
    node().SetParent(own->transDuration.get(), false);
    node().SetLocalPosition(kSacredPlace);
  }
  RecycleAfter(t);
  StartRoutine(IE_Volleys(this, t));
}

// Fires kCountMaxAttack volleys, one bolt per point at 0.1 s steps. The pause after each grows
// with t: 9.6 s gives (9.6 - 1.6) * 0.125 = 1 s, and 1.6 s or less gives none.
Routine SacredSummoning::IE_Volleys(Ref<SacredSummoning> self, float t) {
  while (self) {
    if (self->countAttack_ >= kCountMaxAttack) {
      self->RecycleObject();
      co_return;
    }
    if (self->vfxPlay) self->vfxPlay->Play();
    // One target serves the whole volley. If it dies midway the remaining points are skipped
    // without waiting; a volley with no enemy still counts.
    Ref<BaseEnemy> enemy = self->HeroTarget();
    if (!enemy) enemy = self->GetRandomEnemy();
    for (const Ref<Node>& point : self->posSpamBullet) {
      if (!self || !point || !enemy || enemy->GetStats().IsDead()) continue;
      Node& bolt = ObjectPool::Spawn(*self->sacredSummoningProjectile, point.get());
      self->spawnedProjectiles_[point.get()] = bolt;
      if (auto* piece = bolt.Get<SacredSummoningProjectile>()) {
        piece->Init(self->HitCallback());
        piece->FlyToTarget(*enemy);
      }
      co_await WaitSeconds{kSacredShotGap};
    }
    if (!self) co_return;
    ++self->countAttack_;
    if (const float pause = (t - kSacredLead) * kSacredPacing; pause > 0) co_await WaitSeconds{pause};
  }
}

// Every bolt carries one volley's share, so the full damage is reached when one bolt of each
// volley hits.
LargeNumber SacredSummoning::GetDamage(EnemyType enemyType) {
  return AttackSkill::GetDamage(enemyType) / static_cast<float>(kCountMaxAttack);
}

void SacredSummoning::RecycleObject() {
  for (const auto& [point, bolt] : spawnedProjectiles_)
    if (bolt && bolt->activeInHierarchy() && ObjectPool::IsSpawned(*bolt)) ObjectPool::Recycle(*bolt);
  spawnedProjectiles_.clear();
  AttackSkill::RecycleObject();
}

// --- Fairy

void FairySpine::OnBegin() {
  if (animHelper)
    animHelper->onEvent.Connect(this, [this](const AnimationEvent& event) {
      if (event.name != "damage" || !bullet || !posSpamBullet) return;
      // The target is read at each shot, not at the cast, so a fairy follows the hero's change of
      // target.
      const GameManager* game = GameManager::Find();
      auto* hero = game ? dynamic_cast<CharacterControl*>(game->GetChar()) : nullptr;
      auto* target = hero ? dynamic_cast<BaseEnemy*>(hero->CharacterTarget()) : nullptr;
      if (!target) return;
      auto* bolt = ObjectPool::Spawn<FairyProjectile>(*bullet, nullptr, posSpamBullet->position());
      if (!bolt) return;
      bolt->Init(hitEnemy_);
      bolt->FlyToTarget(*target);
    });
}

void FairySpine::Cast(int indexPos, EnemyHit hit) {
  hitEnemy_ = std::move(hit);
  if (animHelper) animHelper->State().SetClip(0, "attack", true);
  const GameManager* game = GameManager::Find();
  auto* hero = game ? dynamic_cast<CharacterControl*>(game->GetChar()) : nullptr;
  if (!hero) return;
  const auto index = static_cast<std::size_t>(indexPos);
  // A hero without a point for this index gets one of two fixed spots in turn: index 2 uses the
  // first again, index 3 the second.
  if (index < hero->posSpamSp.size() && hero->posSpamSp[index]) {
    node().SetParent(hero->posSpamSp[index].get(), false);
    node().SetLocalPosition(glm::vec3(0));
  } else {
    node().SetParent(&hero->node(), false);
    node().SetLocalPosition(kFairyPoints[index % std::size(kFairyPoints)]);
  }
  node().SetLocalScale(glm::vec3(1));
}

void FairySpine::CastDone() {
  if (animHelper) animHelper->State().ClearAll();
  if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
}

void Fairy::Cast(float t) {
  for (int i = 0; i < countFairySpine; ++i) {
    auto* fairy = ObjectPool::Spawn<FairySpine>(*fairySpinePrefab, &node());
    if (!fairy) continue;
    fairy->Cast(i, HitCallback());
    listFairySpines_.emplace_back(fairy);
  }
  tween::Delay(*this, t - kEndEarlySeconds, [this] {
    EndFairies();
    if (ObjectPool::IsSpawned(node())) ObjectPool::Recycle(node());
  });
}

// The list is emptied here, so a second call, as from RecycleObject after the delay, finds nothing
// to do.
void Fairy::EndFairies() {
  for (const Ref<FairySpine>& fairy : listFairySpines_)
    if (fairy) fairy->CastDone();
  listFairySpines_.clear();
}

void Fairy::RecycleObject() {
  EndFairies();
  AttackSkill::RecycleObject();
}

}  // namespace lf
