#include "tools/playtest/attentive_player.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

int SavedNumber(const std::map<std::string, std::string>& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it == saved.end() ? 0 : std::stoi(it->second);
}

// A new player on an empty data folder, touching only what a finger reaches: through the introduction,
// the first quests and the first giant boss (the fifth level) to the tenth level, with no error logged.
TEST(AttentivePlayer, GoesFromAnEmptySaveThroughTheFirstGiantBossToLevelTen) {
  constexpr int kQuestsClaimed = 7;
  constexpr int kLevelReached = 10;
  constexpr double kChunkSeconds = 30;
  constexpr double kLimitSeconds = 60 * 60;
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.seed = 1;
  options.start = StartGame;
  Driver driver(std::move(options));
  const auto player = MakePlayer("attentive");
  const auto reached = [&driver] {
    const auto saved = driver.Saved();
    return SavedNumber(saved, "doingQuestIndex") > kQuestsClaimed &&
           SavedNumber(saved, "levelBossHp") >= kLevelReached;
  };
  for (double played = 0; played < kLimitSeconds && !reached(); played += kChunkSeconds)
    player->Play(driver, kChunkSeconds);

  const auto saved = driver.Saved();
  EXPECT_EQ(saved.at("isShowTutLevel1"), "True") << "the introduction was read";
  EXPECT_GT(SavedNumber(saved, "doingQuestIndex"), kQuestsClaimed);
  EXPECT_GE(SavedNumber(saved, "levelBossHp"), kLevelReached);
  EXPECT_EQ(driver.Look().errors, 0);
}

// A player past the gear, skill and pet quests whose summons have left fragments lying about and whose
// pieces of a locked hero are enough to unlock her: within its first round of growth it levels its hero,
// enhances and equips gear, skills and companions, and unlocks the hero, all by taps.
TEST(AttentivePlayer, GrowsWhatItHasAndUnlocksAHeroFromItsPieces) {
  constexpr double kPlaySeconds = 150;
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.start = StartGame;
  options.load = {{"doingQuestIndex", "40"},
                  {"levelBossHp", "20"},
                  {"isShowTutLevel1", "True"},
                  {"isShowTutUpgradeHero", "True"},
                  {"isUpgradeRankHero", "True"},
                  {"ATTACK", "200"},
                  {"HEALTH", "200"},
                  {"gem", "0"},
                  {"expShard", "30"},
                  {"piecesPellune", "10"},
                  {"weaponFragment_3", "9"},
                  {"armorFragment_2", "9"},
                  {"skillFragment_0", "9"},
                  {"skillFragment_1", "1"},
                  {"companionFragment_0", "9"}};
  Driver driver(std::move(options));
  PlayPastTheSplash(driver);
  AttentivePlayer player;
  player.LimitAdvertisements(0);
  player.Play(driver, kPlaySeconds);

  const auto saved = driver.Saved();
  EXPECT_NE(saved.at("Pellune"), "Lock") << "the pieces unlocked the hero";
  EXPECT_EQ(player.heroesGained(), 1);
  EXPECT_GT(SavedNumber(saved, "levelHeroCurrent0"), 1) << "the shards levelled the hero";
  EXPECT_GT(SavedNumber(saved, "weaponLevel_3"), 1);
  EXPECT_GT(SavedNumber(saved, "armorLevel_2"), 1);
  EXPECT_EQ(SavedNumber(saved, "equippedWeapon"), 3) << "the only weapon owned is worn";
  EXPECT_EQ(SavedNumber(saved, "equippedArmor"), 2);
  EXPECT_GT(SavedNumber(saved, "skillLevel_0"), 1);
  EXPECT_GE(SavedNumber(saved, "skillEquippedSlot_0"), 0);
  EXPECT_GE(SavedNumber(saved, "skillEquippedSlot_1"), 0);
  EXPECT_GT(SavedNumber(saved, "companionLevel_0"), 1);
  EXPECT_EQ(SavedNumber(saved, "companionEquippedSlot_0"), 0)
      << "the only companion owned fights beside the hero";
  EXPECT_EQ(player.gemsSpent(), 0) << "no gems to spare";
  EXPECT_EQ(driver.Look().errors, 0);
}

TEST(AttentivePlayer, ReadsAmountsAsTheGameWritesThem) {
  EXPECT_EQ(AttentivePlayer::ParseAmount("950"), 950.0);
  EXPECT_EQ(AttentivePlayer::ParseAmount("12.5A"), 12500.0);
  EXPECT_EQ(AttentivePlayer::ParseAmount("2AA"), 2e81);
  EXPECT_EQ(AttentivePlayer::ParseAmount("x"), std::nullopt);
}

}  // namespace
}  // namespace lf::playtest
