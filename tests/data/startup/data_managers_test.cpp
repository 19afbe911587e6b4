/*
 * Runs all the data managers together over the shipped tables, through the same start-up sequence
 * as the game, to check defaults and repeated loading. The tables are loaded once for the whole
 * suite, while every test and every restart builds new managers over them. Values are read through
 * Instance() or from the store, so no test holds a pointer to a manager that a restart has ended.
 */
#include "data/startup/data_managers.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/shell/startup.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "data/store/secure_player_prefs.h"
#include "data/tables/game_tables.h"

namespace lf {
namespace {

// The saved state as the game keeps it: every manager on a kept node over the shipped tables, loaded by
// the start-up sequence.
class DataManagersTest : public testing::SaveTest {
 protected:
  // Shared by the suite because the tables are only read from here on, and reading them for each
  // test would be repeated work.
  static void SetUpTestSuite() {
    tables = std::make_unique<GameTables>(LoadGameTables(DefaultTablesFolder()));
  }
  static void TearDownTestSuite() { tables.reset(); }

  DataManagersTest() { Start(); }

  void Start() {
    // Managers are placed and loaders registered before LoadManagers runs them. All of it is
    // repeated after a restart, since the new runtime begins with an empty scene.
    AddDataManagers(scene->AddRoot("Managers"), *tables);
    RegisterDataLoaders();
    RegisterCoinLoader();
    Startup::LoadManagers();
  }
  void RestartGame() {
    Restart();
    Start();
  }
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> entries;
    // Names and values are taken as stored, without decrypting, so a change in any entry shows.
    for (const std::string& name : Store().Keys()) entries[name] = Store().GetString(name);
    return entries;
  }

  static inline std::unique_ptr<GameTables> tables;
};

TEST_F(DataManagersTest, AFirstStartWritesEveryManagersDefaults) {
  EXPECT_EQ(errors, 0);
  // A few keys from each manager, including high indices such as 34, which shows that the defaults
  // reach far into the shipped tables.
  const std::pair<const char*, const char*> samples[] = {{"pickaxe", "64"},
                                                         {"KeyDungeon3", "3"},
                                                         {"Vashrel", "Selected"},
                                                         {"Moskarn", "Lock"},
                                                         {"doingQuestIndex", "0"},
                                                         {"skillSlotState_5", "0"},
                                                         {"summonLevel_Companions", "1"},
                                                         {"statsMissionSushiQuillan", "Unlock"},
                                                         {"levelGrevakBlood", "0"},
                                                         {"weaponLevel_34", "1"},
                                                         {"armorFragment_34", "0"},
                                                         {"companionEquippedSlot_29", "-1"},
                                                         {"equippedArmor", "-1"},

                                                         {"ATTACK", "0"}};
  for (const auto& [key, value] : samples) {
    EXPECT_EQ(SecurePlayerPrefs::GetString(key, "<missing>"), value) << key;
  }
  // Only a positive value is asked for, so retuning the shipped tables does not break the test.
  EXPECT_GT(HeroData::Instance()->GetBasicDamage(), LargeNumber::Zero());
}

TEST_F(DataManagersTest, AHundredRestartsChangeNoValue) {
  PlayerData::Instance()->SetGem(LargeNumber(1234));
  PlayerData::Instance()->SetOwnerEffect(AttributeType::ATTACK, LargeNumber(12.5f), OwnedType::Research,
                                         false);
  // Settles what a later start changes before the snapshot is taken, as in the profile's own test.
  RestartGame();
  const auto before = Snapshot();
  for (int i = 0; i < 100; ++i) RestartGame();
  EXPECT_EQ(Snapshot(), before);
  // Counts over all the restarts, so a loader that logs an error but keeps its values still fails.
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace lf
