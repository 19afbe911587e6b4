#include "tools/playtest/attentive_player.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/temp_folder.h"
#include "tools/playtest/driver.h"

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

TEST(AttentivePlayer, ReadsAmountsAsTheGameWritesThem) {
  EXPECT_EQ(AttentivePlayer::ParseAmount("950"), 950.0);
  EXPECT_EQ(AttentivePlayer::ParseAmount("12.5A"), 12500.0);
  EXPECT_EQ(AttentivePlayer::ParseAmount("2AA"), 2e81);
  EXPECT_EQ(AttentivePlayer::ParseAmount("x"), std::nullopt);
}

}  // namespace
}  // namespace lf::playtest
