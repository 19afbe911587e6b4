/*
 * Builds the skill effects in code and fits the skill bar onto the main menu. Each registered
 * builder assembles one node: a skill root with its id, or one of the pieces, flashes and impacts
 * that skills use. Builders link to one another by template address, skill to piece to impact, and
 * what a builder asks for is registered before it. AddSkillBar is a separate path: it creates the
 * manager, binds a button to each menu slot present and hands the manager those buttons and the
 * AUTO toggle.
 */
#include "battle/skills/skill_templates.h"

#include <string>
#include <string_view>

#include "battle/skills/area_skills.h"
#include "battle/skills/homing_skills.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/strike_skills.h"
#include "battle/skills/unique_skills.h"
#include "core/kit/kit.h"
#include "core/shell/ui_main_menu.h"
#include "core/shell/unlock_feature_button.h"
#include "data/collections/skill_data_manager.h"
#include "engine/anim/world_figure.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace lf {

namespace {

// One SVG unit of the art in world units: 1920 of them span the battle camera's 21.
constexpr float kSvg = 21.0f / 1920.0f;
// Base sorting order; small offsets from it layer the effects against each other. The domain field
// sits at 35, a fire at 40 over its tile at 39, impacts at 42 and the cosmic ring at 43.
constexpr int kFxOrder = 40;
// Shared by flashes and impacts, so by default a picture without damage stays as long as one with
// it.
constexpr float kImpactSeconds = 0.45f;

// Path("Meteor") gives "Prefabs/Skills/Meteor". Registration and lookup both go through here, so
// the two can't drift apart.
std::string Path(std::string_view name) {
  return std::string(SkillManager::kTemplatePrefix) + std::string(name);
}

render::SpriteRenderer& Sprite(Node& node, std::string_view picture, int order = kFxOrder,
                               bool additive = false) {
  auto& sprite = node.Add<render::SpriteRenderer>();
  sprite.SetPicture(picture);
  sprite.sortingOrder = order;
  sprite.additive = additive;
  return sprite;
}

// `at` is in world units relative to the parent, unlike the sizes given to Area, which are in art
// units.
Node& SpriteChild(Node& parent, std::string name, std::string_view picture, glm::vec3 at = glm::vec3(0),
                  int order = kFxOrder) {
  Node& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(at);
  Sprite(child, picture, order);
  return child;
}

// A trigger area of `size` art units on its own child, off until the skill switches it on.
DamageDetector& Area(Node& parent, glm::vec2 sizeSvg, glm::vec2 offsetSvg = glm::vec2(0)) {
  // Size and offset are both scaled: {300, 200} becomes about 3.28 by 2.19 world units.
  return AddDamageArea(parent, sizeSvg * kSvg, offsetSvg * kSvg);
}

// A one-shot picture that pops and fades, then goes back to the pool.
void Flash(Node& root, std::string_view picture, float lifetime = kImpactSeconds) {
  // Carries no damage area, so a template built this way can't hit anything by itself.
  Sprite(root, picture, kFxOrder + 2, true);
  root.Add<SelfRecycle>().lifetime = lifetime;
}

// An impact of the strike pattern: the picture and an area as large as it is drawn.
void Impact(Node& root, std::string_view picture, glm::vec2 sizeSvg) {
  Sprite(root, picture, kFxOrder + 2, true);
  // Must sit on the root itself: StrikePiece::Land looks for it there to pass on the hit callback,
  // and an impact without it would strike nobody.
  auto& impact = root.Add<CelestialCataclysmImpact>();
  impact.damageDetector = &Area(root, sizeSvg);
  impact.lifetime = kImpactSeconds;
}

StrikePiece& Piece(Node& root, std::string_view picture, const Template& impact, std::string_view sound) {
  Sprite(root, picture);
  auto& piece = root.Add<StrikePiece>();
  // Keeps the template's address, not a copy, so the template must stay in place for as long as
  // pieces can land.
  piece.skillDone = &impact;
  piece.soundName = sound;
  return piece;
}

// Puts the skill component on the root and stamps its id. The calls here use 0 to 20, each once,
// so a new skill needs a number outside that range.
template <class T>
T& SkillRoot(Node& root, int32_t id) {
  auto& skill = root.Add<T>();
  skill.idSkill = id;
  return skill;
}

render::ParticleSystem& Sparks(Node& node, std::string_view picture) {
  auto& particles = node.Add<render::ParticleSystem>();
  particles.SetPicture(picture);
  return particles;
}

// Builders that need other templates capture `t` by reference and look them up when they run, so
// `t` must outlive them.
void RegisterHoming(Templates& t) {
  t.Register(Path("SoulbladeHit"), [](Node& root) { Flash(root, "fx/soulblade-invocation-hit"); });
  t.Register(Path("SoulbladeSword"), [&t](Node& root) {
    Sprite(root, "fx/soulblade-invocation-sword", kFxOrder + 1);
    root.Add<SoulbladeProjectile>().hitTarget = &t.Get(Path("SoulbladeHit"));
  });
  t.Register(Path("SoulbladeInvocation"), [&t](Node& root) {
    auto& skill = SkillRoot<SoulbladeInvocation>(root, 1);
    skill.swordPrefab = &t.Get(Path("SoulbladeSword"));
    for (int i = 0; i < SoulbladeInvocation::kBaseSwords; ++i) {
      // Lays the swords in an arch that peaks at index 4 and drops 0.14 per step away from it:
      // sword 0 stands at (-1.6, -0.56), sword 4 at (0, 0).
      const float x = -1.6f + 0.4f * static_cast<float>(i);
      const float y = 0.35f * static_cast<float>(std::abs(i - 4)) * -0.4f;
      Node& sword =
          SpriteChild(root, "sword" + std::to_string(i), "fx/soulblade-invocation-sword", {x, y, 0});
      // Zero degrees points right, as in PointAlong, so 90 stands the sword upright.
      sword.SetLocalEuler({0, 0, 90});
      // These children are pictures without a projectile; the swords that can fly come from
      // `swordPrefab`.
      skill.swords.emplace_back(sword);
    }
  });

  t.Register(Path("IceSpikeHit"), [](Node& root) { Flash(root, "fx/ice-spike-hit"); });
  t.Register(Path("IceSpikePiece"), [&t](Node& root) {
    Sprite(root, "fx/ice-spike-spike", kFxOrder + 1);
    root.Add<SoulbladeProjectile>().hitTarget = &t.Get(Path("IceSpikeHit"));
  });
  t.Register(Path("IceSpike"), [&t](Node& root) {
    auto& skill = SkillRoot<IceSpike>(root, 4);
    skill.iceSpikeProjectilePrefab = &t.Get(Path("IceSpikePiece"));
    for (int i = 0; i < 6; ++i) {
      // Doubled again below, so the cosine takes `i` radians. The spikes weave from side to side
      // as they climb: spike 0 is at (-0.7, 2.0), spike 3 near (-1.69, 3.05) and spike 5 near
      // (-1.06, 3.75).
      const float angle = 0.5f * static_cast<float>(i);
      Node& ice = SpriteChild(root, "ice" + std::to_string(i), "fx/ice-spike-spike",
                              {-1.2f + 0.5f * std::cos(angle * 2), 2.0f + 0.35f * static_cast<float>(i), 0});
      skill.ices.emplace_back(ice);
    }
  });

  t.Register(Path("SacredBolt"), [](Node& root) {
    Sprite(root, "fx/sacred-summoning-bolt", kFxOrder + 1, true);
    root.Add<SacredSummoningProjectile>();
  });
  t.Register(Path("SacredSummoning"), [&t](Node& root) {
    auto& skill = SkillRoot<SacredSummoning>(root, 17);
    skill.sacredSummoningProjectile = &t.Get(Path("SacredBolt"));
    SpriteChild(root, "sigil", "fx/sacred-summoning-sigil", {0, 0.2f, 0}, kFxOrder - 2);
    // Three launch points above the sigil with the middle one raised: (-1.2, 3.6), (0, 4.0) and
    // (1.2, 3.6).
    for (int i = 0; i < 3; ++i) {
      Node& point = root.AddChild("launch" + std::to_string(i));
      point.SetLocalPosition(
          {-1.2f + 1.2f * static_cast<float>(i), 3.6f + 0.4f * static_cast<float>(i % 2), 0});
      skill.posSpamBullet.emplace_back(point);
    }
    Node& glow = root.AddChild("vfx");
    skill.vfxPlay = &Sparks(glow, "fx/sparkle");
  });

  t.Register(Path("FairyBolt"), [](Node& root) {
    Sprite(root, "fx/fairy-bolt", kFxOrder + 1, true);
    root.Add<FairyProjectile>();
  });
  t.Register(Path("FairySpine"), [&t](Node& root) {
    // A helper without a skill id; the Fairy skill below holds id 0 and points to this template.
    auto& fairy = root.Add<FairySpine>();
    Node& body = root.AddChild("body");
    auto& figure = body.Add<WorldFigure>();
    figure.SetRig("skills/fairy");
    figure.sortingOrder = kFxOrder + 1;
    fairy.animHelper = &figure;
    Node& muzzle = root.AddChild("muzzle");
    muzzle.SetLocalPosition({0.3f, 0.2f, 0});
    fairy.posSpamBullet = &muzzle;
    fairy.bullet = &t.Get(Path("FairyBolt"));
  });
  t.Register(Path("Fairy"), [&t](Node& root) {
    auto& skill = SkillRoot<Fairy>(root, 0);
    skill.fairySpinePrefab = &t.Get(Path("FairySpine"));
    // Registered by RegisterSkillTemplates ahead of this function, not among the templates here.
    skill.impactEffect = &t.Get(Path("FairyHit"));
  });
}

// Registers the skills that drop or throw something which bursts. Some throw a separate
// StrikePiece; others, such as BoomBox and HurricaneHavoc, wear the moving picture on the skill
// root and name just the burst.
void RegisterStrikes(Templates& t) {
  struct StrikeArt {
    const char* name;
    const char* piece;
    const char* impact;
    glm::vec2 impactSize;
    const char* sound;
  };
  // Each row yields two templates: "Meteor" also registers "MeteorImpact". `impactSize` is in art
  // units and sizes the damage area, not the picture, so new art needs its size changed here too.
  const StrikeArt pieces[] = {
      {"Meteor",
       "fx/meteor-disaster-meteor",
       "fx/meteor-disaster-impact",
       {300, 200},
       "Normal skill/skill_10_MeteorDisaster_hit"},
      {"CelestialStrike",
       "fx/celestial-cataclysm-strike",
       "fx/celestial-cataclysm-impact",
       {420, 260},
       "Normal skill/skill_2_9_CelestialCataclysm_hit"},
      {"Stone",
       "fx/stone-fall-stone",
       "fx/stone-fall-impact",
       {240, 180},
       "Normal skill/skill_2_9_CelestialCataclysm_hit"},
      {"HoopBolt", "fx/arcane-hoop-bolt", "fx/arcane-hoop-impact", {180, 180}, ""},
  };
  for (const StrikeArt& art : pieces) {
    const std::string impactPath = Path(std::string(art.name) + "Impact");
    // `art` is captured by value because the table is gone once this function returns; its
    // pointers stay good since they point to string literals.
    t.Register(impactPath, [art](Node& root) { Impact(root, art.impact, art.impactSize); });
    t.Register(Path(art.name), [art, impactPath, &t](Node& root) {
      StrikePiece& piece = Piece(root, art.piece, t.Get(impactPath), art.sound);
      // Compared as text, since comparing the bare pointers would not compare the names. The other
      // pieces keep a shake length of 0, which makes Land skip the shake.
      if (std::string_view(art.name) == "Stone") {
        piece.shakeLength = 0.02f;
        piece.shakePower = 0.05f;
      }
    });
  }
  t.Register(Path("MeteorDisaster"), [&t](Node& root) {
    // Despite the field's name, it takes the Meteor piece.
    SkillRoot<MeteorDisaster>(root, 10).iceSpikeProjectile = &t.Get(Path("Meteor"));
  });
  t.Register(Path("CelestialCataclysm"), [&t](Node& root) {
    SkillRoot<CelestialCataclysm>(root, 9).celestialCataclysmSpinePrefab = &t.Get(Path("CelestialStrike"));
  });
  t.Register(Path("StoneFall"), [&t](Node& root) {
    SkillRoot<StoneFall>(root, 2).stoneFallProjectilePrefab = &t.Get(Path("Stone"));
  });
  t.Register(Path("ArcaneHoop"), [&t](Node& root) {
    auto& skill = SkillRoot<ArcaneHoop>(root, 15);
    Sprite(root, "fx/arcane-hoop-hoop", kFxOrder - 1, true);
    // Given no position of its own, so bolts start from the hoop's origin.
    Node& muzzle = root.AddChild("muzzle");
    skill.posSpamBullet = &muzzle;
    skill.projectile = &t.Get(Path("HoopBolt"));
  });
  t.Register(Path("BoomBoxBlast"), [](Node& root) { Impact(root, "fx/boom-box-blast", {300, 300}); });
  t.Register(Path("BoomBox"), [&t](Node& root) {
    auto& skill = SkillRoot<BoomBox>(root, 11);
    Sprite(root, "fx/boom-box-box");
    skill.skillDone = &t.Get(Path("BoomBoxBlast"));
  });
  t.Register(Path("HurricaneBurst"),
             [](Node& root) { Impact(root, "fx/hurricane-havoc-burst", {240, 240}); });
  t.Register(Path("HurricaneHavoc"), [&t](Node& root) {
    auto& skill = SkillRoot<HurricaneHavoc>(root, 12);
    Sprite(root, "fx/hurricane-havoc-whirl");
    skill.celestialCataclysmImpact = &t.Get(Path("HurricaneBurst"));
  });
  // The ring is a plain picture drawn over the blast. It has no area, so the blast's 520 by 420
  // (about 5.69 by 4.59 units) alone decides who is hit, and as a child it leaves with the root.
  t.Register(Path("CosmicBlast"), [](Node& root) {
    Impact(root, "fx/cosmic-explosion-blast", {520, 420});
    SpriteChild(root, "ring", "fx/cosmic-explosion-ring", glm::vec3(0), kFxOrder + 3);
  });
  t.Register(Path("CosmicExplosion"), [&t](Node& root) {
    auto& skill = SkillRoot<CosmicExplosion>(root, 18);
    Sprite(root, "fx/cosmic-explosion-core", kFxOrder, true);
    skill.skillDone = &t.Get(Path("CosmicBlast"));
  });
  // A flash, not an impact: the landing picture has no damage area, so a hit callback has nothing
  // to attach to here.
  t.Register(Path("PhoenixLanding"), [](Node& root) { Flash(root, "fx/phoenix-fury-impact"); });
  t.Register(Path("PhoenixFury"), [&t](Node& root) {
    auto& skill = SkillRoot<PhoenixFury>(root, 6);
    Sprite(root, "fx/phoenix-fury-bird", kFxOrder + 1);
    skill.skillDone = &t.Get(Path("PhoenixLanding"));
  });
}

// Registers the skills that work around a place instead of throwing strike pieces. Where a skill
// has a DamageDetector of its own, the area hangs on its root or on a child and moves with it.
void RegisterAreas(Templates& t) {
  t.Register(Path("InfernoBlaze"), [](Node& root) {
    auto& skill = SkillRoot<InfernoBlaze>(root, 13);
    Sprite(root, "fx/inferno-blaze-fire", kFxOrder, true);
    // The burning strip lies on the ground under the fire, 6 units below it, reaching ahead of the hero.
    Node& tile = SpriteChild(root, "fireTile", "fx/inferno-blaze-tile", {4.5f, -5.6f, 0}, kFxOrder - 1);
    skill.fireTile = &tile;
    // Hung on the tile, not the root, so it follows the strip, about 7.9 by 2.2 units, and hiding
    // the tile below takes the area out with it.
    skill.damageDetector = &Area(tile, {720, 200});
    tile.SetActive(false);
  });
  t.Register(Path("DomainExpansion"), [](Node& root) {
    auto& skill = SkillRoot<DomainExpansion>(root, 20);
    Sprite(root, "fx/domain-expansion-field", kFxOrder - 5, true);
    // About 9.4 by 4.4 units, raised by 0.66 from the root's origin.
    skill.damageDetector = &Area(root, {860, 400}, {0, 60});
  });
  t.Register(Path("DemonVfx"), [](Node& root) { Flash(root, "fx/demon-conjure-claw"); });
  t.Register(Path("DemonConjure"), [&t](Node& root) {
    auto& skill = SkillRoot<DemonConjure>(root, 19);
    auto& figure = root.Add<WorldFigure>();
    figure.SetRig("skills/demon");
    figure.sortingOrder = kFxOrder - 3;
    skill.animHelper = &figure;
    Node& claw = root.AddChild("claw");
    claw.SetLocalPosition({2.2f, 1.2f, 0});
    skill.posSpamVfxEffect = &claw;
    skill.vfxEffect = &t.Get(Path("DemonVfx"));
    // The offset comes to about (2.41, 1.31), which puts the area around the claw at (2.2, 1.2).
    // Move one and the other must follow, or the hit and its picture part.
    skill.damageDetector = &Area(root, {520, 300}, {220, 120});
  });
  t.Register(Path("OuterFire"), [](Node& root) { Flash(root, "fx/outer-entity-fire", 0.4f); });
  t.Register(Path("OuterImpact"), [](Node& root) { Flash(root, "fx/outer-entity-impact", 0.35f); });
  t.Register(Path("OuterEntity"), [&t](Node& root) {
    auto& skill = SkillRoot<OuterEntity>(root, 16);
    auto& figure = root.Add<WorldFigure>();
    figure.SetRig("skills/outer-entity");
    figure.sortingOrder = kFxOrder;
    skill.anim = &figure;
    Node& shoot = root.AddChild("shoot");
    shoot.SetLocalPosition({0, -1.5f, 0});
    skill.shootPos = &shoot;
    skill.startFire = &t.Get(Path("OuterFire"));
    skill.impact = &t.Get(Path("OuterImpact"));
    // Six points in a zigzag from x -6 to 6, 2.4 apart, with odd ones half a unit higher: (-6,
    // -6.9), (-3.6, -6.4) and so on. The area below is about 15.3 units wide, so it reaches past
    // both end points.
    for (int i = 0; i < 6; ++i) {
      Node& point = root.AddChild("impact" + std::to_string(i));
      point.SetLocalPosition(
          {-6.0f + 2.4f * static_cast<float>(i), -6.9f + 0.5f * static_cast<float>(i % 2), 0});
      skill.posSpamImpact.emplace_back(point);
    }
    // The bombarded field below: as wide as the impact points reach.
    skill.damageDetector = &Area(root, {1400, 300}, {0, -640});
  });
  t.Register(Path("RainBow"), [](Node& root) {
    auto& skill = SkillRoot<RainBow>(root, 8);
    Sprite(root, "fx/rain-bow-arrow", kFxOrder + 1, true);
    skill.arrowParticleSystem = &Sparks(root.AddChild("sparks"), "fx/rain-bow-spark");
    // Shifted about 0.88 left and 0.66 down, so it trails the root's origin on the left and below
    // instead of being centred on it.
    skill.damageDetector = &Area(root, {300, 300}, {-80, -60});
  });
  t.Register(Path("ThunderBolt"), [](Node& root) {
    Sprite(root, "fx/thunder-strikes-bolt", kFxOrder + 2, true);
    SpriteChild(root, "impact", "fx/thunder-strikes-impact", glm::vec3(0), kFxOrder + 3);
    auto& bolt = root.Add<ThunderStrikesProjectile>();
    // Each bolt brings its own area, about 2.4 by 2.8 units and raised by 0.88; the ThunderStrikes
    // root is given none.
    bolt.damageDetector = &Area(root, {220, 260}, {0, 80});
    root.Add<SelfRecycle>().lifetime = 0.5f;
  });
  t.Register(Path("ThunderStrikes"), [&t](Node& root) {
    SkillRoot<ThunderStrikes>(root, 5).thunderProjectile = &t.Get(Path("ThunderBolt"));
  });
  t.Register(Path("HeavenlySword"), [](Node& root) {
    auto& skill = SkillRoot<HeavenlySword>(root, 14);
    Node& sword = SpriteChild(root, "bullet", "fx/heavenly-sword-sword", {0, 0.4f, 0}, kFxOrder + 1);
    // Sword and impact both start hidden, so the skill must switch each one on at its moment.
    sword.SetActive(false);
    Node& impact = SpriteChild(root, "impact", "fx/heavenly-sword-impact", glm::vec3(0), kFxOrder + 2);
    impact.SetActive(false);
    skill.bullet = &sword;
    skill.impact = &impact;
    skill.damageDetector = &Area(root, {520, 300}, {0, 60});
    // The area's whole node is off, not just its collider, so enabling the collider alone has no
    // effect until the node is active again.
    skill.damageDetector->node().SetActive(false);
  });
  // Stays 2 seconds, against 0.45 for a default flash, and carries no area of its own.
  t.Register(Path("CryoIce"), [](Node& root) { Flash(root, "fx/cryo-crush-ice", 2.0f); });
  t.Register(Path("CryoCrush"), [&t](Node& root) {
    SkillRoot<CryoCrush>(root, 7).cryoCrushProjectile = &t.Get(Path("CryoIce"));
  });
  // Needs no other template and no area: an aura on the root and a wind picture 1.2 units up, both
  // layered behind the usual effects.
  t.Register(Path("ConcentrationBreathing"), [](Node& root) {
    SkillRoot<ConcentrationBreathing>(root, 3);
    Sprite(root, "fx/concentration-breathing-aura", kFxOrder - 4, true);
    SpriteChild(root, "wind", "fx/concentration-breathing-wind", {0, 1.2f, 0}, kFxOrder - 3);
  });
}

// The slot's own pieces over the main screen's slot: icon, cooldown veil, activation fill, spinner, plus.
SkillCastButton& BindSlot(UiMainMenu& menu, Node& slot, int32_t slotId) {
  // Smaller than the 124 unit frames around it, which leaves a 14 unit rim on each side.
  constexpr glm::vec2 kIcon{96, 96};
  auto& button = slot.Add<SkillCastButton>();
  // Stays the index in the menu's slot list, even when an earlier null slot was skipped.
  button.slotId = slotId;
  button.bgImage = slot.Get<ui::Image>();
  // Reuses the slot's button if it has one, so the slot doesn't end up with two.
  button.button = slot.Get<ui::Button>() ? slot.Get<ui::Button>() : &slot.Add<ui::Button>();
  Node& rotate = kit::Box(slot, "bgRotate", {0.5f, 0.5f}, {0, 0}, {124, 124});
  rotate.Add<ui::Image>().SetPicture("ui/slot-spin");
  rotate.SetActive(false);
  button.bgImageRotate = &rotate;
  button.skillIcon = &kit::Picture(slot, "icon", "icons/skills/fairy", kIcon);
  ui::Image& veil = kit::Picture(slot, "cooldown", "ui/slot-veil", {124, 124});
  // A radial fill shows a sector starting at the top: at an amount of 0.25 a quarter of the veil
  // is drawn.
  veil.kind = ui::Image::Kind::Filled;
  veil.fill.method = render::FillMethod::Radial360;
  veil.fill.origin = render::FillOrigin::Top;
  button.cooldownImage = &veil;
  ui::Image& active = kit::Picture(slot, "activate", "ui/slot-active", {124, 124});
  active.kind = ui::Image::Kind::Filled;
  active.fill.method = render::FillMethod::Radial360;
  active.fill.origin = render::FillOrigin::Top;
  // Hidden until a skill plays; the cooldown veil above is left active.
  active.node().SetActive(false);
  button.activateImage = &active;
  ui::Label& plus = kit::Text(slot, "plus", kit::Role::Value, "+");
  button.iconPlus = &plus.node();
  // The slot's lock and its requirement sit on one cover that opens when the requirement is met.
  Node& cover = kit::Box(slot, "lockCover", {0.5f, 0.5f}, {0, 0}, {124, 124});
  // Either part may be absent from the slot; one that is found moves under the cover, so it goes
  // when the cover opens.
  for (const char* part : {"lock", "txtNeed"})
    if (Node* piece = slot.Find(part)) piece->SetParent(&cover, false);
  auto& lock = cover.Add<UnlockFeatureButton>();
  lock._unlockRequirement = SkillDataManager::GetSlotRequirement(slotId);
  // The slot names its requirement in the same words as the message its tap shows.
  if (Node* need = cover.Find("txtNeed"))
    if (ui::Label* label = need->Get<ui::Label>()) ShowShortRequirement(*label, lock._unlockRequirement);
  // Looks at the menu at each call, so a reader set on the menu later is still picked up; until
  // then, progress is empty. The menu must outlive the lock.
  lock.readProgress = [&menu] { return menu.readProgress ? menu.readProgress() : UnlockProgress{}; };
  // Redraws the slot on unlocking only while it is empty; without the check, a slot that already
  // holds a skill would be drawn as an empty one.
  lock._onUnlock.Connect(&button, [&button] {
    if (button.CurrentState() == SlotState::Empty) button.ChangeToEmpty();
  });
  button.lock = &cover;
  button.notification = &kit::Badge(slot);
  button.notification->SetActive(false);
  return button;
}

}  // namespace

