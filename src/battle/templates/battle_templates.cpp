/*
 * Builds the battle's objects in code: RegisterBattleTemplates ties each resource path to a
 * builder that adds nodes, sprites and components to a root and points the components at them.
 * Enemies share one base builder; walkers, the summoner and the runner add loose limbs to it,
 * giants add attack points. Builders fetch other templates, such as the damage texts, from the
 * same registry, which they capture by reference, so the registry has to outlive them.
 */
#include "battle/templates/battle_templates.h"

#include <array>
#include <string>
#include <string_view>

#include "battle/effects/hit_flash.h"
#include "battle/effects/hp_attack_normal.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_auto_run.h"
#include "battle/fighters/enemy_boss_big.h"
#include "battle/fighters/enemy_father.h"
#include "battle/fighters/enemy_normal.h"
#include "battle/fighters/heath_bar.h"
#include "battle/fighters/pet.h"
#include "battle/fighters/player_stats.h"
#include "engine/anim/world_figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lf {

namespace {

using namespace battle_paths;

// One SVG unit of the art in world units: 1920 of them span the battle camera's 21.
constexpr float kSvg = 21.0f / 1920.0f;
// Numbers draw over the bars, and the bars over the fighters, whose groups use 10 for the hero, 5
// for the pet and 0 for enemies.
constexpr int kTextOrder = 100;
constexpr int kBarOrder = 90;

struct TextLook {
  float size;
  const char* color;
};

// A string that does not parse gives white instead of an error.
render::Color Hex(std::string_view hex) { return render::Color::Parse(hex).value_or(render::kWhite); }

void BuildText(Node& root, TextLook look, bool critical) {
  auto& text = root.Add<render::WorldText>();
  text.style.size = look.size;
  text.style.color = Hex(look.color);
  // Small texts get the thinner outline: size 52 takes 4, sizes 56 and 64 take 6.
  text.style.outline = look.size < 56 ? 4.0f : 6.0f;
  text.style.outlineColor = Hex("#190F28");
  text.style.shadowOffset = {0, -3};
  text.box = {600, 120};
  text.sortingOrder = kTextOrder;
  // A plain number is complete with its text; only a critical one goes on to the burst and the two
  // marks.
  if (!critical) {
    root.Add<HpAttackNormal>().text = &text;
    return;
  }
  Node& burst = root.AddChild("burst");
  burst.SetLocalScale(glm::vec3(1.1f));
  auto& burstSprite = burst.Add<render::SpriteRenderer>();
  burstSprite.SetPicture("fx/crit-burst");
  // One below the text, so the burst lies behind the number.
  burstSprite.sortingOrder = kTextOrder - 1;
  auto& crit = root.Add<HpAttackCrit>();
  crit.text = &text;
  crit.backdrop = &burstSprite;
  // Both marks are built at the same spot, and the component gets a reference to each.
  for (const auto& [name, mark] : {std::pair{"x2", "x2"}, std::pair{"x3", "x3"}}) {
    Node& marker = root.AddChild(name);
    marker.SetLocalPosition({1.9f, 0.45f, 0});
    auto& label = marker.Add<render::WorldText>();
    // Copied once the number's style is filled in, so outline and shadow match; size and colour
    // then change on the copy alone.
    label.style = text.style;
    label.style.size = 40;
    label.style.color = Hex("#FFE9A0");
    label.box = {160, 80};
    label.sortingOrder = kTextOrder;
    label.SetText(mark);
    (std::string_view(name) == "x2" ? crit.x2 : crit.x3) = &marker;
  }
}

void BuildHitFlash(Node& root, std::string_view picture) {
  auto& sprite = root.Add<render::SpriteRenderer>();
  sprite.SetPicture(picture);
  sprite.additive = true;
  // 89: over the fighters, under the health bars and the numbers.
  sprite.sortingOrder = kBarOrder - 1;
  root.Add<HitFlash>().sprite = &sprite;
}

// A bar of `widthSvg` art units centred on `at`: the track, with the fill growing from its left.
HeathBar& BuildHealthBar(Node& parent, glm::vec2 at, std::string_view fill, float widthSvg) {
  // The track and fill sizes are those at scale 1. A bar 96 wide scales the track by 96 / 48 = 2
  // and the fill by (96 - 2 * 3) / 40 = 2.25, which leaves an inset of 3 on each side.
  constexpr float kTrackW = 48, kTrackH = 32, kFillW = 40, kFillH = 24, kHeight = 18, kInset = 3;
  Node& root = parent.AddChild("heathBar");
  root.SetLocalPosition({at, 0});
  auto& bar = root.Add<HeathBar>();
  Node& total = root.AddChild("total");
  Node& track = total.AddChild("track");
  // Positions are in world units, hence kSvg: a bar 96 wide starts at -48 * 21 / 1920 = -0.525.
  // Half the width left and half the height up centres the track on `at`.
  track.SetLocalPosition({-widthSvg / 2 * kSvg, kHeight / 2 * kSvg, 0});
  track.SetLocalScale({widthSvg / kTrackW, kHeight / kTrackH, 1});
  auto& trackSprite = track.Add<render::SpriteRenderer>();
  trackSprite.SetPicture("ui/bar-track");
  trackSprite.sortingOrder = kBarOrder;
  // Kept apart from the picture: scaling this node in x holds the fill's left edge still and
  // leaves the picture's own scale alone.
  Node& pivot = total.AddChild("fill");
  pivot.SetLocalPosition({(-widthSvg / 2 + kInset) * kSvg, (kHeight / 2 - kInset) * kSvg, 0});
  Node& fillNode = pivot.AddChild("picture");
  fillNode.SetLocalScale({(widthSvg - 2 * kInset) / kFillW, (kHeight - 2 * kInset) / kFillH, 1});
  auto& fillSprite = fillNode.Add<render::SpriteRenderer>();
  fillSprite.SetPicture(fill);
  fillSprite.sortingOrder = kBarOrder + 1;
  bar.heathTotal = &total;
  bar.imageHeath = &pivot;
  return bar;
}

void BuildShadow(Node& parent, float widthSvg) {
  Node& shadow = parent.AddChild("shadow");
  // The shadow is 144 art units wide at scale 1, so a width of 360 gives 2.5.
  shadow.SetLocalScale({widthSvg / 144, widthSvg / 144, 1});
  auto& sprite = shadow.Add<render::SpriteRenderer>();
  sprite.SetPicture("fx/shadow");
  sprite.color.a = 0.35f;
  sprite.sortingOrder = -1;
}

WorldFigure& BuildFigure(Node& body, std::string_view rig, int order) {
  Node& skin = body.AddChild("skin");
  // The group sorts the figure as one unit, so the parts of two overlapping fighters do not
  // interleave.
  body.Add<render::SortingGroup>().sortingOrder = order;
  auto& figure = skin.Add<WorldFigure>();
  figure.SetRig(rig);
  return figure;
}

// The limbs that come loose when an enemy falls: the body and every bone that hangs from it or from the
// root, each a small round body pinned to the torso.
void BuildRagdoll(Node& root, BaseEnemyRagdoll& enemy, WorldFigure& figure) {
  // The bones are read here, so the figure must already have its rig.
  const Rig& rig = figure.State().GetRig();
  // Mass grows with radius squared times density: 0.35² * 120 = 14.7 for the torso against 0.18² *
  // 5 = 0.16 for a limb. At about 90 times the weight, the torso is barely dragged by its limbs.
  constexpr float kTorsoRadius = 0.35f, kLimbRadius = 0.18f, kTorsoDensity = 120, kLimbDensity = 5;
  int torsoBone = -1;
  // The first bone in rig order with one of these names is the torso. A rig without one gets no
  // limbs and no `rbBody`.
  for (std::size_t i = 0; i < rig.bones.size(); ++i)
    if (rig.bones[i].name == "body" || rig.bones[i].name == "torso" || rig.bones[i].name == "hips") {
      torsoBone = static_cast<int>(i);
      break;
    }
  if (torsoBone < 0) return;
  auto makeLimb = [&root](std::string_view name, float radius, float density) -> Node& {
    Node& limb = root.AddChild("limb-" + std::string(name));
    // Without gravity the limbs are not pulled down while the enemy still stands.
    limb.Add<RigidBody>(RigidBody::Options{.gravityScale = 0.0f, .angularDamping = 0.5f});
    limb.Add<CircleCollider>(radius, Collider::Options{.density = density, .friction = 0.8f});
    return limb;
  };
  Node& torso = makeLimb("torso", kTorsoRadius, kTorsoDensity);
  auto* torsoBody = torso.Get<RigidBody>();
  enemy.rbBody = torsoBody;
  // The torso is the first limb and has an empty joint, since the others are pinned to it.
  enemy.limbs.push_back({torso.Get<CircleCollider>(), torsoBody, {}, torsoBone});
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const RigBone& bone = rig.bones[i];
    if (static_cast<int>(i) == torsoBone || bone.parent < 0 || bone.name == "hit" || bone.name == "overhead")
      continue;
    // Bones without a parent were skipped above, so the index is valid here.
    const std::string& parentName = rig.bones[static_cast<std::size_t>(bone.parent)].name;
    // Only bones directly under the root or the torso get a body; one that hangs from another limb
    // gets none of its own.
    if (parentName != "root" && bone.parent != torsoBone) continue;
    Node& limb = makeLimb(bone.name, kLimbRadius, kLimbDensity);
    auto& joint = limb.Add<HingeJoint>(HingeJoint::Options{.connectedBody = torsoBody});
    enemy.limbs.push_back({limb.Get<CircleCollider>(), limb.Get<RigidBody>(), &joint, static_cast<int>(i)});
  }
}

