/*
 * Turns research table rows, levels and seconds into what the screen shows: prices, times,
 * bonuses, picture paths and places in the tree. The functions work from their arguments alone and
 * keep no state between calls, so they need no order.
 */
#include "progression/research/research_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace lf::research_rules {

namespace {
constexpr float kSecondsPerMinute = 60;
constexpr float kMinutesPerDay = 24 * 60;
}  // namespace

int32_t CompleteNowPrice(float seconds) {
  // Time already past counts as zero: 61 s starts a second minute and gives 470, while 0 or less
  // gives 450.
  const auto minutes = static_cast<int32_t>(std::ceil(std::max(seconds, 0.0f) / kSecondsPerMinute));
  return kCompleteNowBase + kCompleteNowPerMinute * minutes;
}

std::string TimeText(float seconds) {
  const float left = std::max(seconds, 0.0f);
  return fmt::format("{} m : {} s", static_cast<int64_t>(std::floor(left / kSecondsPerMinute)),
                     static_cast<int64_t>(std::floor(std::fmod(left, kSecondsPerMinute))));
}

// Entry i belongs to the step from level i to i + 1: at level 2, bonus[1] is current, while
// bonus[2] and time[2] describe level 3. A missing entry reads as 0.
LevelTexts TextsAt(const ItemResearchData& row, int32_t level) {
  const auto at = [](const std::vector<float>& values, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[index] : 0.0f;
  };
  LevelTexts texts;
  texts.current = level > 0 ? at(row.bonus, level - 1) : 0;
  if (level < row.MaxLevel()) {
    texts.next = at(row.bonus, level);
    // The table gives days: 0.5 becomes 720 minutes.
    texts.baseMinutes = at(row.time, level) * kMinutesPerDay;
  }
  return texts;
}

std::vector<Place> LayOut(const std::vector<ItemResearchData>& tree) {
  std::map<ItemResearchType, std::size_t> index;
  for (std::size_t i = 0; i < tree.size(); ++i) index[tree[i].itemResearchType] = i;
  std::vector<Place> places(tree.size());
  // Rows: the table lists a node after the nodes it needs, so one pass settles them.
  int32_t rows = 0;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    for (const ItemResearchType need : tree[i].itemResearchTypesNeedUnlock) {
      const auto found = index.find(need);
      // A need listed later has no settled row yet, so it does not push this node down.
      if (found != index.end() && found->second < i)
        places[i].row = std::max(places[i].row, places[found->second].row + 1);
    }
    rows = std::max(rows, places[i].row + 1);
  }
  std::vector<float> key(tree.size(), 0);
  // Going from the top row down means that the places of the needed nodes above, averaged into
  // key, are already final.
  for (int32_t row = 0; row < rows; ++row) {
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < tree.size(); ++i)
      if (places[i].row == row) members.push_back(i);
    for (const std::size_t i : members) {
      float parent = 0;
      int parents = 0;
      for (const ItemResearchType need : tree[i].itemResearchTypesNeedUnlock) {
        const auto found = index.find(need);
        if (found == index.end()) continue;
        parent += places[found->second].across;
        ++parents;
      }
      key[i] = parents > 0 ? parent / static_cast<float>(parents) : 0;
    }
    // Equal keys fall back to table order, so nodes without needs, whose key is 0, keep the order
    // of the table.
    std::ranges::sort(
        members, [&key](std::size_t a, std::size_t b) { return key[a] != key[b] ? key[a] < key[b] : a < b; });
    // Each node takes the centre of an equal share: three nodes stand at 1/6, 1/2 and 5/6.
    for (std::size_t n = 0; n < members.size(); ++n)
      places[members[n]].across = (static_cast<float>(n) + 0.5f) / static_cast<float>(members.size());
  }
  return places;
}

std::string IconOf(ItemResearchType type, bool open) {
  std::string name;
  for (const char c : ToString(type)) {
    // The cast matters because isupper is undefined for a negative char.
    if (std::isupper(static_cast<unsigned char>(c)) && !name.empty()) name += '-';
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return fmt::format("icons/research/{}{}", name, open ? "" : "-locked");
}

}  // namespace lf::research_rules
