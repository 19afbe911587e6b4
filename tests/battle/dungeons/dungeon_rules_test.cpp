/*
 * Checks the dungeon helpers for table rows, countdown texts and trait damage with plain values,
 * without a scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/dungeons/dungeon_rules.h"

namespace lf {
namespace {

using namespace dungeon_rules;

TEST(DungeonRules, ALevelBeyondItsTableReadsTheLastRow) {
  const std::vector<int> rows{10, 20, 30};
  // Three rows end at index 2, so 3 and 250 read 30, and -1 reads the first row.
  for (const auto& [level, row] : {std::pair{0, 10}, {2, 30}, {3, 30}, {250, 30}, {-1, 10}})
    EXPECT_EQ(RowOrLast(rows, level), row) << level;
  EXPECT_THROW(RowOrLast(std::vector<int>{}, 0), std::out_of_range);
}

TEST(DungeonRules, TheRefillCountdownShowsHoursAndMinutesToTheEndOfTheDay) {
  EXPECT_EQ(RefreshCountdownText(SecondsToEndOfDay(23, 59, 58)), "00h : 00m");
  // Midnight is 5 h 8 min away, yet 07 is expected: the day ends just before midnight and started
  // minutes are dropped.
  EXPECT_EQ(RefreshCountdownText(SecondsToEndOfDay(18, 52, 0)), "05h : 07m");
  EXPECT_EQ(RefreshCountdownText(-3), "00h : 00m");
  EXPECT_EQ(KeysText(0), "0/2");
  EXPECT_EQ(CountdownText(4.26f), "4.3");
  EXPECT_EQ(CountdownText(-0.1f), "0.0");
}

TEST(DungeonRules, TheTraitDamageCountsEveryEmptiedBarAndThePartOfTheCurrentOne) {
  const std::vector<LargeNumber> bars{LargeNumber(100), LargeNumber(200), LargeNumber(400)};
  EXPECT_EQ(TraitDamageTaken(bars, 0, LargeNumber(100), LargeNumber(40)), LargeNumber(60));
  EXPECT_EQ(TraitDamageTaken(bars, 2, LargeNumber(400), LargeNumber(400)), LargeNumber(300));
  // Bars past the table count as its last.
  EXPECT_EQ(TraitDamageTaken(bars, 4, LargeNumber(400), LargeNumber(300)), LargeNumber(1200));
}

}  // namespace
}  // namespace lf
