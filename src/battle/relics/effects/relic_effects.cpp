/*
 * Turns relics switched on and off, and battle events such as a wave reset, into effects on the
 * pet, the hero, the skills and the enemies. A listener base passes a relic event on to the
 * listener of its type, which changes a value at once or starts a timed routine, usually kept in a
 * RelicSkillManager slot so that switching off can stop it. Owned percents and enemy factors are
 * worked out afresh from the active relics, so a repeated event does not add up. The last part
 * registers the relic templates and wires the listeners to the skills they cast.
 */
#include "battle/relics/effects/relic_effects.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/player_stats.h"
#include "battle/fighters/stats.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/homing_skills.h"
#include "battle/skills/skill_manager.h"
#include "core/object_pool.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"

namespace lf {

namespace {

constexpr float kPercent = 100.0f;
// The blade aura raises the attack speed from second 8 to second 18 after its start; the
// friendship skill comes 5 seconds after its start, with a play time of half a second.
constexpr float kAuraLeadSeconds = 8.0f, kAuraSeconds = 10.0f, kFriendshipLead = 5.0f, kFriendshipPlay = 0.5f;
// Compared with greater-than, so the bonus needs a fourth Day companion.
constexpr int kManyDayCompanions = 3;

// The relics that add to the owned attack or health percent of source RelicSkill.
enum RelicId : int32_t {
  // The numbers are the relics' ids, which also end their template names. RegisterRelicTemplates
  // repeats them as bare numbers, so a change here has to be made there too.
  kSlowEnemies = 0,
  kIceSpikeLoop = 2,
  kSoulbladeLoop = 3,
  kThunder = 4,
  kPetBuff = 5,
  kOnyx = 6,
  kPetAttack = 8,
  kSpikeCounter = 9,
  kDemonSpeed = 10,
  kOwl = 11,
  kBladeAura = 13,
  kNightSpeed = 14,
  kCooldownOnHit = 15,
  kFriendship = 17,
  kHealth18 = 18,
  kHealth20 = 20,
  kDayAttack = 21,
  kAttack23 = 23,
  kCritAttack = 24,
  kMythicLoop = 25,
  kHealthIntoAttack = 26,
  kAttack27 = 27,
};

CompanionsDataManager* Companions() { return CompanionsDataManager::Find(); }
int32_t CountTrait(CompanionTrait trait) {
  const CompanionsDataManager* companions = Companions();
  return companions ? companions->CountPetType(trait) : 0;
}

const Skill* SpawnAndCast(const Template* prefab, float t, const std::function<void(Skill&)>& before = {}) {
  if (!prefab) return nullptr;
  auto* skill = ObjectPool::Spawn<Skill>(*prefab);
  if (!skill) return nullptr;
  // The boost and the caller's changes go in before Cast, since a pooled skill may still hold the
  // settings of its last use.
  skill->ApplyRelicBoost();
  if (before) before(*skill);
  skill->Cast(t);
  return skill;
}

float PlayTime(const Template* prefab) {
  const SkillDataManager* skills = SkillDataManager::Find();
  if (!prefab || !skills || !skills->skillDataSo) return 1.0f;
  // The slash makes the whole last part of the path match: a row named Spike does not claim a path
  // ending in /IceSpike. A prefab without a row plays for 1 second.
  for (const SkillData& row : skills->skillDataSo->rows)
    if (prefab->path().ends_with("/" + row.skillPrefab)) return row.timePlay;
  return 1.0f;
}

bool AnyEnemyOnScreen() {
  const EnemyManager* enemies = EnemyManager::Find();
  return enemies && !enemies->GetEnemiesInScreen().empty();
}

}  // namespace

// --- the listener base

void RelicSkillControl::OnQBEvent(RelicSkillEvent record) {
  // The record says only which type is meant; the relic, and whether it went on or off, come from
  // the shared event. A relic that is not a RelicSkill is ignored.
  if (record.EventType != relicSkillType) return;
  const auto* relic = dynamic_cast<const RelicSkill*>(RelicSkillEvent::shared().RelicSkill.get());
  if (!relic) return;
  if (RelicSkillEvent::shared().isOn) {
    OnRelicSkill(*relic);
  } else {
    OffRelicSkill(*relic);
  }
}

// --- pet

Pet* PetRelicSkill::GetPet() const { return Pet::Find(); }

void PetRelicSkill::OnRelicSkill(const RelicSkill& relic) {
  Pet* pet = GetPet();
  RelicSkillManager* manager = Manager();
  // The same figure means different things by relic: seconds between ice spikes, a percent for the
  // pet buff and the owl, a number to be divided by the Day companions for the spike counter.
  const float x = relic.Stats();
  switch (relic.IdRelicSkill()) {
    case kSlowEnemies:
      InGameEvent::TriggerChangeMoveSpeedEnemy(true);
      break;
    case kIceSpikeLoop:
      if (manager && CountTrait(CompanionTrait::Demon) > 0 && !isIceSpikeRunning) {
        // Raised before the routine starts, because the routine ends as soon as it finds the flag
        // down. It also keeps a second event from starting another loop.
        isIceSpikeRunning = true;
        manager->StartInSlot(manager->routineInfoBottles, kIceSpikeLoop, *this,
                             IE_IceSpikeLoop(this, x, true));
      }
      break;
    case kPetBuff:
      if (pet && !petBuffed_) {
        // The speed must be saved only once: at speed 2 and 50 percent the pet goes to 3, and a
        // second event would save 3 as the speed to return to.
        petBuffed_ = true;
        petSpeedBeforeBuff_ = pet->AtkSpeed;
        pet->AtkSpeed = petSpeedBeforeBuff_ * (1 + x / kPercent);
      }
      break;
    case kSpikeCounter:
      if (const int32_t days = CountTrait(CompanionTrait::Day); pet && manager && days > 0) {
        // With 12 from the relic, 3 Day companions give 4 and 5 give 2, as the division drops the
        // rest. The condition above keeps days from being 0.
        pet->SetMaxAttackUseSkill(static_cast<int32_t>(x) / days);
        pet->onInitAttack.clear();
        pet->onInitAttack.push_back([self = Ref<PetRelicSkill>(this)] {
          RelicSkillManager* relics = RelicSkillManager::Find();
          // An attack that starts while a spike is still playing is passed over; the routine
          // empties the slot when it ends.
          if (!self || !relics || relics->routineInfoFigurines.routineRelicSkill) return;
          relics->StartInSlot(relics->routineInfoFigurines, kSpikeCounter, *self,
                              IE_IceSpikeLoop(self, 0, false));
        });
      }
      break;
    case kOwl:
      // Runs outside the slots, so switching the relic off does not stop it; it ends by itself
      // after one raised attack.
      if (pet && CountTrait(CompanionTrait::Owl) > 0) StartRoutine(IE_Owl(this, x));
      break;
    case kDayAttack:
      PlayerRelicSkill::ApplyOwnedPercents();
      break;
    case kPetAttack:
    case kDemonSpeed:
    case kNightSpeed:
    case kCooldownOnHit:
      if (CompanionsDataManager* companions = Companions())
        companions->OnRelicSkill(relic.IdRelicSkill(), x, true);
      break;
    default:
      break;
  }
}

void PetRelicSkill::OffRelicSkill(const RelicSkill& relic) {
  Pet* pet = GetPet();
  RelicSkillManager* manager = Manager();
  switch (relic.IdRelicSkill()) {
    case kSlowEnemies:
      InGameEvent::TriggerChangeMoveSpeedEnemy(false);
      break;
    case kIceSpikeLoop:
      if (manager)
        manager->CheckStopRoutineGr(manager->routineInfoBottles, [this] { isIceSpikeRunning = false; });
      isIceSpikeRunning = false;
      break;
    case kPetBuff:
      // Back to the speed it had, not a share of the raised one.
      if (pet && petBuffed_) pet->AtkSpeed = petSpeedBeforeBuff_;
      petBuffed_ = false;
      break;
    case kSpikeCounter:
      if (manager) manager->CheckStopRoutineGr(manager->routineInfoFigurines);
      if (pet) {
        pet->onInitAttack.clear();
        pet->SetMaxAttackUseSkill(0);
      }
      break;
    case kDayAttack:
      PlayerRelicSkill::ApplyOwnedPercents();
      break;
    case kPetAttack:
    case kDemonSpeed:
    case kNightSpeed:
    case kCooldownOnHit:
      if (CompanionsDataManager* companions = Companions())
        companions->OnRelicSkill(relic.IdRelicSkill(), relic.Stats(), false);
      break;
    default:
      break;
  }
}

// With repeat, the cycle is the wait plus the play time: 10 seconds and a 3-second spike make 13.
// Without it the body runs once and frees the slot for a later attack's spike.
Routine PetRelicSkill::IE_IceSpikeLoop(Ref<PetRelicSkill> self, float wait, bool repeat) {
  RelicSkillManager* manager = RelicSkillManager::Find();
  RelicSkillRoutineInfo& slot = repeat ? manager->routineInfoBottles : manager->routineInfoFigurines;
  do {
    if (wait > 0) co_await WaitSeconds{wait};
    if (!self || (repeat && !self->isIceSpikeRunning)) co_return;
    const float t = PlayTime(self->iceSpike);
    const Skill* spike = SpawnAndCast(self->iceSpike, t, [](Skill& skill) {
      if (auto* ice = dynamic_cast<IceSpike*>(&skill)) ice->FollowTopHeadHero();
    });
    if (spike) slot.skillSpam = Ref<Node>(&const_cast<Skill*>(spike)->node());
    co_await WaitSeconds{t};
    slot.skillSpam = {};
  } while (repeat && self && self->isIceSpikeRunning);
  slot.routineRelicSkill = {};
}

Routine PetRelicSkill::IE_Owl(Ref<PetRelicSkill> self, float percent) {
  // Each start takes a new number. If the relic fires again while an earlier run still waits, the
  // earlier one finds another number at the end and leaves the damage for the later run to
  // restore.
  const int run = ++self->owlRun_;
  Pet* pet = self->GetPet();
  CompanionsDataManager* companions = Companions();
  if (!pet || !companions) co_return;
  co_await WaitUntil{[] { return !Pet::Find() || !Pet::Find()->IsAttack(); }};
  // A value of 250 gives the pet 2.5 times the total attack. The wait above keeps the change out
  // of an attack already under way.
  pet->SetDamage(companions->GetTotalAttack() * (percent / kPercent));
  // The raised shot lasts through the pet's next attack: wait for it to start, then to end.
  co_await WaitUntil{[] { return !Pet::Find() || Pet::Find()->IsAttack(); }};
  co_await WaitUntil{[] { return !Pet::Find() || !Pet::Find()->IsAttack(); }};
  if (self && run == self->owlRun_ && Pet::Find()) Pet::Find()->SetDamage(companions->GetTotalAttack());
}

// --- player

CharacterControl* PlayerRelicSkill::Hero() const {
  const GameManager* game = GameManager::Find();
  return game ? dynamic_cast<CharacterControl*>(game->GetChar()) : nullptr;
}

void PlayerRelicSkill::OnCreate() {
  RelicSkillControl::OnCreate();
  QBEventManager::AddListener<InGameEvent>(this);
}

void PlayerRelicSkill::OnRemoved() {
  RelicSkillControl::OnRemoved();
  QBEventManager::RemoveListener<InGameEvent>(this);
}

// Whatever was saved from an earlier run, the owned percents start as what the relics give now.
void PlayerRelicSkill::OnBegin() { ApplyOwnedPercents(); }

LargeNumber PlayerRelicSkill::RelicAttackPercent() {
  LargeNumber total;
  for (const int32_t id : {kAttack23, kAttack27})
    if (const RelicSkill* relic = RelicSkillManager::Active(id)) total = total + LargeNumber(relic->Stats());
  if (const RelicSkill* relic = RelicSkillManager::Active(kDayAttack);
      relic && CountTrait(CompanionTrait::Day) > kManyDayCompanions)
    total = total + LargeNumber(relic->Stats());
  // This share depends on another stat: with a critical chance of 20 and a relic value of 0.5 it
  // adds 10.
  if (const RelicSkill* relic = RelicSkillManager::Active(kCritAttack))
    if (HeroData* heroes = HeroData::Find())
      total = total + heroes->GetStat(AttributeType::CRITICAL_CHANCE) * relic->Stats();
  return total;
}

LargeNumber PlayerRelicSkill::RelicHealthPercent() {
  LargeNumber total;
  for (const int32_t id : {kHealth18, kHealth20})
    if (const RelicSkill* relic = RelicSkillManager::Active(id)) total = total + LargeNumber(relic->Stats());
  return total;
}

void PlayerRelicSkill::ApplyOwnedPercents() {
  HeroData* heroes = HeroData::Find();
  if (!heroes) return;
  const LargeNumber attack = RelicAttackPercent(), health = RelicHealthPercent();
  const LargeNumber oldAttack = heroes->GetPercentOwnedAtkOfOwnedType(OwnedType::RelicSkill);
  const LargeNumber oldHealth = heroes->GetPercentOwnedHpOfOwnedType(OwnedType::RelicSkill);
  // The whole old total is exchanged for the whole new one: with 30 before and 50 now, 30 goes in
  // with the third argument true and 50 with it false. Adding relic by relic would count one twice
  // if its event came twice.
  if (!(oldAttack == attack)) {
    heroes->SetPercentOwnerAtk(oldAttack, OwnedType::RelicSkill, true, false);
    heroes->SetPercentOwnerAtk(attack, OwnedType::RelicSkill, false, true);
  } else {
    // The health-into-attack relic only needs the attack worked out again.
    heroes->SetPercentOwnerAtk(LargeNumber::Zero(), OwnedType::RelicSkill, false, false);
  }
  if (!(oldHealth == health)) {
    heroes->SetPercentOwnerHp(oldHealth, OwnedType::RelicSkill, true, false);
    heroes->SetPercentOwnerHp(health, OwnedType::RelicSkill, false, true);
  }
}

void PlayerRelicSkill::OnRelicSkill(const RelicSkill& relic) {
  RelicSkillManager* manager = Manager();
  switch (relic.IdRelicSkill()) {
    // Nothing happens on the switch; FixedStep watches for this relic and acts at low health.
    case kOnyx:
      break;
    case kBladeAura:
      // The flag falls on a win or a loss and not on a wave reset, so the aura starts once in a
      // stage however many resets trigger it.
      if (!isUseBladeAura && manager) {
        isUseBladeAura = true;
        manager->StartInSlot(manager->routineInfoFigurines, kBladeAura, *this,
                             IE_BladeAura(this, relic.Stats()));
      }
      break;
    case kFriendship:
      if (!isUseFriendShipNeckLade && manager) {
        isUseFriendShipNeckLade = true;
        manager->StartInSlot(manager->routineInfoNecklaces, kFriendship, *this, IE_Friendship(this));
      }
      break;
    case 22:
      InGameEvent::TriggerReduceAtkEnemy(true);
      break;
    default:
      ApplyOwnedPercents();
      break;
  }
}

void PlayerRelicSkill::OffRelicSkill(const RelicSkill& relic) {
  RelicSkillManager* manager = Manager();
  switch (relic.IdRelicSkill()) {
    case kBladeAura:
      if (manager && manager->routineInfoFigurines.routineRelicSkill) {
        manager->CheckStopRoutineGr(manager->routineInfoFigurines);
        if (CharacterControl* hero = Hero()) hero->SetAtkSpeedDefault();
      }
      break;
    case kFriendship:
      if (manager) manager->CheckStopRoutineGr(manager->routineInfoNecklaces);
      break;
    case 22:
      InGameEvent::TriggerReduceAtkEnemy(false);
      break;
    case kOnyx:
      break;
    default:
      // Switched off, the relic is no longer active only after this event: leave it out by hand.
      if (RelicSkillManager* relics = RelicSkillManager::Find())
        if (relics->GetBaseRelicSkill(relic.IdRelicSkill()) == nullptr) ApplyOwnedPercents();
      break;
  }
}

void PlayerRelicSkill::OnQBEvent(InGameEvent record) {
  switch (record.EventType) {
    case InGameEventType::LoseState:
    case InGameEventType::WinState:
      isUseBladeAura = false;
      break;
    case InGameEventType::ResetWave:
      // The friendship flag must fall before its trigger below, or the guard in OnRelicSkill would
      // turn it away.
      isUseOnyx = false;
      isUseFriendShipNeckLade = false;
      relic_events::TriggerOnRelicSkill(kBladeAura);
      relic_events::TriggerOnRelicSkill(kFriendship);
      break;
    case InGameEventType::UpdateOwnerEffect:
      // The critical chance is part of the attack percent, so that percent is out of date as soon
      // as the chance changes.
      if (InGameEvent::shared().attributeTypeUpdateOwner == AttributeType::CRITICAL_CHANCE &&
          RelicSkillManager::Active(kCritAttack))
        ApplyOwnedPercents();
      break;
    default:
      break;
  }
}

void PlayerRelicSkill::FixedStep() {
  // Works once until a wave reset lowers the flag. The flag is tested first because this runs on
  // every fixed step.
  if (isUseOnyx || !RelicSkillManager::Active(kOnyx)) return;
  const CharacterControl* hero = Hero();
  const GameManager* game = GameManager::Find();
  if (!hero || !game || game->gameState != GameState::Play || hero->GetStats().IsDead()) return;
  const Stats& stats = hero->GetStats();
  if (stats.maxHealth.ToFloat() <= 0) return;
  if ((stats.currentHealth / stats.maxHealth).ToFloat() > kLowHealthFraction) return;
  isUseOnyx = true;
  if (SkillManager* skills = SkillManager::Find()) skills->CompleteCooldownAllSkills();
}

Routine PlayerRelicSkill::IE_BladeAura(Ref<PlayerRelicSkill> self, float speed) {
  co_await WaitSeconds{kAuraLeadSeconds};
  // The hero is looked up again after each wait, since it may be gone by then.
  if (CharacterControl* hero = self ? self->Hero() : nullptr) hero->SetAtkSpeed(speed);
  co_await WaitSeconds{kAuraSeconds};
  if (CharacterControl* hero = self ? self->Hero() : nullptr) hero->SetAtkSpeedDefault();
  // An empty slot tells OffRelicSkill that the speed is already back to normal.
  if (RelicSkillManager* manager = RelicSkillManager::Find())
    manager->routineInfoFigurines.routineRelicSkill = {};
}

Routine PlayerRelicSkill::IE_Friendship(Ref<PlayerRelicSkill> self) {
  co_await WaitSeconds{kFriendshipLead};
  RelicSkillManager* manager = RelicSkillManager::Find();
  if (!self || !manager) co_return;
  if (const Skill* arrow = SpawnAndCast(self->rainBow, kFriendshipPlay))
    manager->routineInfoNecklaces.skillSpam = Ref<Node>(&const_cast<Skill*>(arrow)->node());
  manager->routineInfoNecklaces.skillSpam = {};
  manager->routineInfoNecklaces.routineRelicSkill = {};
}

// --- skills

void SkillRelicSkill::OnRelicSkill(const RelicSkill& relic) {
  RelicSkillManager* manager = Manager();
  const int32_t id = relic.IdRelicSkill();
  // These relics only strengthen a skill. Objects already pooled are updated here, and
  // SpawnAndCast applies the boost to those that relics cast.
  if (const auto boost = boosted.find(id); boost != boosted.end()) {
    std::vector<Node*> pooled;
    ObjectPool::GetPooled(*boost->second, pooled);
    for (Node* object : pooled)
      if (auto* skill = object->Get<Skill>()) skill->ApplyRelicBoost();
    return;
  }
  switch (id) {
    case kThunder:
      if (AnyEnemyOnScreen())
        SpawnAndCast(thunderStrikes, 0, [](Skill& skill) {
          if (auto* thunder = dynamic_cast<ThunderStrikes*>(&skill)) thunder->SetStrikesTime(1);
        });
      break;
    case kSoulbladeLoop:
      // A loop already in the slot goes on with its own timing, so a repeated event does not start
      // a second one.
      if (manager && !manager->routineInfoBottles.routineRelicSkill)
        manager->StartInSlot(manager->routineInfoBottles, id, *this, IE_Soulblade(this, relic.Stats()));
      break;
    case kMythicLoop:
      if (manager && !manager->routineInfoBooks.routineRelicSkill)
        manager->StartInSlot(manager->routineInfoBooks, id, *this, IE_Mythic(this, relic.Stats()));
      break;
    default:
      break;
  }
}

void SkillRelicSkill::OffRelicSkill(const RelicSkill& relic) {
  RelicSkillManager* manager = Manager();
  const int32_t id = relic.IdRelicSkill();
  if (const auto boost = boosted.find(id); boost != boosted.end()) {
    std::vector<Node*> pooled;
    ObjectPool::GetPooled(*boost->second, pooled);
    for (Node* object : pooled)
      if (auto* skill = object->Get<Skill>()) skill->SetUpNotRelicSkill();
    return;
  }
  if (!manager) return;
  if (id == kSoulbladeLoop) manager->CheckStopRoutineGr(manager->routineInfoBottles);
  if (id == kMythicLoop) manager->CheckStopRoutineGr(manager->routineInfoBooks);
}

Routine SkillRelicSkill::IE_Soulblade(Ref<SkillRelicSkill> self, float every) {
  while (self) {
    co_await WaitSeconds{every};
    if (!self) co_return;
    // The play time is a second shorter than the interval: with 10, blades cast at second 10 get 9
    // seconds, which leaves a second before the next ones at 20.
    const Skill* blades = SpawnAndCast(self->soulbladeInvocation, every - 1, [](Skill& skill) {
      if (auto* soulblade = dynamic_cast<SoulbladeInvocation*>(&skill)) soulblade->FollowHeroTopHead();
    });
    if (blades && RelicSkillManager::Find())
      RelicSkillManager::Find()->routineInfoBottles.skillSpam =
          Ref<Node>(&const_cast<Skill*>(blades)->node());
  }
}

Routine SkillRelicSkill::IE_Mythic(Ref<SkillRelicSkill> self, float every) {
  while (self && !self->mythicSkills.empty()) {
    co_await WaitSeconds{every};
    if (!self) co_return;
    const auto pick =
        static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(self->mythicSkills.size())));
    const Template* prefab = self->mythicSkills[pick];
    const float t = PlayTime(prefab);
    // The draw is dropped and the full interval waited again. After a cast the play time comes on
    // top: an interval of 15 and a play time of 4 make 19 seconds between casts.
    if (!AnyEnemyOnScreen()) continue;
    if (const Skill* mythic = SpawnAndCast(prefab, t); mythic && RelicSkillManager::Find())
      RelicSkillManager::Find()->routineInfoBooks.skillSpam = Ref<Node>(&const_cast<Skill*>(mythic)->node());
    co_await WaitSeconds{t};
  }
}

