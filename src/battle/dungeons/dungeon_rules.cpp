/*
 * Turns dungeon values into display text and computes the countdowns and damage totals that the
 * dungeon screens and modes use. The functions share no state and get everything through their
 * arguments. Out-of-range times are clamped here, and table reads go through RowOrLast().
 */
#include "battle/dungeons/dungeon_rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace lf::dungeon_rules {

namespace {
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
// 23:59:59 as seconds since midnight: 82800 + 3540 + 59 = 86399.
constexpr int64_t kLastSecondOfDay = 23 * kSecondsPerHour + 59 * kSecondsPerMinute + 59;
}  // namespace

std::string_view TileTitle(StateSpamEnemy dungeon) {
  switch (dungeon) {
    case StateSpamEnemy::DungeonGem:
      return "Evil Hunt";
    case StateSpamEnemy::DungeonGold:
      return "Gold Rush";
    case StateSpamEnemy::DungeonRelic:
      return "Evil Lair";
    case StateSpamEnemy::DungeonTrait:
      return "Giant Demon";
    default:
      return "";
  }
}

// The second word is lower case, unlike in TileTitle(). The result becomes part of a localization
// key, so its spelling and case must match the text table.
std::string_view PreviewTitle(StateSpamEnemy dungeon) {
  switch (dungeon) {
    case StateSpamEnemy::DungeonGem:
      return "Evil hunt";
    case StateSpamEnemy::DungeonGold:
      return "Gold rush";
    case StateSpamEnemy::DungeonRelic:
      return "Evil lair";
    case StateSpamEnemy::DungeonTrait:
      return "Giant demon";
    default:
      return "";
  }
}

// The count is not capped: 3 keys read "3/2".
std::string KeysText(int32_t keys) { return fmt::format("{}/{}", keys, kDailyKeys); }

std::string RefreshCountdownText(int64_t seconds) {
  // A refresh time already passed shows as "00h : 00m". Seconds are dropped, not rounded: 18439
  // gives 5 h and 439 s over, so "05h : 07m".
  seconds = std::max<int64_t>(seconds, 0);
  return fmt::format("{:02}h : {:02}m", seconds / kSecondsPerHour,
                     seconds % kSecondsPerHour / kSecondsPerMinute);
}

// 22:30:15 is second 81015, which leaves 86399 - 81015 = 5384; 23:59:59 itself gives 0.
int64_t SecondsToEndOfDay(int hour, int minute, int second) {
  return kLastSecondOfDay - (hour * kSecondsPerHour + minute * kSecondsPerMinute + second);
}

std::string CountdownText(float seconds) { return fmt::format("{:.1f}", std::max(seconds, 0.0f)); }

LargeNumber TraitDamageTaken(const std::vector<LargeNumber>& bars, int32_t barIndex,
                             const LargeNumber& maxHealth, const LargeNumber& currentHealth) {
  LargeNumber total = maxHealth - currentHealth;
  // The empty check comes first because RowOrLast() throws on an empty table. With bars {100,
  // 200}, index 3 and 150 of 200 health left: 50 + 100 + 200 + 200 = 550.
  for (int32_t i = 0; i < barIndex && !bars.empty(); ++i) total = total + RowOrLast(bars, i);
  return total;
}

}  // namespace lf::dungeon_rules
