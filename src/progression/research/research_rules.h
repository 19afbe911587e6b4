#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/large_number.h"
#include "data/tables/research_tables.h"

// The research tree's rules apart from its screen: the texts of a node's bonus now and at its next level,
// the price of finishing a research at once, the running time as shown, and where each node of the tree
// stands. Seconds and minutes of the calendar clock. Main thread.
namespace lf::research_rules {

inline constexpr int32_t kCompleteNowBase = 450;
inline constexpr int32_t kCompleteNowPerMinute = 10;

// Gems to finish at once with `seconds` left: 450 + 10 for every started minute.
int32_t CompleteNowPrice(float seconds);
// "{minutes} m : {seconds} s".
std::string TimeText(float seconds);

// A node's bonus now and after its next level (none at the last), and the base minutes of that level.
struct LevelTexts {
  float current = 0;
  std::optional<float> next;
  float baseMinutes = 0;
};
LevelTexts TextsAt(const ItemResearchData& row, int32_t level);

// The tree drawn top down: a node's row is one more than the deepest node it needs; within a row nodes
// follow the places of the nodes they hang from, so that links do not cross. Positions are fractions
// of the tree's width and whole rows.
struct Place {
  int32_t row = 0;
  float across = 0.5f;
};
std::vector<Place> LayOut(const std::vector<ItemResearchData>& tree);

// The picture of a node: "icons/research/sushi-quillan", with "-locked" while it is shut.
std::string IconOf(ItemResearchType type, bool open);

}  // namespace lf::research_rules
