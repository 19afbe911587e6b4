#pragma once

#include <string_view>

namespace lf {

class EnemyBossBig;
class Node;
class Templates;

// Registers the battle's templates by resource path: the hero, the pet and its bullet, every enemy and
// boss, the damage numbers and the hit bursts. The object pool spawns them by these paths.
void RegisterBattleTemplates(Templates& templates);

// Builds a giant's figure, bar, texts and attack points around a giant component already on `root`, for
// giants of other kinds than the campaign's.
void BuildGiantParts(Node& root, EnemyBossBig& boss, std::string_view rig, Templates& templates);

namespace battle_paths {
inline constexpr const char* kHero = "Prefabs/Battle/Hero";
inline constexpr const char* kPet = "Prefabs/Battle/Pet";
inline constexpr const char* kPetBullet = "Prefabs/Battle/PetBullet";
inline constexpr const char* kTextNormal = "Prefabs/Battle/Texts/HpAttackNormal";
inline constexpr const char* kTextDouble = "Prefabs/Battle/Texts/HpAttackDouble";
inline constexpr const char* kTextTriple = "Prefabs/Battle/Texts/HpAttackTriple";
inline constexpr const char* kTextCrit = "Prefabs/Battle/Texts/HpAttackCrit";
inline constexpr const char* kTextEnemy = "Prefabs/Battle/Texts/HpAttackEnemy";
inline constexpr const char* kTextMiss = "Prefabs/Battle/Texts/Miss";
// An enemy's template is its kind's folder and its rig's name: "Prefabs/Battle/Enemies/enemies/turnip-imp".
inline constexpr const char* kEnemies = "Prefabs/Battle/Enemies/";
inline constexpr const char* kBosses = "Prefabs/Battle/Bosses/";
inline constexpr const char* kGiants = "Prefabs/Battle/Giants/";
inline constexpr const char* kSummoner = "Prefabs/Battle/Summoners/bosses/bloom-mother";
inline constexpr const char* kRunner = "Prefabs/Battle/Runners/enemies/gold-gnome";
inline constexpr const char* kTraitGiant = "Prefabs/Battle/TraitGiants/bosses/ember-colossus";
}  // namespace battle_paths

}  // namespace lf