// `barWidth` is in art units and is not multiplied by `scale`, unlike the hitbox and the heights
// of the hit anchor and the bar.
struct EnemyLook {
  float scale;
  float barWidth;
  float rangeSee;
  float moveSpeed;
};

// What every enemy has: stats, a figure on a body that turns, its texts, a hit anchor and a bar.
WorldFigure& BuildEnemyBase(Node& root, BaseEnemy& enemy, std::string_view rig, const EnemyLook& look,
                            Templates& templates) {
  auto& stats = root.Add<EnemyStats>();
  stats.rangeSee = look.rangeSee;
  stats.moveSpeed = look.moveSpeed;
  Node& body = root.AddChild("body");
  body.SetLocalScale(glm::vec3(look.scale));
  WorldFigure& figure = BuildFigure(body, rig, 0);
  enemy.stats = &stats;
  enemy.transDuration = &body;
  enemy.animHelper = &figure;
  enemy.textNormal = &templates.Get(kTextEnemy);
  enemy.textCrit = &templates.Get(kTextCrit);
  enemy.textMiss = &templates.Get(kTextMiss);
  // Ends one past the last clip in an unbroken run: attack_1 to attack_3 give 4, and a rig without
  // attack_1 gives 1. Loops over the attacks therefore run while n < maxAttack, and clips after a
  // gap are not counted.
  enemy.maxAttack = 1;
  while (figure.State().HasClip("attack_" + std::to_string(enemy.maxAttack))) ++enemy.maxAttack;
  Node& hit = root.AddChild("hit");
  // The anchor hangs from the root, not from the scaled body, so the scale is applied by hand: 0.9
  // * 1.45 = 1.305 for a boss.
  hit.SetLocalPosition({0, 0.9f * look.scale, 0});
  enemy.posSpamHpAttack = &hit;
  // What skill areas find the enemy by: a trigger over its body, pushing nothing.
  Node& hitbox = root.AddChild("hitbox");
  // The offset is half the height, so at scale 1 the box reaches from the root's own height, 0, up
  // to 1.8.
  hitbox.Add<BoxCollider>(glm::vec2(1.1f, 1.8f) * look.scale,
                          Collider::Options{.offset = {0, 0.9f * look.scale}, .trigger = true});
  enemy.healthBar = &BuildHealthBar(root, {0, 2.1f * look.scale}, "ui/bar-red", look.barWidth);
  return figure;
}

