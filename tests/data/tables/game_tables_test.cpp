/*
 * Loads the shipped game tables and checks their content, then damages copies of them to check
 * what the loader reports. The content tests guard balance rules that span whole tables, and one
 * test writes the tables out and compares the result with the shipped files. The damage tests edit
 * a JSON file in a private folder, load that folder, and expect a TableError naming the file, row
 * and field.
 */
#include "data/tables/game_tables.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lf {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped tables that a test may damage.
class DamagedTables : public ::testing::Test {
 protected:
  // Tests also call this halfway through to get an undamaged copy again, so it must clear the
  // folder before copying. The process id keeps test processes that run at the same time out of
  // each other's folders.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("lf_tables_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::copy(DefaultTablesFolder(), folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The file is parsed completely before it is opened for writing, which empties it. The temporary
  // output stream closes at the end of its statement, so a following load sees the whole edit.
  template <class Edit>
  void Change(const std::string& file, Edit&& edit) {
    std::ifstream in(folder_ / file);
    nlohmann::json json = nlohmann::json::parse(in);
    edit(json);
    std::ofstream(folder_ / file) << json.dump();
  }

  // Loads and returns where it failed.
  TableError Failure() {
    try {
      LoadGameTables(folder_);
    } catch (const TableError& e) {
      return e;
    }
    // ADD_FAILURE records the failure and carries on, which a function returning a value needs;
    // FAIL() contains a plain return and would not compile here. The empty error then fails the
    // caller's comparisons too.
    ADD_FAILURE() << "the damaged tables loaded";
    return TableError("", "", "", "");
  }

  fs::path folder_;
};

TEST(GameTables, ShippedTablesLoadWithTheirSizes) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  // One boss row serves kStagesPerDifficulty stages, so the product is the number of stages
  // covered.
  EXPECT_EQ(tables.campaignBosses.size() * Level::kStagesPerDifficulty, 2000u);
  // Names at fixed positions pin the row order, which matters because other code finds rows by
  // index.
  EXPECT_EQ(tables.heroes.heroes.front().nameHero, "Vashrel");
  EXPECT_EQ(tables.heroes.heroes.back().nameHero, "Moskarn");
  EXPECT_EQ(tables.weapons.gearsData[8].name, "Steel Spear");
  EXPECT_EQ(tables.skills.rows.back().skillPrefab, "DomainExpansion");
  EXPECT_GE(tables.mainQuests.size(), 300u);
  EXPECT_EQ(tables.mainQuests[11].type, MainQuestType::Summon);
  // The quest condition EvilHuntOpened is tested as open at main quest index 42, the position of
  // this row.
  EXPECT_EQ(tables.mainQuests[42].dungeonType, DungeonType::EvilHunt);
  EXPECT_EQ(tables.companions.rows[6].indexIdSkin, 2);
}

