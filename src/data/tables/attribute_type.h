#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"

namespace lf {

// The hero's attributes and owned bonuses; member names are parts of saved keys.
LF_NAMED_ENUM(AttributeType, int32_t, (ATTACK, 0), (HEALTH, 1), (HEALTH_REGEN, 2), (ATTACK_SPEED, 3),
              (CRITICAL_CHANCE, 4), (CRITICAL_DAMAGE, 5), (DOUBLE_SHOT, 6), (TRIPLE_SHOT, 7),
              (ADVANCED_ATK, 8), (NORMAL_ENEMY_DAMAGE, 9), (MOVE_SPEED, 10), (COIN_OB, 11),
              (DAMAGE_SKILL_NORMAL, 12), (PICK_AXE_LIMIT, 13), (TIMER_PICK_AXE, 14), (RESEARCH_SPEED, 15),
              (ORE_OBTAIN_AMOUNT, 16), (HERO_EXP, 17), (EVA, 18), (BATTLE_TIME_LIMIT, 19), (PET_SPD, 20),
              (ABSENCE_REWARD, 21), (ATTACK_RANGE, 22), (HETH_PERCENT5, 23), (PET_ATK, 24),
              (DAMAGE_BASIC, 25), (DAMAGE_SKILL_BOSS, 26), (DAMAGE_BASIC_BOSS, 27), (SKILL_COOLDOWN, 28),
              (NA, 29))

// The source of an owned bonus; member names are parts of saved keys.
LF_NAMED_ENUM(OwnedType, int32_t, (Weapon, 0), (Armor, 1), (Skills, 2), (Companions, 3), (Hero, 4),
              (Research, 5), (Mastery, 6), (Trait, 7), (RelicSkill, 8), (RelicOwned, 9), (Collection, 10),
              (Blessing, 11), (RingBuff, 12), (None, 999))

// Whether an owned bonus of this attribute from this source reaches the hero. Attributes without an owned
// total change nothing, basic damage counts only mastery and ring buffs, and skill damage only traits, ring
// buffs and heroes; no table may grant anything else.
constexpr bool ReachesHero(AttributeType attribute, OwnedType source) {
  switch (attribute) {
    case AttributeType::HEALTH_REGEN:
    case AttributeType::DOUBLE_SHOT:
    case AttributeType::ADVANCED_ATK:
    case AttributeType::NORMAL_ENEMY_DAMAGE:
    case AttributeType::MOVE_SPEED:
    case AttributeType::BATTLE_TIME_LIMIT:
    case AttributeType::DAMAGE_BASIC_BOSS:
    case AttributeType::NA:
      return false;
    case AttributeType::DAMAGE_BASIC:
      return source == OwnedType::Mastery || source == OwnedType::RingBuff;
    case AttributeType::DAMAGE_SKILL_NORMAL:
    case AttributeType::DAMAGE_SKILL_BOSS:
      return source == OwnedType::Trait || source == OwnedType::RingBuff || source == OwnedType::Hero;
    default:
      return true;
  }
}

}  // namespace lf
