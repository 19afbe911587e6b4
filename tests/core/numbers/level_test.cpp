/*
 * Checks Level's text form and the reading of chapter and level, which undo each other: stage 24
 * shows as 24 / 10 + 1 = 3 and 24 % 10 + 1 = 5, and "3-5" reads back as 24.
 */
#include "core/numbers/level.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(Level, ShowsDifficultyChapterAndLevel) {
  EXPECT_EQ((Level{Difficulty::Hard, 24, ""}).ToString(), "Hard 3 - 5");
  // The hundreds do not change the chapter or level shown.
  EXPECT_EQ((Level{Difficulty::Hard, 124, ""}).ToString(), "Hard 3 - 5");
  EXPECT_EQ((Level{Difficulty::Hell_I, 0, "#FF0000"}).ToString(), "<color=#FF0000>Hell_I</color> 1 - 1");
  EXPECT_EQ((Level{Difficulty::Hard, 24, ""}).ConvertToInt(), 124);
  EXPECT_EQ(Level::GetChapter(99), 10);
  EXPECT_EQ(Level::GetLevelInChapter(99), 10);
}

TEST(Level, ReadsChapterAndLevel) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"1-1", 0},          {"3-5", 24},           {" 2 - 10 ", 19},     {"2-3-4", std::nullopt},
      {"7", std::nullopt}, {"a-1", std::nullopt}, {"1-", std::nullopt},
  };
  for (const auto& [text, stage] : cases) EXPECT_EQ(Level::TryParseToStage(text), stage) << text;
}

}  // namespace
}  // namespace lf