// `Kind` has to convert to BaseEnemyRagdoll and have a `shadow`. The base is built first because
// the limbs are made from the bones of its figure.
template <class Kind>
Kind& BuildRagdollEnemy(Node& root, std::string_view rig, const EnemyLook& look, Templates& templates) {
  auto& enemy = root.Add<Kind>();
  WorldFigure& figure = BuildEnemyBase(root, enemy, rig, look, templates);
  BuildShadow(root, 120 * look.scale);
  enemy.shadow = root.Find("shadow");
  BuildRagdoll(root, enemy, figure);
  return enemy;
}

void BuildWalker(Node& root, std::string_view rig, const EnemyLook& look, Templates& templates, bool boss) {
  EnemyNormal& enemy = boss ? BuildRagdollEnemy<EnemyBoss>(root, rig, look, templates)
                            : BuildRagdollEnemy<EnemyNormal>(root, rig, look, templates);
  // One clip length for each attack, with attack_1 at index 0.
  for (int n = 1; n < enemy.maxAttack; ++n)
    enemy.listTimerAttack.push_back(enemy.AnimHelper().State().Duration("attack_" + std::to_string(n)));
}

// The giant's component is passed in, not added here, so that other kinds of giant can go through
// the same steps.
void BuildGiant(Node& root, EnemyBossBig& boss, std::string_view rig, const EnemyLook& look,
                Templates& templates) {
  boss.enemyType = EnemyType::Boss;
  // Has to come first: it sets the body, its sorting group and `maxAttack`, which the lines below
  // read.
  BuildEnemyBase(root, boss, rig, look, templates);
  boss.posMove = boss.transDuration;
  boss.sortingGroup = boss.transDuration->Get<render::SortingGroup>();
  // Hangs from the body, where the other fighters' shadows hang from the root, so it moves with
  // the body and sorts inside its group.
  BuildShadow(*boss.transDuration, 360);
  Node& front = root.AddChild("attackFront");
  front.SetLocalPosition({-2.5f, 1.0f, 0});
  // Both lists grow together, so index n - 1 belongs to attack_n in each. All attacks share the
  // one front node.
  for (int n = 1; n < boss.maxAttack; ++n) {
    boss.atk.push_back(&templates.Get("fx/hit-flash"));
    boss.spamAtk.emplace_back(&front);
  }
}

