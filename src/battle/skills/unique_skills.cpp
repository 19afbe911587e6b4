/*
 * Runs the heroes' unique skills from request to cleanup. UseSkillState checks cooldown and level,
 * then spawns one skill object at a time, whose UseSkill coroutine plays a timed sequence of
 * clips, effects and damage pulses. Finish reports back to the state, which starts the next queued
 * skill or frees the hero, while the object may live on until its own RecycleObject. Whatever a
 * skill takes from the battle, such as the health bar, the hero's damage or the enemies' movement,
 * is flagged so that OnDisable can return it if the sequence is cut short. The templates
 * registered at the end carry the path prefix that the state uses to look them up.
 */
#include "battle/skills/unique_skills.h"

#include <cmath>
#include <string>

#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/player_stats.h"
#include "battle/fighters/stats.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/hero_tables.h"
#include "engine/anim/world_figure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace lf {

namespace {

constexpr float kSvg = 21.0f / 1920.0f;
constexpr int kFxOrder = 42;
constexpr float kVashrelRadius = 3.0f, kVashrelWideRadius = 6.0f;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// --- the skill object

void BaseSkillCharacter::OnEnable() {
  // Pairs with the removal in OnDisable. The damage area starts switched off, so nothing is hit
  // until the sequence turns it on.
  QBEventManager::AddListener<InGameEvent>(this);
  if (damageDetector) {
    damageDetector->Init(false);
    damageDetector->OnEnterActionEvent = [this](BaseEnemy& enemy) { TakenDamageEnemy(enemy); };
    damageDetector->DisableCollider();
  }
}

void BaseSkillCharacter::OnDisable() {
  QBEventManager::RemoveListener<InGameEvent>(this);
  // However the skill ends, what it took from the battle goes back.
  if (hidBar_) ShowBar();
  if (lentDamage_) RestoreHeroDamage();
  if (froze_) ResumeEnemies(InGameEventType::CompleteUseSkillTorvik2);
  // Dropped without being called: a skill that is cut short doesn't report completion, and the
  // state is cleared through ResetCoolDownAndRecycleObj instead.
  done_ = nullptr;
}

void BaseSkillCharacter::OnQBEvent(InGameEvent record) {
  if (record.EventType == InGameEventType::LoseState || record.EventType == InGameEventType::WinState)
    RecycleObject();
}

// The callback runs at most once, when the sequence reaches Finish.
void BaseSkillCharacter::Play(std::function<void()> done) {
  done_ = std::move(done);
  StartRoutine(UseSkill());
}

LargeNumber BaseSkillCharacter::DamageBase() const {
  const CharacterControl* own = Hero();
  HeroData* heroes = HeroData::Find();
  const ItemHeroData* row = heroes ? heroes->GetHero() : nullptr;
  // skillNumber counts from 1, so a row with two unique skills accepts 1 and 2. Without a hero, a
  // row or enough skills the damage is a default LargeNumber.
  if (!own || !row || row->uniqueSkills.size() < static_cast<std::size_t>(skillNumber)) return {};
  const LargeNumber factor =
      row->GetStat(skillNumber, heroes->GetLevelHero(row->id), heroes->GetPercentOwnedUpgradeRank(row->id));
  // While damage is lent, the hero's stats already hold the skill's result, and reading them would
  // apply the factor twice. With a basic damage of 100 and a factor of 3, a second call gives 300
  // again and not 900.
  const LargeNumber& damage = lentDamage_ ? heroes->GetBasicDamage() : own->GetStats().damage;
  return damage * factor;
}

LargeNumber BaseSkillCharacter::GetSkillDamage() { return DamageBase(); }

// Critical chance is rolled anew for each hit. The damage comes from the virtual GetSkillDamage,
// so a skill can vary it while it plays.
void BaseSkillCharacter::TakenDamageEnemy(BaseEnemy& enemy) {
  HeroData* heroes = HeroData::Find();
  const float chance = heroes ? heroes->GetStat(AttributeType::CRITICAL_CHANCE).ToFloat() : 0.0f;
  enemy.TakenDamage(GetSkillDamage(), chance >= Random::Shared().Value());
}

// Falls back from the hero's target to the hero, and to the origin when there is no hero.
void BaseSkillCharacter::PlaceAtTarget() {
  const CharacterControl* own = Hero();
  const BaseCharacter* target = own ? own->CharacterTarget() : nullptr;
  node().SetPosition(target ? target->node().position() : own ? own->node().position() : glm::vec3(0));
}

void BaseSkillCharacter::PlaceAtHero() {
  if (const CharacterControl* own = Hero()) node().SetPosition(own->node().position());
}

// A clip that the hero's rig lacks is skipped, leaving the current animation running.
void BaseSkillCharacter::HeroPlays(std::string_view clip) {
  CharacterControl* own = Hero();
  if (own && own->animHelper && own->AnimHelper().State().HasClip(clip))
    own->AnimHelper().State().SetClip(0, clip, false);
}

void BaseSkillCharacter::OwnPlays(std::string_view clip) {
  if (animHelper && animHelper->State().HasClip(clip)) animHelper->State().SetClip(0, clip, false);
}

// Mirrors the whole object, so picture children change sides too: one at x = 3 shows at -3 when
// the hero faces left.
void BaseSkillCharacter::FaceHero() { node().SetLocalScale({HeroFacing(), 1, 1}); }

void BaseSkillCharacter::HideBar() {
  CharacterControl* own = Hero();
  if (!own || !own->healthBar) return;
  own->healthBar->AutoHideHeathBar();
  // Set only once a bar was really hidden, so cleanup doesn't show one that this skill never
  // touched.
  hidBar_ = true;
}

void BaseSkillCharacter::ShowBar() {
  CharacterControl* own = Hero();
  if (own && own->healthBar) own->healthBar->AutoShowHeathBar();
  hidBar_ = false;
}

// Puts the skill's damage into the hero's own stats and makes all enemies on screen the hero's
// targets, so hits dealt through the hero count as the skill's. It may be called again to refresh
// the targets.
void BaseSkillCharacter::LendHeroDamage(const LargeNumber& damage) {
  CharacterControl* own = Hero();
  if (!own) return;
  own->GetStats().damage = damage;
  own->listEnemy.clear();
  for (BaseEnemy* enemy : EnemiesInScreen()) own->listEnemy.emplace_back(enemy);
  lentDamage_ = true;
}

void BaseSkillCharacter::RestoreHeroDamage() {
  // Cleared first, so the flag is down even when a missing hero or HeroData ends the call early.
  lentDamage_ = false;
  CharacterControl* own = Hero();
  HeroData* heroes = HeroData::Find();
  if (!own || !heroes) return;
  // The basic damage is read afresh from HeroData; the value that was replaced is not kept
  // anywhere.
  own->GetStats().damage = heroes->GetBasicDamage();
  own->listEnemy.clear();
}

// Stops only the enemies on screen, while ResumeEnemies walks the manager's full list. An enemy
// that has left the screen in the meantime is therefore released as well.
void BaseSkillCharacter::FreezeEnemies(InGameEventType raised) {
  for (BaseEnemy* enemy : EnemiesInScreen()) enemy->StopAction();
  froze_ = true;
  InGameEvent::Trigger(raised);
}

void BaseSkillCharacter::ResumeEnemies(InGameEventType raised) {
  froze_ = false;
  if (const EnemyManager* manager = EnemyManager::Find())
    for (const Ref<BaseEnemy>& enemy : manager->ListEnemy())
      if (enemy && !enemy->GetStats().IsDead()) enemy->ResumeAction();
  InGameEvent::Trigger(raised);
}

Routine BaseSkillCharacter::Hits(int pulses, float period, bool startOff) {
  co_await PulseArea(damageDetector, pulses, period, period, startOff);
}

void BaseSkillCharacter::HeroSetState() {
  if (CharacterControl* own = Hero()) own->SetState();
}

void BaseSkillCharacter::Finish() {
  // The callback is taken out before it runs, so a second Finish, even one made from inside it,
  // does nothing.
  if (auto done = std::exchange(done_, nullptr)) done();
}

// --- the state

UseSkillState::UseSkillState(CharacterControl& hero, const ItemHeroData& row) : hero_(hero), heroData_(row) {
  // Cooldowns share the zero-based index of the row's uniqueSkills, which TryUseSkill and UseSkill
  // rely on.
  for (const SkillData& skill : row.uniqueSkills) skillCooldowns_.emplace_back(skill.cooldown);
}

void UseSkillState::Enter() {
  if (hero_.animHelper) hero_.AnimHelper().State().SetSpeed(1);
}

// A request made while a skill plays is refused, not queued. Index 1, the second skill, also needs
// a player profile at kSecondSkillFromLevel or above.
void UseSkillState::TryUseSkill(int index, std::function<void()> onUse, bool isEnemy) {
  if (isUsingSkill_ || !isEnemy) return;
  const PlayerData* profile = PlayerData::Find();
  if (index == 1 && (!profile || profile->GetLevelBossHp() < kSecondSkillFromLevel)) return;
  const auto at = static_cast<std::size_t>(index);
  // A negative index has become a huge unsigned number by now, so this bounds check refuses it
  // too.
  if (at >= skillCooldowns_.size() || !skillCooldowns_[at].IsReady()) return;
  if (onUse) onUse();
  skillCooldowns_[at].Use();
  EnqueueSkill(index);
}

void UseSkillState::EnqueueSkill(int index) {
  skillQueue_.push_back(index);
  TryUseNextSkill();
}

void UseSkillState::TryUseNextSkill() {
  if (isUsingSkill_ || skillQueue_.empty()) return;
  const int index = skillQueue_.front();
  skillQueue_.pop_front();
  UseSkill(index);
}

void UseSkillState::UseSkill(int index) {
  // Raised before anything else so that no other skill can start while this one is being set up.
  isUsingSkill_ = true;
  hero_.SetDuration();
  const SkillData& row = heroData_.uniqueSkills.at(static_cast<std::size_t>(index));
  const Template* prefab =
      Runtime::Current().templates().Find(std::string(kTemplatePrefix) + row.skillPrefab);
  auto* skill = prefab ? ObjectPool::Spawn<BaseSkillCharacter>(*prefab) : nullptr;
  Skill::PlaySound(row.soundName);
  // Without an object nobody would ever report completion, so the hero is released here. The
  // cooldown started in TryUseSkill stays spent.
  if (!skill) {
    isUsingSkill_ = false;
    hero_.SetState();
    return;
  }
  objectsPool_.emplace_back(skill);
  // The sequences wait for fixed times, so the hero's clips must run at normal speed to stay in
  // step. The attack speed comes back once no skill is left.
  if (hero_.animHelper) hero_.AnimHelper().State().SetSpeed(1);
  const Ref<BaseSkillCharacter> playing(skill);
  skill->Play([this, playing] {
    hero_.GetPlayerStats().HeathUseSkill();
    // Lowered before TryUseNextSkill, which returns at once while it is set. If that call starts
    // another skill, the flag is up again and the hero is left to the new skill.
    isUsingSkill_ = false;
    // From here the object is no longer tracked: one that outlasts its Finish ends itself.
    std::erase(objectsPool_, playing);
    TryUseNextSkill();
    if (!isUsingSkill_ && skillQueue_.empty()) {
      if (hero_.animHelper) hero_.AnimHelper().State().SetSpeed(hero_.SpeedAttack());
      hero_.SetState();
    }
  });
}

void UseSkillState::ResetCoolDownAndRecycleObj() {
  // Flag and queue are cleared before the objects go, so no waiting skill is left to start.
  isUsingSkill_ = false;
  skillQueue_.clear();
  for (SkillCooldownData& cooldown : skillCooldowns_) cooldown.ResetCooldown();
  // Walks a copy, so the loop stays valid if recycling changes the list.
  for (const Ref<BaseSkillCharacter>& skill : std::vector(objectsPool_))
    if (skill && ObjectPool::IsSpawned(skill->node())) skill->RecycleObject();
  objectsPool_.clear();
}

// --- the ten skills

Routine SkillVashrel1::UseSkill() {
  PlaceAtTarget();
  HeroPlays("skill_1");
  co_await WaitSeconds{0.6f};
  OwnPlays("animation");
  co_await WaitSeconds{0.2f};
  // Pulses run beside the sequence, so the hero is free after 0.8 s while the hits continue. The
  // lambda captures nothing and takes the Ref as a parameter, because captures would die with the
  // temporary lambda while the coroutine is still suspended.
  StartRoutine([](Ref<SkillVashrel1> self) -> Routine {
    co_await self->Hits(5, 0.1f);
    if (self) self->RecycleObject();
  }(this));
  HeroSetState();
  Finish();
}

Routine SkillVashrel2::UseSkill() {
  if (damageDetector) damageDetector->EnableCollider();
  PlaceAtTarget();
  HeroPlays("skill_2");
  FaceHero();
  co_await WaitSeconds{1.1f};
  OwnPlays("animation");
  co_await WaitSeconds{0.4f};
  HeroSetState();
  co_await WaitSeconds{0.2f};
  // Ring and hit circle widen together over 1 s, the circle from 3 to 6. Pulses begin 0.2 s into
  // the growth, so the early ones reach less far.
  if (effect) tween::Scale(*effect, 1.8f, 1.0f);
  if (circleCollider2D) {
    const Ref<CircleCollider> area = circleCollider2D;
    tween::Value(*this, kVashrelRadius, kVashrelWideRadius, 1.0f, [area](float r) {
      if (area) area->SetRadius(r);
    });
  }
  co_await WaitSeconds{0.2f};
  Finish();
  co_await Hits(7, 0.2f, true);
  // The object is pooled and keeps its radius, so it is set back for the next cast.
  if (circleCollider2D) circleCollider2D->SetRadius(kVashrelRadius);
  if (effect) effect->SetLocalScale(glm::vec3(1));
  RecycleObject();
}

Routine SkillTorvik1::UseSkill() {
  PlaceAtHero();
  HeroPlays("skill_2a");
  // Enemies on screen stand still for 0.3 + 1.1 = 1.4 s, and the three pulses start 0.3 s in.
  FreezeEnemies(InGameEventType::StartUseSkillTorvik1);
  HideBar();
  FaceHero();
  OwnPlays("Skill1");
  co_await WaitSeconds{0.3f};
  StartRoutine(Hits(3, 0.1f));
  co_await WaitSeconds{1.1f};
  Finish();
  ShowBar();
  ResumeEnemies(InGameEventType::UseSkillTorvik1);
  HeroSetState();
  RecycleObject();
}

Routine SkillTorvik2::UseSkill() {
  // The skill does nothing until an enemy is on screen. The state counts it as playing meanwhile,
  // so other requests are refused.
  co_await WaitUntil{[this] { return !EnemiesInScreen().empty(); }};
  PlaceAtHero();
  HeroPlays("skill_2a");
  LendHeroDamage(GetSkillDamage());
  HideBar();
  co_await WaitSeconds{0.5f};
  FreezeEnemies(InGameEventType::UseSkillTorvik2);
  // Lent again to take in enemies that appeared during the last half second. The damage comes out
  // the same, since DamageBase works from the basic damage while it is lent.
  LendHeroDamage(GetSkillDamage());
  HeroPlays("skill_2b");
  co_await WaitSeconds{2.6f};
  Show(vfx, true);
  Shake(0.3f, 0.4f);
  co_await WaitSeconds{0.5f};
  ShowBar();
  HeroSetState();
  RestoreHeroDamage();
  Show(vfx, false);
  ResumeEnemies(InGameEventType::CompleteUseSkillTorvik2);
  co_await WaitSeconds{0.5f};
  Finish();
  RecycleObject();
}

Routine SkilPellune1::UseSkill() {
  PlaceAtHero();
  HeroPlays("skill2");
  co_await WaitSeconds{0.6f};
  FaceHero();
  Show(effect, true);
  // Targets are fixed at this moment: an enemy that walks out of range is still hit, and one that
  // comes in later is not.
  std::vector<Ref<BaseEnemy>> enemies;
  if (const CharacterControl* own = Hero())
    for (BaseEnemy* enemy : own->GetEnemiesInRange()) enemies.emplace_back(enemy);
  // Five volleys 0.2 s apart, each hitting every enemy in range once.
  StartRoutine([](Ref<SkilPellune1> self, std::vector<Ref<BaseEnemy>> targets) -> Routine {
    // The timer runs through 0.1, 0.3, 0.5, 0.7 and 0.9, and 1.1 ends the loop, so the last volley
    // falls 0.8 s after the first.
    for (float timer = 0.1f; self && timer < 1.0f; timer += 0.2f) {
      for (const Ref<BaseEnemy>& enemy : targets)
        if (enemy && !enemy->GetStats().IsDead()) self->TakenDamageEnemy(*enemy);
      co_await WaitSeconds{0.2f};
    }
  }(this, enemies));
  co_await WaitSeconds{0.3f};
  Show(effect, false);
  HeroSetState();
  Finish();
  // With the 0.3 s before it this makes 1 s, which keeps the object alive past the last volley at
  // 0.8 s.
  co_await WaitSeconds{0.7f};
  RecycleObject();
}

Routine SkillPellune2::UseSkill() {
  const CharacterControl* own = Hero();
  const BaseCharacter* target = own ? own->CharacterTarget() : nullptr;
  if (own)
    node().SetPosition(
        {target ? target->node().position().x : own->node().position().x, own->node().position().y, 0});
  HeroPlays("skill1");
  co_await WaitSeconds{0.3f};
  Show(effect, true);
  co_await WaitSeconds{0.5f};
  // The hits outlast the hero's part, so this coroutine, not the sequence, hides the effect and
  // recycles the object.
  StartRoutine([](Ref<SkillPellune2> self) -> Routine {
    co_await self->Hits(5, 0.2f, true);
    if (!self) co_return;
    Show(self->effect, false);
    self->RecycleObject();
  }(this));
  HeroSetState();
  Finish();
}

Routine SkillBrakka1::UseSkill() {
  co_await WaitUntil{[this] { return !EnemiesInScreen().empty(); }};
  PlaceAtHero();
  if (damageDetector) damageDetector->DisableCollider();
  HeroPlays("skill");
  // Lent before the pulses start; from here on DamageBase reads the basic damage, so the area's
  // hits don't compound the factor.
  LendHeroDamage(GetSkillDamage());
  HideBar();
  co_await WaitSeconds{0.5f};
  Shake(1.6f, 0.4f);
  StartRoutine(Hits(-1, 0.2f));
  co_await WaitSeconds{1.1f};
  Show(vfxSkill, true);
  co_await WaitSeconds{1.0f};
  ShowBar();
  HeroSetState();
  RestoreHeroDamage();
  Finish();
  RecycleObject();
}

Routine SkillBrakka2::UseSkill() {
  if (damageDetector) damageDetector->DisableCollider();
  Show(skillStart, false);
  PlaceAtHero();
  HeroPlays("skill1");
  const float s = HeroFacing();
  if (damageDetector) damageDetector->OffSetX(s);
  // Sides are set piece by piece here instead of through FaceHero. The absolute value keeps reuse
  // correct: 3.5 becomes -3.5 facing left, and the next cast facing right gets 3.5 again.
  if (skillEnd) skillEnd->SetLocalPosition({s * std::abs(skillEnd->localPosition().x), 0, 0});
  if (skillStart) skillStart->SetLocalPosition({s, 0, 0});
  co_await WaitSeconds{0.5f};
  Show(skillStart, true);
  Show(skillEnd, true);
  co_await WaitSeconds{0.5f};
  StartRoutine(Hits(-1, 0.1f));
  Shake(1.0f, 0.2f);
  co_await WaitSeconds{1.5f};
  HeroSetState();
  Finish();
  Show(skillStart, false);
  Show(skillEnd, false);
  RecycleObject();
}

Routine SkillMoskarn1::UseSkill() {
  if (damageDetector) damageDetector->DisableCollider();
  PlaceAtTarget();
  HeroPlays("skill1");
  co_await WaitSeconds{0.3f};
  // The claws picture is registered hidden and no field points to it, so it is shown by walking
  // the children.
  for (std::size_t i = 0; i < node().childCount(); ++i) node().child(i).SetActive(true);
  StartRoutine(Hits(-1, 0.1f));
  Shake(1.0f, 0.2f);
  co_await WaitSeconds{1.0f};
  HeroSetState();
  Finish();
  RecycleObject();
}

// The visible start picture marks the weaker phase: a base of 100 gives 20 per hit while it shows
// and 50 afterwards.
LargeNumber SkillMoskarn2::GetSkillDamage() {
  return DamageBase() / (skillStart && skillStart->activeSelf() ? 5.0f : 2.0f);
}

Routine SkillMoskarn2::UseSkill() {
  if (damageDetector) damageDetector->DisableCollider();
  PlaceAtHero();
  HeroPlays("skill");
  co_await WaitSeconds{0.5f};
  Show(skillStart, true);
  Shake(4.0f, 0.2f);
  co_await WaitSeconds{1.0f};
  Show(skillMid, true);
  StartRoutine(Hits(-1, 0.1f));
  co_await WaitSeconds{1.5f};
  // Hiding this also raises the damage per hit. The pulses run 1.5 s at a fifth of the base, then
  // 0.6 s at half, so moving this line changes the skill's strength.
  Show(skillStart, false);
  co_await WaitSeconds{0.3f};
  Show(skillMid, false);
  Show(skillEnd, true);
  co_await WaitSeconds{0.3f};
  Show(skillEnd, false);
  HeroSetState();
  Finish();
  RecycleObject();
}

// --- templates

namespace {

// Pictures that the sequence reveals later are made with shown = false; the others are visible as
// soon as the object is.
Node& Picture(Node& parent, std::string name, std::string_view picture, glm::vec3 at = glm::vec3(0),
              bool shown = true) {
  Node& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(at);
  auto& sprite = child.Add<render::SpriteRenderer>();
  sprite.SetPicture(picture);
  sprite.sortingOrder = kFxOrder;
  sprite.additive = true;
  child.SetActive(shown);
  return child;
}

// Converts picture units to world units at 1920 to 21: a box of 360 raised by 120 becomes about
// 3.94 wide and sits 1.31 higher.
DamageDetector& BoxArea(Node& root, glm::vec2 sizeSvg, glm::vec2 offsetSvg = glm::vec2(0)) {
  return AddDamageArea(root, sizeSvg * kSvg, offsetSvg * kSvg);
}

WorldFigure& SkillFigure(Node& root, std::string_view rig) {
  auto& figure = root.Add<WorldFigure>();
  figure.SetRig(rig);
  figure.sortingOrder = kFxOrder;
  return figure;
}

// The number counts from 1 and selects the skill's factor in DamageBase, so it must match the
// skill's place in the hero's row.
template <class T>
T& UniqueRoot(Node& root, int32_t number) {
  auto& skill = root.Add<T>();
  skill.skillNumber = number;
  return skill;
}

std::string Path(std::string_view name) {
  return std::string(UseSkillState::kTemplatePrefix) + std::string(name);
}

}  // namespace

// The names must equal the skillPrefab values in the hero rows. A name that isn't found makes
// UseSkillState release the hero without playing anything.
void RegisterUniqueSkillTemplates(Templates& t) {
  t.Register(Path("LanternSlash1"), [](Node& root) {
    auto& skill = UniqueRoot<SkillVashrel1>(root, 1);
    skill.animHelper = &SkillFigure(root, "skills/vashrel-1");
    skill.damageDetector = &BoxArea(root, {360, 360}, {0, 120});
  });
  t.Register(Path("LanternSlash2"), [](Node& root) {
    auto& skill = UniqueRoot<SkillVashrel2>(root, 2);
    skill.animHelper = &SkillFigure(root, "skills/vashrel-2");
    skill.effect = &Picture(root, "effect", "fx/vashrel-2-ring", {0, 0.2f, 0});
    skill.effect->SetLocalScale(glm::vec3(0.5f));
    // A circle on its own node replaces the usual box, because the sequence widens its radius. It
    // starts disabled, so merely building the object hits nobody.
    Node& area = root.AddChild("area");
    auto& circle = area.Add<CircleCollider>(kVashrelRadius, Collider::Options{.trigger = true});
    circle.SetEnabled(false);
    auto& detector = area.Add<DamageDetector>();
    detector.col = &circle;
    skill.circleCollider2D = &circle;
    skill.damageDetector = &detector;
  });
  t.Register(Path("IronQuake1"), [](Node& root) {
    auto& skill = UniqueRoot<SkillTorvik1>(root, 1);
    skill.animHelper = &SkillFigure(root, "skills/torvik-1");
    Picture(root, "frost", "fx/torvik-1-frost", {3.0f, 0.4f, 0});
    skill.damageDetector = &BoxArea(root, {1040, 230}, {280, 40});
  });
  t.Register(Path("IronQuake2"), [](Node& root) {
    // Has no damage area: its damage goes through the hero, by LendHeroDamage.
    auto& skill = UniqueRoot<SkillTorvik2>(root, 2);
    skill.vfx = &Picture(root, "vfx", "fx/torvik-2-shock", {3.0f, 0.6f, 0}, false);
  });
  t.Register(Path("MoonVolley1"), [](Node& root) {
    // Needs no damage area either, since its volleys hit a list of enemies directly.
    auto& skill = UniqueRoot<SkilPellune1>(root, 1);
    skill.effect = &Picture(root, "effect", "fx/pellune-1-cone", {0.65f, 1.2f, 0}, false);
  });
  t.Register(Path("MoonVolley2"), [](Node& root) {
    auto& skill = UniqueRoot<SkillPellune2>(root, 2);
    skill.effect = &Picture(root, "effect", "fx/pellune-2-pillar", {0, 0, 0}, false);
    skill.damageDetector = &BoxArea(root, {360, 690}, {0, 320});
  });
  t.Register(Path("BoulderRoar1"), [](Node& root) {
    auto& skill = UniqueRoot<SkillBrakka1>(root, 1);
    skill.vfxSkill = &Picture(root, "quake", "fx/brakka-1-quake", {0, 0.3f, 0}, false);
    skill.damageDetector = &BoxArea(root, {840, 240});
  });
  t.Register(Path("BoulderRoar2"), [](Node& root) {
    auto& skill = UniqueRoot<SkillBrakka2>(root, 2);
    skill.skillStart = &Picture(root, "start", "fx/brakka-2-charge", {1, 0.6f, 0}, false);
    skill.skillEnd = &Picture(root, "end", "fx/brakka-2-end", {3.5f, 0.8f, 0}, false);
    skill.damageDetector = &BoxArea(root, {520, 300}, {300, 80});
  });
  t.Register(Path("ShadowHex1"), [](Node& root) {
    auto& skill = UniqueRoot<SkillMoskarn1>(root, 1);
    Picture(root, "claws", "fx/moskarn-1-claws", {0, 1.0f, 0}, false);
    skill.damageDetector = &BoxArea(root, {340, 340}, {0, 90});
  });
  t.Register(Path("ShadowHex2"), [](Node& root) {
    auto& skill = UniqueRoot<SkillMoskarn2>(root, 2);
    skill.skillStart = &Picture(root, "start", "fx/moskarn-2-start", {2.5f, 1.2f, 0}, false);
    skill.skillMid = &Picture(root, "mid", "fx/moskarn-2-mid", {2.5f, 1.0f, 0}, false);
    skill.skillEnd = &Picture(root, "end", "fx/moskarn-2-end", {2.5f, 1.0f, 0}, false);
    skill.damageDetector = &BoxArea(root, {660, 400}, {230, 90});
  });
}

// Each call of the hook builds a new state, so the queue starts empty and the cooldowns are built
// anew from the given row.
void GiveHeroUniqueSkills(CharacterControl& hero) {
  hero.makeUniqueSkills = [](CharacterControl& own,
                             const ItemHeroData& row) -> std::unique_ptr<UniqueSkillState> {
    return std::make_unique<UseSkillState>(own, row);
  };
}

}  // namespace lf