// --- enemies

void EnemyRelicSkill::OnCreate() { QBEventManager::AddListener<RelicSkillEvent>(this); }
void EnemyRelicSkill::OnRemoved() { QBEventManager::RemoveListener<RelicSkillEvent>(this); }

// A relic event of whatever type leads here, since the factors are read from the active relics and
// not from the event.
void EnemyRelicSkill::OnQBEvent(RelicSkillEvent) { Refresh(); }

float EnemyRelicSkill::SpeedFactor() {
  const RelicSkill* relic = RelicSkillManager::Active(kSpeedRelic);
  // The relic's value is negative: it slows the enemies by its size.
  return relic && CountTrait(CompanionTrait::Day) > 0 ? 1 + relic->Stats() / kPercent : 1.0f;
}

// Here the value is positive and taken off: 15 gives 0.85, where the speed relic would hold -15
// for the same cut.
float EnemyRelicSkill::DamageFactor() {
  const RelicSkill* relic = RelicSkillManager::Active(kDamageRelic);
  return relic ? 1 - relic->Stats() / kPercent : 1.0f;
}

// The factors apply to the stats stored when the enemy was first seen, not to the current ones:
// speed 5 at 0.8 becomes 4, is left alone on the next call and returns to 5 at factor 1.
void EnemyRelicSkill::Refresh() {
  const EnemyManager* manager = EnemyManager::Find();
  if (!manager) return;
  const float speed = SpeedFactor(), damage = DamageFactor();
  std::map<const BaseEnemy*, Base> seen;
  for (const Ref<BaseEnemy>& listed : manager->ListEnemy()) {
    BaseEnemy* enemy = listed.get();
    if (!enemy || seen.contains(enemy)) continue;
    auto it = bases_.find(enemy);
    // A pooled enemy can come back at the same address with fresh stats; its new serial shows that
    // the stored base belongs to an earlier spawn.
    Base base = it != bases_.end() && it->second.serial == enemy->SpawnSerial()
                    ? it->second
                    : Base{enemy->SpawnSerial(), enemy->GetStats().moveSpeed, enemy->GetStats().damage, 1, 1};
    if (base.appliedSpeed != speed) {
      enemy->GetStats().moveSpeed = base.moveSpeed * speed;
      base.appliedSpeed = speed;
    }
    if (base.appliedDamage != damage) {
      enemy->GetStats().damage = base.damage * damage;
      base.appliedDamage = damage;
    }
    seen[enemy] = base;
  }
  bases_ = std::move(seen);
}