void BuildHero(Node& root, Templates& templates) {
  auto& stats = root.Add<PlayerStats>();
  auto& hero = root.Add<CharacterControl>();
  Node& body = root.AddChild("body");
  hero.transChangeScale = &body;
  Node& skin = body.AddChild("skin");
  body.Add<render::SortingGroup>().sortingOrder = 10;
  // No rig is set here, unlike for the enemies, so nothing in this builder may read the figure's
  // bones.
  hero.animHelper = &skin.Add<WorldFigure>();
  BuildShadow(root, 150);
  hero.stats = &stats;
  hero.transDuration = &body;
  Node& hit = root.AddChild("hit");
  hit.SetLocalPosition({0, 1.3f, 0});
  hero.posSpamHpAttack = &hit;
  Node& top = root.AddChild("topHead");
  top.SetLocalPosition({0, 3.0f, 0});
  hero.topHead = &top;
  hero.textNormal = &templates.Get(kTextNormal);
  hero.textDouble = &templates.Get(kTextDouble);
  hero.textTriple = &templates.Get(kTextTriple);
  hero.textCrit = &templates.Get(kTextCrit);
  // Below the root, where the enemies' bars sit above their heads. The stats get this same bar,
  // not a second one.
  hero.healthBar = &BuildHealthBar(root, {0, -0.35f}, "ui/bar-green", 110);
  stats.healthBar = hero.healthBar;
}

void BuildPet(Node& root, Templates& templates) {
  auto& pet = root.Add<Pet>();
  Node& body = root.AddChild("body");
  pet.animHelper = &body.Add<WorldFigure>();
  body.Add<render::SortingGroup>().sortingOrder = 5;
  Node& muzzle = root.AddChild("muzzle");
  muzzle.SetLocalPosition({0.3f, 1.0f, 0});
  pet.posSpamVfx = &muzzle;
  pet.petBullet = &templates.Get(kPetBullet);
  pet.vfxBulletImpact = &templates.Get("fx/hit-ring");
  pet.textNormal = &templates.Get(kTextNormal);
}

void BuildPetBullet(Node& root) {
  auto& sprite = root.Add<render::SpriteRenderer>();
  sprite.SetPicture("fx/spark");
  sprite.additive = true;
  // 88, one below the hit bursts, so the impact ring covers the bullet.
  sprite.sortingOrder = kBarOrder - 2;
  root.SetLocalScale(glm::vec3(0.6f));
}

// Each name is used twice, as the rig to load and as the end of the template's path, so renaming
// one changes the path it is fetched by.
constexpr std::array kEnemyRigs = {"enemies/acorn-sprout", "enemies/briar-hog",    "enemies/cap-shroom",
                                   "enemies/ember-boar",   "enemies/frost-radish", "enemies/gold-gnome",
                                   "enemies/gourd-knight", "enemies/lantern-bat",  "enemies/thorn-wolf",
                                   "enemies/turnip-imp"};