// Each relic's value is on the scale of what its effect changes, and grows the way that makes a higher
// level better: intervals shrink, boosts grow, and nothing reaches a value that stops or breaks a fight.
TEST(GameTables, EveryRelicIsBetterAtEachLevelAndKeepsTheBattleSound) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  const auto& relics = tables.relics.relics;
  // Ids serve as indices here, so the relic with id n must stand at position n.
  const auto first = [&](int id) { return relics[id].x.front(); };
  const auto last = [&](int id) { return relics[id].x.back(); };
  for (const RelicData& relic : relics) {
    SCOPED_TRACE(relic.describe);
    ASSERT_EQ(relic.x.size(), 200u);
    ASSERT_EQ(relic.y.size(), 200u);
    const bool shrinks = relic.id == 2 || relic.id == 3 || relic.id == 9 || relic.id == 25;
    const bool slows = relic.id == 0;  // a negative percent of the foes' speed
    for (std::size_t level = 1; level < relic.x.size(); ++level) {
      if (shrinks || slows) {
        // Equal neighbours are allowed, since a level may leave the value unchanged. The checks
        // after the loop bound the ends of the curves.
        EXPECT_LE(relic.x[level], relic.x[level - 1]);
      } else {
        EXPECT_GE(relic.x[level], relic.x[level - 1]);
      }
      EXPECT_GE(relic.y[level], relic.y[level - 1]);
      EXPECT_EQ(relic.y[level], std::trunc(relic.y[level])) << "the effects take Y as a whole number";
    }
  }
  EXPECT_GT(first(2), last(2));
  EXPECT_GT(last(3), 1) << "the free soulblade lasts one second less than its interval";
  EXPECT_GE(last(9), 5) << "five Day companions still leave a spike every attack or more";
  EXPECT_GE(first(11), 100) << "the owl's blow must beat the pet's own";
  EXPECT_GE(first(12), 100) << "Emberfang's swords must not weaken the skill";
  EXPECT_GE(relics[12].y.front(), 1);
  EXPECT_GT(first(13), 1) << "a new hero attacks at 1";
  EXPECT_LE(last(13), 5);
  for (const int id : {10, 14}) EXPECT_LE(last(id), 0.8f) << "a companion attacks at about 0.8";
  // Five companions and a pet hit about every 1.25 seconds: at most a second of cooldown won back a second.
  EXPECT_LE(last(15) * 5 * 0.8f, 1.0f);
  // At its strongest, the slow takes less than half of the foes' speed.
  EXPECT_GT(last(0), -50);
  EXPECT_LE(last(22), 60);
  for (const int id : {7, 16, 18, 20, 21, 23, 24, 27}) EXPECT_EQ(last(id), std::trunc(last(id)));
}

// Crit chance is compared with a chance from 0 to 1, so no upgrade level goes past a sure hit.
TEST(GameTables, CritChanceStaysAChanceOverEveryUpgradeLevel) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  const StatData* crit = tables.statUpgrades.GetStatData(AttributeType::CRITICAL_CHANCE);
  ASSERT_NE(crit, nullptr);
  // A first level above zero means that the first upgrade already has an effect. The small margin
  // at the top level absorbs float rounding in a value meant to end at 1.
  EXPECT_GT(crit->GetValue(1), 0.0f);
  EXPECT_LE(crit->GetValue(crit->maxLevel), 1.0f + 1e-4f);
}

// A hero has five trait rows: every tier of every set effect is within their reach.
TEST(GameTables, EveryTraitSetTierCanBeReachedWithFiveRows) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  for (const TraitSetEffectsData& set : tables.traits.traitSetEffectsData) {
    SCOPED_TRACE(set.des);
    // Stops here on an empty list, since back() below needs an element.
    ASSERT_FALSE(set.millionStone.empty());
    EXPECT_EQ(set.millionStone.size(), set.percentOwnerStats.size());
    // The loop below requires the thresholds to rise strictly, so a last one of at most 5 bounds
    // all the others.
    EXPECT_LE(set.millionStone.back(), 5);
    for (std::size_t k = 1; k < set.millionStone.size(); ++k) {
      // Index k means the same tier in both lists: a later tier must ask for more and also pay
      // more.
      EXPECT_GT(set.millionStone[k], set.millionStone[k - 1]);
      EXPECT_GT(set.percentOwnerStats[k], set.percentOwnerStats[k - 1]);
    }
  }
}

TEST(GameTables, WrittenTablesReadBackEqual) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  const fs::path copy = fs::temp_directory_path() / ("lf_tables_written_" + std::to_string(::getpid()));
  WriteGameTables(tables, copy);
  // Other tables of the folder (the icon registry) are not the author's.
  for (const auto& entry : fs::directory_iterator(copy)) {
    std::ifstream written(entry.path()), shipped(DefaultTablesFolder() / entry.path().filename());
    // Comparing parsed values ignores whitespace and the order of object keys, so the files need
    // not match byte for byte.
    EXPECT_EQ(nlohmann::json::parse(shipped), nlohmann::json::parse(written)) << entry.path().filename();
  }
  fs::remove_all(copy);
}

TEST_F(DamagedTables, ABadValueNamesItsFileRowAndField) {
  Change("skills.json", [](auto& json) { json["rows"][4]["rarity"] = "Shiny"; });
  const TableError error = Failure();
  EXPECT_EQ(error.File(), "skills.json");
  EXPECT_EQ(error.Row(), "rows[4]");
  EXPECT_EQ(error.Field(), "rarity");
}

