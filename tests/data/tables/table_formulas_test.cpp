/*
 * Checks the arithmetic and text parsing of the table types on small hand-made rows, so no table
 * files are loaded. Most cases set just the fields that their formula reads and compare the result
 * with a number that can be worked out by hand. The later tests cover the helpers that fill rows
 * in from text or from a few parameters, followed by the collection badge and the spreadsheet
 * converters.
 */
#include <gtest/gtest.h>

#include "data/tables/collectible_tables.h"
#include "data/tables/hero_tables.h"
#include "data/tables/quest_tables.h"
#include "data/tables/research_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/table_import.h"

namespace lf {
namespace {

TEST(GearFormulas, EquipEffectGrowsByAFallingStep) {
  const GearData gear{.baseEffect = 10, .min = 1, .max = 2};
  EXPECT_FLOAT_EQ(gear.GetEffectByLevel(1).ToFloat(), 10.0f);
  // Level 1 gives the base alone. Levels 2 and 3 add 1.99 and 1.98, so the effect is 13.97. The
  // step starts at max, 2, and stops falling at min, 1, which it has reached by level 500.
  EXPECT_NEAR(gear.GetEffectByLevel(3).ToFloat(), 10.0f + 1.99f + 1.98f, 1e-4f);
  EXPECT_FLOAT_EQ(gear.CalculateGrowth(1), 2.0f);
  EXPECT_FLOAT_EQ(gear.CalculateGrowth(500), 1.0f);
  const GearData owned{.slope = 3, .constant = 4};
  // The owned effect is a straight line: 3 x 10 + 4 = 34.
  EXPECT_FLOAT_EQ(owned.GetOwnedEffectByLevel(10).ToFloat(), 34.0f);
}

TEST(GearFormulas, NamesAndKinds) {
  // Rarities that begin with "Of" follow the type as "of ...", while the others stand before it.
  EXPECT_EQ((GearData{.type = "Bow", .rarity = GearRarity::OfDarkness}).GenerateName(), "Bow of Darkness");
  EXPECT_EQ((GearData{.type = "Spear", .rarity = GearRarity::Steel}).GenerateName(), "Steel Spear");
  EXPECT_EQ((GearData{.type = "Axe", .rarity = GearRarity::OfArchangel}).GenerateName(), "Axe of Archangel");

  GearsTable weapons{GearType::Weapon, {}, {}};
  weapons.gearsData = {GearData{.id = 0, .type = "Axe", .rarity = GearRarity::Legendary, .icon = "axe"},
                       GearData{.id = 1, .type = "Helm", .rarity = GearRarity::Normal}};
  // This call drops rows whose type does not belong to the table's kind, here the Helm among
  // weapons, and fills in the names. The lookups below therefore find no Normal gear.
  weapons.OnCreateData();
  ASSERT_EQ(weapons.gearsData.size(), 1u);
  EXPECT_EQ(weapons.gearsData[0].name, "Legendary Axe");
  EXPECT_EQ(weapons.GetGearsByRarity(GearRarity::Legendary).size(), 1u);
  EXPECT_TRUE(weapons.GetGearsByRarity(GearRarity::Normal).empty());
  EXPECT_EQ(weapons.GetIcon(0), "axe");
  // An unknown id gives an empty icon name and does not throw.
  EXPECT_EQ(weapons.GetIcon(7), "");
}

TEST(SkillAndCompanionFormulas, CooldownStatsAndSpeed) {
  const SkillData skill{.cooldown = 10, .stat = LargeNumber(100.0f), .statIncreasePerLevel = 5};
  // Level 19 takes 1.9 off the 10, which is 0.1 for each level. The stat below counts from level 1
  // instead: at level 3 it has grown twice, 100 + 2 x 5 = 110.
  EXPECT_FLOAT_EQ(skill.GetTimeCooldown(19), 8.1f);
  EXPECT_FLOAT_EQ(skill.GetCurrentStat(3).ToFloat(), 110.0f);

  const CompanionData companion{.atkSpeed = 1,
                                .baseCorrectionFactor = 0.5f,
                                .constant = 0.1f,
                                .traits = {CompanionTrait::Day, CompanionTrait::Night}};
  // Bonuses are matched by trait: Night adds its 0.1, and Day has no entry and changes nothing.
  EXPECT_FLOAT_EQ(companion.GetAtkSpeed({{CompanionTrait::Night, 0.1f}}), 1.1f);
  EXPECT_FLOAT_EQ(companion.GetCorrectionFactor(6), 1.0f);
  // The factor at level 6 is 0.5 + 5 x 0.1 = 1, so the attack is 200 x 1 x 1.5 = 300.
  EXPECT_FLOAT_EQ(companion.GetAttack(LargeNumber(200.0f), 6, 1.5f).ToFloat(), 300.0f);
}

TEST(HeroFormulas, StatCostsAndPromotions) {
  const StatData curve{.a = 7, .b = 3, .d = 1, .r1 = 0.01, .r2 = 0.02, .maxLevel = 100, .k = 100};
  // Level 0 is a case of its own that costs a alone. The general formula would give 1 + 7 = 8.
  EXPECT_EQ(curve.GetCost(0), LargeNumber(7.0f));
  // d x 1.02^L x (L+1)^e + a + L b, rounded half to even.
  const double expected = std::nearbyint(std::pow(1.02, 10) * std::pow(11.0, 11.0 / 100.0 * 0.1 + 2) + 37);
  // With L = 10 the exponent is 2.011, and the power part is about 151.4. Adding 7 + 10 x 3 gives
  // about 188.4, which rounds to 188.
  EXPECT_EQ(curve.GetCost(10).ToInt(), static_cast<int>(expected));
  const StatData halves{.a = 0, .b = 0, .d = 0.5, .r1 = 0, .r2 = 0, .k = 1};  // 0.5 x 1 x 2^2.2 ~ 2.297
  EXPECT_EQ(halves.GetCost(1), LargeNumber(2.0f));

  EXPECT_EQ(PromotionIndexAt(120), 1);
  EXPECT_EQ(PromotionIndexAt(121), std::nullopt);
  EXPECT_TRUE(ItemHeroData::IsMaxLevel200(200));

  ItemHeroData hero;
  hero.uniqueSkills.push_back(SkillData{.stat = LargeNumber(2.0f)});
  EXPECT_NEAR(hero.GetStat(1, 11, LargeNumber(20.0f)).ToFloat(), 3.2f, 1e-5f);

  UpgradesStatTable stats;
  stats.attributeMap[AttributeType::ATTACK] = curve;
  // An attribute without a curve gives a null pointer, so callers must test the result before
  // using it.
  EXPECT_EQ(stats.GetStatData(AttributeType::COIN_OB), nullptr);

  ItemMasteryData slot{.maxLevel = 4};
  slot.AutoSetBonus(2, 1.5f);
  // The list gets maxLevel entries, starting at 1.5 and rising by 2 each: the fourth is 1.5 + 3 x
  // 2 = 7.5.
  EXPECT_EQ(slot.bonus, (std::vector<float>{1.5f, 3.5f, 5.5f, 7.5f}));
}

TEST(TraitAndRelicFormulas, WeightedGradesAndGroups) {
  TraitTable traits;
  traits.traitDatas = {{TraitType::C, 50}, {TraitType::B, 30}, {TraitType::A, 20}};
  // The weights add up to the limits 50, 80 and 100. A roll of 85.5 lies past 80 and picks A, 49.9
  // lies within the first 50 and picks C, and 100.5 lies beyond the total and falls back to the
  // first row.
  EXPECT_EQ(traits.PickTraitData(85.5f).type, TraitType::A);
  EXPECT_EQ(traits.PickTraitData(100.5f).type, TraitType::C);
  EXPECT_EQ(traits.PickTraitData(49.9f).type, TraitType::C);
  // A grade that is not in the list comes back as F, so a caller gets a usable row, not an error.
  EXPECT_EQ(traits.GetTraitDataByType(TraitType::Sss).type, TraitType::F);

  RelicTable relics;
  relics.ownedEffectByRarityArray = {{.rarity = RelicType::Gems,
                                      .ownedEffectsPercentAtk = {LargeNumber(1.0f), LargeNumber(4.0f)},
                                      .relics = {3}}};
  // The relic's id selects the group that lists it, and the second argument is a zero-based index,
  // so 1 reads the second effect. An id in no group gives zero.
  EXPECT_EQ(relics.GetOwnedEffectAtk(3, 1), LargeNumber(4.0f));
  EXPECT_EQ(relics.GetOwnedEffectAtk(9, 1), LargeNumber::Zero());
  // With no values at all, the stat is 0 and the index is not used to read the empty list.
  EXPECT_EQ((RelicData{}).GetStats(5), 0.0f);
  EXPECT_EQ((CollectionData{.attribute = AttributeType::CRITICAL_CHANCE}).GetStringStats(), "ERROR");
  EXPECT_EQ((CollectionData{.attribute = AttributeType::PET_SPD}).GetStringStats(),
            "text_CompanionAttackSpeed");
}

TEST(QuestFormulas, DescriptionsFillTheirFields) {
  struct Case {
    MainQuestType type;
    const char* description;
    void (*check)(const MainQuestData&);
  };
  // Stages are numbered through in tens: "2-5" is (2 - 1) x 10 + 5 = 15, and "3 - 4" is 24. Spaces
  // around the dash are accepted, and so are difficulty names of two words.
  const Case cases[] = {
      {MainQuestType::Enhance, "Enhance HEALTH RECOVERY 30",
       [](const MainQuestData& q) {
         EXPECT_EQ(q.attributeType, AttributeType::HEALTH_REGEN);
         EXPECT_EQ(q.targetAttributeLevel, 30);
       }},
      {MainQuestType::Enhance, "Enhance ATTACK SPEED 5",
       [](const MainQuestData& q) { EXPECT_EQ(q.attributeType, AttributeType::ATTACK_SPEED); }},
      {MainQuestType::ClearLevel, "Clear Normal 2-5",
       [](const MainQuestData& q) { EXPECT_EQ(q.level, (Level{Difficulty::Normal, 15, ""})); }},
      {MainQuestType::ClearLevel, "Clear VeryHard 1-1",
       [](const MainQuestData& q) { EXPECT_EQ(q.level, (Level{Difficulty::VeryHard, 1, ""})); }},
      {MainQuestType::ClearLevel, "Clear Hell III 3 - 4",
       [](const MainQuestData& q) { EXPECT_EQ(q.level, (Level{Difficulty::Hell_III, 24, ""})); }},
      {MainQuestType::ClearDungeon, "Clear Gold Rush 3 times",
       [](const MainQuestData& q) {
         EXPECT_EQ(q.dungeonType, DungeonType::GoldRush);
         EXPECT_EQ(q.requestAmount, 3);
       }},
      {MainQuestType::Summon, "Summon Companions 15 times",
       [](const MainQuestData& q) {
         EXPECT_EQ(q.summonType, SummonType::Companions);
         EXPECT_EQ(q.requestAmount, 15);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    MainQuestData quest{.description = c.description, .type = c.type};
    // The parser fills the quest in place and returns true, so the check has to run on the same
    // object afterwards.
    EXPECT_TRUE(AssignQuestRequest(quest));
    c.check(quest);
  }
  // A kind with no request fields keeps its row as it was.
  MainQuestData levelUp{.description = "Level the hero up 30 times", .type = MainQuestType::UpgradeLevelHero};
  EXPECT_FALSE(AssignQuestRequest(levelUp));
  EXPECT_EQ(levelUp.requestAmount, 0);
  MainQuestData noLevel{.description = "Clear the forest", .type = MainQuestType::ClearLevel};
  // A quest of a kind that needs a level must name one; text without it throws and is not left at
  // a default level.
  EXPECT_THROW(AssignQuestRequest(noLevel), std::invalid_argument);
  EXPECT_THROW(GetRewardDungeonKey(DungeonType::SecretUndeadRoom), std::out_of_range);
  EXPECT_EQ(GetRewardDungeonKey(DungeonType::GaintDemon), RewardType::GiantDemonKey);
}

TEST(QuestFormulas, ConditionsOpenOnTheirGauges) {
  const QuestDailyDayItemData mine{.condition = DailyDayCondition::MineOpened};
  EXPECT_FALSE(mine.IsActive({.levelBossHp = 28}));
  // 28 and 29 lie on either side of the limit, so this pins the exact point of opening. The relic
  // stone is pinned the same way at 63 and 64.
  EXPECT_TRUE(mine.IsActive({.levelBossHp = 29}));
  const QuestDailyDayItemData hunt{.condition = DailyDayCondition::EvilHuntOpened};
  EXPECT_TRUE(hunt.IsActive({.mainQuestIndex = 42}));

  const GenerateItem relicStone{.item = GenerateItemType::RelicStone};
  EXPECT_FALSE(relicStone.IsValid({.levelBossHp = 63}));
  EXPECT_TRUE(relicStone.IsValid({.levelBossHp = 64}));
  const GenerateData slot{.slot = 1, .generateItems = {{GenerateItemType::TraitPoint, "1", 5}}};
  // The picker returns index 0, which would select the single item. The null result shows that
  // items are filtered by the gauges before one is picked.
  EXPECT_EQ(slot.GetRandomGenerateItem({.levelBossHp = 10}, [](int32_t) { return 0; }), nullptr);
}

TEST(RewardFormulas, AuthoringLists) {
  DataBlessing blessing{.startValue = 0, .endValue = 10, .step = 2};
  blessing.FillPercentBonus();
  // Both ends are included: 0, 2, 4, 6, 8 and 10 make six entries.
  ASSERT_EQ(blessing.percentBonus.size(), 6u);
  EXPECT_EQ(blessing.percentBonus[5], LargeNumber(10.0f));

  TraitBossHealthTable trait{.level1 = LargeNumber(100.0f), .growFactor = 0.5f};
  trait.CreateList(3);
  ASSERT_EQ(trait.listDataHeathBoss.size(), 3u);
  // Each entry is the previous one times 1 + growFactor: 100, 150, 225.
  EXPECT_NEAR(trait.listDataHeathBoss[1].ToFloat(), 150.0f, 1e-3f);
  EXPECT_NEAR(trait.listDataHeathBoss[2].ToFloat(), 225.0f, 1e-3f);

  GemBossHealthTable gem{.heathBossMainLevel = {LargeNumber(1000.0f), LargeNumber(2000.0f)}};
  gem.CrateList();
  ASSERT_EQ(gem.listDataHeathBoss.size(), 2u);
  // Levels count from 0 but waves from 1, so index 9 holds wave 10.
  EXPECT_EQ(gem.listDataHeathBoss[1].level, 1);
  ASSERT_EQ(gem.listDataHeathBoss[1].listData.size(), 10u);
  EXPECT_EQ(gem.listDataHeathBoss[1].listData[9].wave, 10);
  // Wave 9 of the second level has 1900, between the first level's 1000 and its own 2000.
  EXPECT_NEAR(gem.listDataHeathBoss[1].listData[8].hpBoss.ToFloat(), 1900.0f, 1e-2f);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST(CollectionFormulas, BadgeShowsWhenEveryMemberReachesTheClaimedLevel) {
  const CollectionTable table{.collectionType = CollectionType::Skill,
                              .collections = {{.collectioneName = "pair", .id = {0, 1}, .level = {5, 10}}}};
  std::map<int32_t, int32_t> levels = {{0, 1}, {1, 1}};
  std::map<std::string, int32_t> claimed;
  const auto levelOf = [&](int32_t id) { return levels[id]; };
  // A collection without a record counts as 1, which means that nothing is claimed yet. The number
  // is also the level that every member must reach for the next bonus.
  const auto claimedOf = [&](const std::string& name) { return claimed.contains(name) ? claimed[name] : 1; };
  EXPECT_TRUE(table.IsCheckNotiButtonCollection(levelOf, claimedOf));
  // The next bonus now asks for level 2 from both members, and they stand at 1. Levels 2 and 3
  // below satisfy it.
  claimed["pair"] = 2;
  EXPECT_FALSE(table.IsCheckNotiButtonCollection(levelOf, claimedOf));
  levels = {{0, 2}, {1, 3}};
  EXPECT_TRUE(table.IsCheckNotiButtonCollection(levelOf, claimedOf));
  // Both bonuses claimed: nothing is left to grant, however high the members go.
  claimed["pair"] = 3;
  levels = {{0, 9}, {1, 9}};
  EXPECT_FALSE(table.IsCheckNotiButtonCollection(levelOf, claimedOf));
  const CollectionTable empty{.collectionType = CollectionType::Gear,
                              .collections = {{.collectioneName = "none", .level = {1}}}};
  // With no members there is nobody below the level, so the condition holds and the badge shows.
  EXPECT_TRUE(empty.IsCheckNotiButtonCollection(levelOf, claimedOf));
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST(TableImport, ReadsSpreadsheetLists) {
  EXPECT_EQ(ConvertMergeCostArray("2, 3,5"), (std::vector<int32_t>{2, 3, 5}));
  // An empty item between commas is refused, not skipped or read as 0, while spaces around a
  // number are accepted.
  EXPECT_THROW(ConvertMergeCostArray("2,,5"), std::invalid_argument);
  EXPECT_EQ(ConvertLargeNumberArray("1.5A,2B"),
            (std::vector<LargeNumber>{LargeNumber(1.5f, 1), LargeNumber(2.0f, 2)}));
  const OwnedEffectByRarity owned = ConvertOwnedEffect(Rarity::Epic, "5%,12.5%");
  EXPECT_EQ(owned.rarity, Rarity::Epic);
  // The percent sign is dropped without dividing by 100, so "12.5%" is stored as 12.5.
  EXPECT_EQ(owned.ownedEffectsPercent[1], LargeNumber(12.5f));
  const DataBoss boss = DataBoss::GenerateData("60 1.2A 3B", Difficulty::Hard);
  EXPECT_EQ(boss.waveType, Difficulty::Hard);
  EXPECT_EQ(boss.health, (std::vector<std::string>{"60", "1.2A", "3B"}));

  CollectionTable collections{.collectionType = CollectionType::Skill,
                              .collections = {{.collectioneName = "pair", .requiredObjects = {"c", "a"}}}};
  collections.SetUp({"a", "b", "c"});
  // Names become their positions in the list passed to SetUp. The ids come out ascending, not in
  // the order of requiredObjects: "c" is 2 and "a" is 0, yet 0 stands first.
  EXPECT_EQ(collections.collections[0].id, (std::vector<int32_t>{0, 2}));

  RelicData relic{.x = {1, 2, 3}};
  relic.SetOwnerEffect(1);
  // The value at index 0 stays as it is, and those from index 1 on become ten times larger.
  EXPECT_EQ(relic.x, (std::vector<float>{1, 20, 30}));
}

}  // namespace
}  // namespace lf