constexpr std::array kBossRigs = {"bosses/briar-tusk", "bosses/frost-alpha", "bosses/gourd-king",
                                  "bosses/shroom-matron", "bosses/turnip-warlord"};
constexpr std::array kGiantRigs = {"bosses/ember-colossus", "bosses/frost-titan", "bosses/gourd-colossus",
                                   "bosses/stone-treant"};
constexpr EnemyLook kEnemyLook{.scale = 1.0f, .barWidth = 96, .rangeSee = 2.0f, .moveSpeed = 5.0f};
constexpr EnemyLook kBossLook{.scale = 1.45f, .barWidth = 140, .rangeSee = 2.4f, .moveSpeed = 4.0f};
constexpr EnemyLook kGiantLook{.scale = 1.0f, .barWidth = 200, .rangeSee = 6.0f, .moveSpeed = 0.0f};
constexpr EnemyLook kRunnerLook{.scale = 1.0f, .barWidth = 96, .rangeSee = 2.0f, .moveSpeed = 2.5f};

}  // namespace

// Uses the same steps and look as the campaign's giants, and also sets the enemy type to Boss.
void BuildGiantParts(Node& root, EnemyBossBig& boss, std::string_view rig, Templates& templates) {
  BuildGiant(root, boss, rig, kGiantLook, templates);
}

// Texts, bursts and the bullet come before the fighters whose builders fetch them, and the small
// enemies before the summoner that takes two of them as minions.
void RegisterBattleTemplates(Templates& templates) {
  templates.Register(kTextNormal, [](Node& root) { BuildText(root, {48, "#FFF8EA"}, false); });
  templates.Register(kTextDouble, [](Node& root) { BuildText(root, {52, "#FFE9A0"}, false); });
  templates.Register(kTextTriple, [](Node& root) { BuildText(root, {56, "#FFB833"}, false); });
  templates.Register(kTextCrit, [](Node& root) { BuildText(root, {64, "#FFB833"}, true); });
  templates.Register(kTextEnemy, [](Node& root) { BuildText(root, {44, "#FF9078"}, false); });
  templates.Register(kTextMiss, [](Node& root) { BuildText(root, {40, "#AEB6DC"}, false); });
  // The pointer is captured by value and points at a string literal, so it stays valid after the
  // loop; the rig loops below rely on the same.
  for (const char* fx : {"fx/hit-spark", "fx/hit-flash", "fx/hit-ring"})
    templates.Register(fx, [fx](Node& root) { BuildHitFlash(root, fx); });
  templates.Register(kPetBullet, BuildPetBullet);
  templates.Register(kHero, [&templates](Node& root) { BuildHero(root, templates); });
  templates.Register(kPet, [&templates](Node& root) { BuildPet(root, templates); });
  for (const char* rig : kEnemyRigs)
    templates.Register(std::string(kEnemies) + rig, [rig, &templates](Node& root) {
      BuildWalker(root, rig, kEnemyLook, templates, false);
    });
  for (const char* rig : kBossRigs)
    templates.Register(std::string(kBosses) + rig,
                       [rig, &templates](Node& root) { BuildWalker(root, rig, kBossLook, templates, true); });
  for (const char* rig : kGiantRigs)
    templates.Register(std::string(kGiants) + rig, [rig, &templates](Node& root) {
      BuildGiant(root, root.Add<EnemyBossBig>(), rig, kGiantLook, templates);
    });
  templates.Register(kSummoner, [&templates](Node& root) {
    auto& summoner = BuildRagdollEnemy<EnemyFather>(root, "bosses/bloom-mother", kBossLook, templates);
    // These paths must match the ones the enemy loop registers, folder and rig name alike.
    summoner.minions = {&templates.Get(std::string(kEnemies) + "enemies/acorn-sprout"),
                        &templates.Get(std::string(kEnemies) + "enemies/turnip-imp")};
  });
  // Uses the rig of an ordinary enemy under a path of its own, so the two templates do not
  // collide.
  templates.Register(kRunner, [&templates](Node& root) {
    BuildRagdollEnemy<EnemyAutoRun>(root, "enemies/gold-gnome", kRunnerLook, templates);
  });
}

}  // namespace lf
