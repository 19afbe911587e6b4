#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/named_enum.h"

namespace lf {

// The twenty campaign difficulties, each of 100 stages.
LF_NAMED_ENUM(Difficulty, int32_t, (Normal, 0), (Hard, 1), (VeryHard, 2), (Hell_I, 3), (Hell_II, 4),
              (Hell_III, 5), (Inferno_I, 6), (Inferno_II, 7), (Inferno_III, 8), (Cocytus_I, 9),
              (Cocytus_II, 10), (Cocytus_III, 11), (Heaven_I, 12), (Heaven_II, 13), (Heaven_III, 14),
              (Extreme, 15), (Merciless, 16), (Kinglike, 17), (Godlike, 18), (TrueDeity, 19))

// A campaign position: a difficulty and a stage, shown as "Hard 3 - 5" (chapter 3, level 5). The stage is
// either counted within the difficulty (0 to 99) or absolute (stage + 100 x difficulty).
struct Level {
  static constexpr int32_t kStagesPerDifficulty = 100;
  static constexpr int32_t kLevelsPerChapter = 10;

  Difficulty difficulty = Difficulty::Normal;
  int32_t stage = 0;
  std::string colorRgb;  // colour of the difficulty word; empty for none

  static constexpr int32_t GetChapter(int32_t stage) { return stage / kLevelsPerChapter + 1; }
  static constexpr int32_t GetLevelInChapter(int32_t stage) { return stage % kLevelsPerChapter + 1; }

  int32_t ConvertToInt() const { return stage + kStagesPerDifficulty * static_cast<int32_t>(difficulty); }
  std::string ToString() const;
  // Chapter and level alone, as a short label has room for: "3-5".
  std::string ToChapterText() const;

  // "chapter-level" with any spaces ("2 - 10") to a stage within a difficulty; nullopt when unreadable.
  static std::optional<int32_t> TryParseToStage(std::string_view text);

  friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace lf
