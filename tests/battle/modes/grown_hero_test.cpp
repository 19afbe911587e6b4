#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/fighters/base_state_spam_enemy.h"
#include "battle/fighters/heath_bar.h"
#include "battle/modes/campaign_level.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "data/profile_fixture.h"
#include "data/tables/game_tables.h"

namespace lf {
namespace {

// Every weapon or armour owned at the top level, and the best of them worn: the percent it all adds.
LargeNumber GrownGear(const GearsTable& gears) {
  LargeNumber owned, worn;
  for (const GearData& gear : gears.gearsData) {
    owned = owned + gear.GetOwnedEffectByLevel(kMaxCollectibleLevel);
    worn = std::max(worn, gear.GetEffectByLevel(kMaxCollectibleLevel));
  }
  return owned + worn;
}

template <class Row>
LargeNumber GrownCollectibles(const CollectibleTable<Row>& table) {
  LargeNumber owned;
  for (const Row& row : table.rows) owned = owned + table.GetOwnedEffect(row.rarity, kMaxCollectibleLevel);
  return owned;
}

// The hero roster of the shipped tables with every stat upgrade, weapon, armour, skill, companion and relic
// at the top of its table. Ranks, research, mastery, traits, collections, blessings, skills cast, the pet's
// own blows, critical hits and extra shots would add more; the check does without them.
class GrownHero : public testing::ProfileTest {
 protected:
  GrownHero() : tables(LoadGameTables(DefaultTablesFolder())) {
    heroTable = tables.heroes;
    stats = tables.statUpgrades;
    for (const auto& [attribute, curve] : stats.attributeMap)
      SecurePlayerPrefs::SetInt(ToString(attribute), curve.maxLevel);
    LargeNumber relicAttack, relicHealth;
    for (const OwnedEffectByType& group : tables.relics.ownedEffectByRarityArray) {
      const auto relics = static_cast<float>(group.relics.size());
      relicAttack = relicAttack + group.ownedEffectsPercentAtk.back() * relics;
      relicHealth = relicHealth + group.ownedEffectsPercentHp.back() * relics;
    }
    Own("OwnedPercentAtk", OwnedType::Weapon, GrownGear(tables.weapons));
    Own("OwnedPercentHp", OwnedType::Armor, GrownGear(tables.armors));
    Own("OwnedPercentAtk", OwnedType::Skills, GrownCollectibles(tables.skills));
    Own("OwnedPercentAtk", OwnedType::Companions, GrownCollectibles(tables.companions));
    Own("OwnedPercentAtk", OwnedType::RelicOwned, relicAttack);
    Own("OwnedPercentHp", OwnedType::RelicOwned, relicHealth);
    StartGame();
  }

  static void Own(std::string_view total, OwnedType source, const LargeNumber& percent) {
    SecurePlayerPrefs::SetLargeNumber(fmt::format("{}{}", total, ToString(source)), percent);
  }

  GameTables tables;
};

// A blow on average, by the battle's rule: a critical hit deals the critical multiple of the damage, any
// other blow the damage once, twice or three times by the extra-shot chances.
LargeNumber AverageBlow(HeroData& roster) {
  const auto chance = [&](AttributeType stat) {
    return std::clamp(roster.GetStat(stat).ToFloat(), 0.0f, 1.0f);
  };
  const float critical = chance(AttributeType::CRITICAL_CHANCE);
  const float triple = chance(AttributeType::TRIPLE_SHOT);
  const float twice = (1 - triple) * chance(AttributeType::DOUBLE_SHOT);
  const float shots = 3 * triple + 2 * twice + (1 - triple - twice);
  roster.GetStat(AttributeType::ATTACK);
  const LargeNumber damage = roster.GetBasicDamage();
  return damage * roster.GetStat(AttributeType::CRITICAL_DAMAGE) * critical +
         damage * ((1 - critical) * shots);
}

// The last boss of the campaign, by the boss formulas, against the hero's own blows alone at one a second
// times its attack speed (its attack clips are shorter than a second): it falls within the boss's time,
// before the boss's blows, one a second, wear the hero's health away.
TEST_F(GrownHero, BeatsTheLastLevelOfTheCampaign) {
  constexpr int kLastStage = table_sizes::kCampaignLevels - 1;
  const LargeNumber bossHealth = StateSpamEnemyNormal::BossHealth(tables.campaignBosses, kLastStage);
  const LargeNumber bossBlow = BaseStateSpamEnemy::GetDamage(bossHealth, true);
  const LargeNumber blow = AverageBlow(*roster);
  const float blowsASecond = roster->GetStat(AttributeType::ATTACK_SPEED).ToFloat();
  const LargeNumber health = roster->GetStat(AttributeType::HEALTH);
  const float seconds = (bossHealth / (blow * blowsASecond)).ToFloat();
  const std::string figures = fmt::format(
      "boss of level {}: health {}, a blow {}; the hero: a blow {} on average at {:.2f} a second, health {}, "
      "{:.1f} s to win",
      kLastStage + 1, bossHealth.ToString(), bossBlow.ToString(), blow.ToString(), blowsASecond,
      health.ToString(), seconds);
  EXPECT_LE(seconds, CampaignLevel::kBossSeconds) << figures;
  EXPECT_LT(bossBlow * std::max(1.0f, seconds), health) << figures;
}

}  // namespace
}  // namespace lf