void RegisterSkillTemplates(Templates& templates) {
  // Comes before RegisterHoming, whose Fairy builder looks this template up.
  templates.Register(Path("FairyHit"), [](Node& root) { Flash(root, "fx/fairy-hit", 0.3f); });
  RegisterHoming(templates);
  RegisterStrikes(templates);
  RegisterAreas(templates);
  RegisterUniqueSkillTemplates(templates);
}

// Call it once the menu has its slots: they are read here a single time, and one added later would
// get no button. A null slot is skipped, and a menu without an AUTO button leaves `autoCastBtn`
// unset.
void AddSkillBar(Node& managers, UiMainMenu& menu) {
  auto& manager = managers.AddChild("SkillManager").Add<SkillManager>();
  for (std::size_t i = 0; i < menu.skillSlots.size(); ++i)
    if (Node* slot = menu.skillSlots[i].get())
      manager.skillElements.emplace_back(&BindSlot(menu, *slot, static_cast<int32_t>(i)));
  if (ui::Button* autoButton = menu.btnAuto.get()) {
    auto& toggle = autoButton->node().Add<AutoSkillButton>();
    toggle.button = autoButton;
    // The label is optional; without it `text` stays unset.
    if (Node* label = autoButton->node().Find("txtAuto")) {
      toggle.text = label->Get<ui::Label>();
      // The state sits under the arrows, clear of them.
      label->Get<ui::RectTransform>()->Place({0.5f, 0}, {0, -30}, {150, 34});
    }
    Node& glow = kit::Box(autoButton->node(), "autoBg", {0.5f, 0.5f}, {0, 0}, {132, 132});
    glow.Add<ui::Image>().SetPicture("ui/slot-ready");
    // Moved to the front of the child list so that it lies behind the button's label and arrows
    // instead of covering them.
    glow.SetAsFirstSibling();
    toggle.autoBg = &glow;
    manager.autoCastBtn = &toggle;
  }
}

}  // namespace lf
