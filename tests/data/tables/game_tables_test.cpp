#include "data/tables/game_tables.h"

#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lf {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped tables that a test may damage.
class DamagedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("lf_tables_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::copy(DefaultTablesFolder(), folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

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
    ADD_FAILURE() << "the damaged tables loaded";
    return TableError("", "", "", "");
  }

  fs::path folder_;
};

TEST(GameTables, ShippedTablesLoadWithTheirSizes) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  EXPECT_EQ(tables.campaignBosses.size() * Level::kStagesPerDifficulty, 2000u);
  EXPECT_EQ(tables.heroes.heroes.front().nameHero, "Vashrel");
  EXPECT_EQ(tables.heroes.heroes.back().nameHero, "Moskarn");
  EXPECT_EQ(tables.weapons.gearsData[8].name, "Steel Spear");
  EXPECT_EQ(tables.skills.rows.back().skillPrefab, "DomainExpansion");
  EXPECT_GE(tables.mainQuests.size(), 300u);
  EXPECT_EQ(tables.mainQuests[11].type, MainQuestType::Summon);
  EXPECT_EQ(tables.mainQuests[42].dungeonType, DungeonType::EvilHunt);
  EXPECT_EQ(tables.companions.rows[6].indexIdSkin, 2);
}

TEST(GameTables, WrittenTablesReadBackEqual) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  const fs::path copy = fs::temp_directory_path() / ("lf_tables_written_" + std::to_string(::getpid()));
  WriteGameTables(tables, copy);
  // Other tables of the folder (the icon registry) are not the author's.
  for (const auto& entry : fs::directory_iterator(copy)) {
    std::ifstream written(entry.path()), shipped(DefaultTablesFolder() / entry.path().filename());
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
  EXPECT_EQ(missing.Row(), "heroes[2].uniqueSkills[0]");
  EXPECT_EQ(missing.Field(), "stat");
  SetUp();
  fs::remove(folder_ / "spin.json");
  EXPECT_EQ(Failure().File(), "spin.json");
}

TEST_F(DamagedTables, RulesBetweenTablesAreChecked) {
  struct Case {
    const char* file;
    void (*edit)(nlohmann::json&);
    const char* row;
    const char* field;
  };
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
  const std::vector<PowerSurgeItem> items = {
      {OwnedType::Armor, 2, 1}, {OwnedType::Hero, 0, 1}, {OwnedType::Companions, 29, 1}};
  EXPECT_EQ(tables.GetSpriteItem(items),
            (std::vector<std::string>{tables.armors.gearsData[2].icon, tables.companions.rows[29].icon}));
  EXPECT_EQ(tables.GetGearData(OwnedType::Skills, 0), nullptr);
  EXPECT_EQ(tables.GetGearData(OwnedType::Weapon, 4)->type, "Bow");
}

}  // namespace
}  // namespace lf
