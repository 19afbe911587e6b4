/*
 * Turns separated lists of text into vectors of table values. The converters cut their text with
 * Split and build one value per part, in the order written. Parts are views into the text they
 * were cut from, so that text must outlive the loop that reads them.
 */
#include "data/tables/table_import.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace lf {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs once more when start equals the size, so "2,3," gives "2", "3" and an empty part, and
  // empty text gives one empty part.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::vector<int32_t> ConvertMergeCostArray(std::string_view text) {
  std::vector<int32_t> values;
  for (const std::string_view part : Split(text, ',')) {
    const std::string_view number = Trim(part);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "2.5"
    // parses as 2 and is refused here.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
      throw std::invalid_argument("Not a whole number: \"" + std::string(part) + "\"");
    }
    values.push_back(value);
  }
  return values;
}

std::vector<LargeNumber> ConvertLargeNumberArray(std::string_view text) {
  std::vector<LargeNumber> values;
  for (const std::string_view part : Split(text, ',')) values.push_back(LargeNumber::Parse(Trim(part)));
  return values;
}

OwnedEffectByRarity ConvertOwnedEffect(Rarity rarity, std::string_view text) {
  std::string withoutPercent(text);
  std::erase(withoutPercent, '%');
  // The percent sign is dropped without dividing: "5%" goes on as 5, not 0.05.
  return {rarity, ConvertLargeNumberArray(withoutPercent)};
}

DataBoss DataBoss::GenerateData(std::string_view text, Difficulty difficulty) {
  DataBoss boss{.waveType = difficulty, .health = {}, .colorRgb = ""};
  for (const std::string_view part : Split(text, ' ')) boss.health.emplace_back(part);
  return boss;
}

}  // namespace lf