TEST_F(DamagedTables, AMissingFieldOrFileStopsTheStart) {
  Change("heroes.json", [](auto& json) { json["heroes"][2]["uniqueSkills"][0].erase("stat"); });
  const TableError missing = Failure();
  // The row is the path to the object that lacks the field, through nested lists; the field itself
  // is reported separately.
  EXPECT_EQ(missing.Row(), "heroes[2].uniqueSkills[0]");
  EXPECT_EQ(missing.Field(), "stat");
  // Restores heroes.json first, so that the missing spin.json is the one fault left to report.
  SetUp();
  fs::remove(folder_ / "spin.json");
  EXPECT_EQ(Failure().File(), "spin.json");
}

TEST_F(DamagedTables, RulesBetweenTablesAreChecked) {
  struct Case {
    const char* file;
    // A plain function pointer is enough because the lambdas capture nothing; one with a capture
    // would not convert.
    void (*edit)(nlohmann::json&);
    const char* row;
    const char* field;
  };
  // An empty row stands for a fault of the list as a whole. Erasing index 1999 from the coin
  // levels, for example, makes the list too short without making any remaining row wrong.
  const Case cases[] = {
      {"summon.json", [](auto& j) { j["levels"][3]["rates"][0] = 0.9; }, "levels[3]", "rates"},
      {"power_surge.json", [](auto& j) { j["rewards"][1]["rewardTypes"][2]["id"] = 21; }, "rewards[1]",
       "rewardTypes"},
      {"main_quests.json", [](auto& j) { j["quests"][5]["type"] = "Try"; }, "quests[5]", "type"},
      {"main_quests.json", [](auto& j) { j["quests"][2]["targetAttributeLevel"] = 100000; }, "quests[2]",
       "targetAttributeLevel"},
      {"mastery.json", [](auto& j) { j["slots"][0]["itemMasteryType"] = "MOVE_SPEED"; }, "slots[0]",
       "itemMasteryType"},
      {"research.json", [](auto& j) { j["items"][2]["attribute"] = "DAMAGE_BASIC"; }, "items[2]",
       "attribute"},
      {"spin.json", [](auto& j) { j["slices"][0]["itemType"] = "Amethyst"; }, "slices[0]", "itemType"},
      {"main_quests.json", [](auto& j) { j["quests"][9]["rewardType"] = "WoodenChest"; }, "quests[9]",
       "rewardType"},
      {"coins.json", [](auto& j) { j["levels"].erase(1999); }, "", "levels"},
      {"traits.json", [](auto& j) { j["grades"][0]["percentValue"] = 10; }, "", "grades"},
      {"weapons.json", [](auto& j) { j["gears"][3]["type"] = "Helm"; }, "gears[3]", "type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // A fresh copy for each case keeps an earlier damage from being reported in place of the
    // current one.
    SetUp();
    Change(c.file, c.edit);
    const TableError error = Failure();
    EXPECT_EQ(error.File(), c.file);
    EXPECT_EQ(error.Row(), c.row);
    EXPECT_EQ(error.Field(), c.field);
  }
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST(GameTables, PowerSurgeItemsPointIntoTheirTables) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  // The second number is the row index in the table that the type selects. Three items give two
  // icons: the Hero item adds none and leaves no gap in the result.
  const std::vector<PowerSurgeItem> items = {
      {OwnedType::Armor, 2, 1}, {OwnedType::Hero, 0, 1}, {OwnedType::Companions, 29, 1}};
  EXPECT_EQ(tables.GetSpriteItem(items),
            (std::vector<std::string>{tables.armors.gearsData[2].icon, tables.companions.rows[29].icon}));
  EXPECT_EQ(tables.GetGearData(OwnedType::Skills, 0), nullptr);
  EXPECT_EQ(tables.GetGearData(OwnedType::Weapon, 4)->type, "Bow");
}

}  // namespace
}  // namespace lf
