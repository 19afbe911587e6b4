/*
 * Pins enumeration sizes, names and numbers, and the rule for which bonuses count for the hero.
 * The checks convert in both directions, between member and number and between member and text, so
 * a renamed or moved member among those sampled fails here.
 */
#include <gtest/gtest.h>

#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"
#include "data/tables/quest_kinds.h"
#include "data/tables/research_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {
namespace {

// Member names and numbers are written into saves: these spot checks guard them.
TEST(GameEnumerations, KeepTheirSavedNamesAndNumbers) {
  EXPECT_EQ(Count<ItemType>(), 28u);
  EXPECT_EQ(static_cast<int32_t>(ItemType::EvilHuntKey), 23);
  EXPECT_EQ(Count<RewardType>(), 34u);
  EXPECT_EQ(ToString(static_cast<RewardType>(33)), "KeyDungeonRandom");
  EXPECT_EQ(Count<AttributeType>(), 30u);
  EXPECT_EQ(FromString<AttributeType>("SKILL_COOLDOWN"), AttributeType::SKILL_COOLDOWN);
  // None is not zero, so a zero-initialised OwnedType is a different value from None.
  EXPECT_EQ(static_cast<int32_t>(OwnedType::None), 999);
  EXPECT_EQ(ToString(StatsMission::InProgress), "InProgress");
  EXPECT_EQ(static_cast<int32_t>(DungeonType::EvilHunt), 1);
  EXPECT_EQ(ToString(static_cast<ItemResearchType>(23)), "GrevakBlood");
  EXPECT_EQ(ToString(static_cast<PackageIdType>(20)), "pkGemAd");
}

// The answer depends on the attribute and its source together: DAMAGE_BASIC counts from Mastery
// but not from Hero.
TEST(GameEnumerations, OnlyBonusesThatCountReachTheHero) {
  EXPECT_TRUE(ReachesHero(AttributeType::ATTACK, OwnedType::Research));
  EXPECT_FALSE(ReachesHero(AttributeType::DOUBLE_SHOT, OwnedType::Mastery));
  EXPECT_TRUE(ReachesHero(AttributeType::DAMAGE_BASIC, OwnedType::Mastery));
  EXPECT_FALSE(ReachesHero(AttributeType::DAMAGE_BASIC, OwnedType::Hero));
  EXPECT_TRUE(ReachesHero(AttributeType::DAMAGE_SKILL_NORMAL, OwnedType::Trait));
  EXPECT_FALSE(ReachesHero(AttributeType::DAMAGE_SKILL_NORMAL, OwnedType::Research));
}

}  // namespace
}  // namespace lf
