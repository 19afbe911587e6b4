#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/state_spam_enemy.h"

// The rules of the dungeons that hold no state: titles, the texts of keys and countdowns, and the table
// rows a level reads. Plain functions, so that a test can call them without a scene.
namespace lf::dungeon_rules {

// Keys a dungeon is refilled to each day, and what the key count is shown over.
inline constexpr int32_t kDailyKeys = 2;

// The tile's title: "Evil Hunt", "Gold Rush", "Evil Lair", "Giant Demon"; empty for the campaign.
std::string_view TileTitle(StateSpamEnemy dungeon);
// The title the preview's text keys end in: "Evil hunt", "Gold rush", "Evil lair", "Giant demon".
std::string_view PreviewTitle(StateSpamEnemy dungeon);
// "1/2": keys (or advertisement entries) over the daily count.
std::string KeysText(int32_t keys);
// "05h : 07m" for the seconds left.
std::string RefreshCountdownText(int64_t seconds);
// Whole seconds from a local time of day to 23:59:59 of that day.
int64_t SecondsToEndOfDay(int hour, int minute, int second);
// The remaining time of the reward message's countdown with one decimal, "4.2".
std::string CountdownText(float seconds);

// The row a level reads: a level beyond the table plays its last row, a negative one its first. An empty
// table has no row to give.
template <class Row>
const Row& RowOrLast(const std::vector<Row>& rows, int32_t index) {
  if (rows.empty()) throw std::out_of_range("a dungeon table without rows");
  if (index < 0) return rows.front();
  return rows[static_cast<std::size_t>(index) < rows.size() ? static_cast<std::size_t>(index)
                                                            : rows.size() - 1];
}

// The damage the trait boss took over a run: every bar before `barIndex` in full (a bar beyond the table
// counts as its last), and what is gone of the current one.
LargeNumber TraitDamageTaken(const std::vector<LargeNumber>& bars, int32_t barIndex,
                             const LargeNumber& maxHealth, const LargeNumber& currentHealth);

}  // namespace lf::dungeon_rules
