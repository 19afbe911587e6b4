#pragma once

namespace lf {

class Templates;

// Registers the battle's templates by resource path: the hero, the pet and its bullet, every enemy and
// boss, the damage numbers and the hit bursts. The object pool spawns them by these paths.
void RegisterBattleTemplates(Templates& templates);

namespace battle_paths {
inline constexpr const char* kHero = "Battle/Hero";
inline constexpr const char* kPet = "Battle/Pet";
inline constexpr const char* kPetBullet = "Battle/PetBullet";
inline constexpr const char* kTextNormal = "Battle/Texts/HpAttackNormal";
inline constexpr const char* kTextDouble = "Battle/Texts/HpAttackDouble";
inline constexpr const char* kTextTriple = "Battle/Texts/HpAttackTriple";
inline constexpr const char* kTextCrit = "Battle/Texts/HpAttackCrit";
inline constexpr const char* kTextEnemy = "Battle/Texts/HpAttackEnemy";
inline constexpr const char* kTextMiss = "Battle/Texts/Miss";
// An enemy's template is its kind's folder and its rig's name: "Battle/Enemies/enemies/turnip-imp".
inline constexpr const char* kEnemies = "Battle/Enemies/";
inline constexpr const char* kBosses = "Battle/Bosses/";
inline constexpr const char* kGiants = "Battle/Giants/";
inline constexpr const char* kSummoner = "Battle/Summoners/bosses/bloom-mother";
inline constexpr const char* kRunner = "Battle/Runners/enemies/gold-gnome";
}  // namespace battle_paths

}  // namespace lf
