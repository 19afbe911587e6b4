/*
 * Turns a Level into its labels and reads a "chapter-level" text back into a stage. Both labels
 * first reduce the stage to its difficulty, and TryParseToStage inverts the chapter and level
 * numbering, which starts at 1.
 */
#include "core/numbers/level.h"

#include <charconv>

#include <fmt/format.h>

namespace lf {
namespace {

std::optional<int32_t> ReadWhole(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "3x" stops early and gives nullopt.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Accepts both ways of counting: Hard with stage 124 or 24 gives 24, shown as chapter 3, level 5.
int32_t WithinDifficulty(const Level& level) {
  return level.stage >= Level::kStagesPerDifficulty
             ? level.stage - Level::kStagesPerDifficulty * static_cast<int32_t>(level.difficulty)
             : level.stage;
}

}  // namespace

std::string Level::ToChapterText() const {
  const int32_t withinDifficulty = WithinDifficulty(*this);
  return fmt::format("{}-{}", GetChapter(withinDifficulty), GetLevelInChapter(withinDifficulty));
}

std::string Level::ToString() const {
  const int32_t withinDifficulty = WithinDifficulty(*this);
  const std::string_view name = lf::ToString(difficulty);
  if (colorRgb.empty()) {
    return fmt::format("{} {} - {}", name, GetChapter(withinDifficulty), GetLevelInChapter(withinDifficulty));
  }
  return fmt::format("<color={}>{}</color> {} - {}", colorRgb, name, GetChapter(withinDifficulty),
                     GetLevelInChapter(withinDifficulty));
}

std::optional<int32_t> Level::TryParseToStage(std::string_view text) {
  std::string compact;
  for (const char c : text) {
    if (c != ' ') compact += c;
  }
  const size_t dash = compact.find('-');
  // Exactly one dash is required, so "3" and "1-2-3" are unreadable.
  if (dash == std::string::npos || compact.find('-', dash + 1) != std::string::npos) return std::nullopt;
  const auto chapter = ReadWhole(std::string_view(compact).substr(0, dash));
  const auto level = ReadWhole(std::string_view(compact).substr(dash + 1));
  if (!chapter || !level) return std::nullopt;
  // "2 - 10" gives 1 x 10 + 9 = 19.
  return (*chapter - 1) * kLevelsPerChapter + (*level - 1);
}

}  // namespace lf