// --- templates

void RegisterRelicTemplates(Templates& templates) {
  struct RelicKind {
    RelicSkillType type;
    bool isUseAlways;
    bool isTriggerEnhance;
  };
  // Relics applied only through their triggers do not act on their own switch.
  const auto kindOf = [](int32_t id) -> RelicKind {
    // The type decides which listener hears the relic, so a wrong one would leave its effect
    // silent. Ids not named here go to the player listener, such as the health relics 18 and 20.
    switch (id) {
      case 4:
      case 7:
      case 12:
      case 16:
      case 19:
      case 1:
      case 3:
      case 25:
        return {RelicSkillType::Skill, id != 4, id != 4};
      case 0:
      case 2:
      case 8:
      case 9:
      case 10:
      case 14:
      case 15:
      case 21:
        return {RelicSkillType::Pet, true, true};
      case 5:
      case 11:
        return {RelicSkillType::Pet, false, false};
      case 6:
      case 13:
      case 17:
        return {RelicSkillType::Player, false, false};
      default:
        return {RelicSkillType::Player, true, true};
    }
  };
  // Covers ids 0 to 27, and 27 is the highest in the enum above; a relic with a higher id needs
  // the bound raised too.
  for (int32_t id = 0; id < 28; ++id) {
    const RelicKind kind = kindOf(id);
    // Id and kind are captured by value, as the builder may run after the loop's variables are
    // gone.
    templates.Register(fmt::format("{}{}", RelicSkillManager::kTemplatePrefix, id), [id, kind](Node& root) {
      auto& relic = root.Add<RelicSkill>();
      relic.idRelicSkill = id;
      relic.relicSkillType = kind.type;
      relic.isUseAlways = kind.isUseAlways;
      relic.isUseStart = true;
      relic.isTriggerEnhance = kind.isTriggerEnhance;
    });
  }
}

void AddRelicSkills(Node& managers, const RelicTable& relics) {
  Templates& templates = Runtime::Current().templates();
  const auto skill = [&templates](const char* name) {
    return templates.Find(std::string(SkillManager::kTemplatePrefix) + name);
  };
  Node& root = managers.AddChild("RelicSkills");
  auto& pet = root.AddChild("PetRelicSkill").Add<PetRelicSkill>();
  pet.iceSpike = skill("IceSpike");
  auto& player = root.AddChild("PlayerRelicSkill").Add<PlayerRelicSkill>();
  player.rainBow = skill("RainBow");
  auto& skills = root.AddChild("SkillRelicSkill").Add<SkillRelicSkill>();
  skills.thunderStrikes = skill("ThunderStrikes");
  skills.soulbladeInvocation = skill("SoulbladeInvocation");
  skills.mythicSkills = {skill("ArcaneHoop"), skill("OuterEntity"), skill("SacredSummoning")};
  // Keyed by relic id: relic 12 strengthens the same template that the soulblade loop casts.
  skills.boosted = {{1, skill("Fairy")},
                    {7, skill("CelestialCataclysm")},
                    {12, skill("SoulbladeInvocation")},
                    {16, skill("MeteorDisaster")},
                    {19, skill("InfernoBlaze")}};
  root.AddChild("EnemyRelicSkill").Add<EnemyRelicSkill>();
  auto& manager = root.AddChild("RelicSkillManager").Add<RelicSkillManager>();
  // The manager keeps only a pointer, so the table must live as long as it does.
  manager.relicDataSo = &relics;
}

}  // namespace lf
