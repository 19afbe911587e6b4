/*
 * Builds the shown text from a difficulty name, looked up by key with a plain fallback, and a
 * chapter and level counted within that difficulty.
 */
#include "core/level_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/localization.h"

namespace lf {

std::string ShownLevel(const Level& level) {
  // A stage below kStagesPerDifficulty is used as it is, whatever the difficulty; from there on
  // the difficulty's value times that constant comes off, so value 2 takes off two difficulties'
  // worth.
  const int32_t withinDifficulty =
      level.stage >= Level::kStagesPerDifficulty
          ? level.stage - Level::kStagesPerDifficulty * static_cast<int32_t>(level.difficulty)
          : level.stage;
  // Without a text table (a test, a tool) the difficulty's own name serves, its underscores as spaces.
  const ui::Localization& texts = ui::Localization::Get();
  const std::string key = fmt::format("difficulty_{}", ToString(level.difficulty));
  std::string name;
  if (texts.Has(key)) {
    name = texts.Localize(key);
  } else {
    name = ToString(level.difficulty);
    std::replace(name.begin(), name.end(), '_', ' ');
  }
  const int32_t chapter = Level::GetChapter(withinDifficulty);
  const int32_t inChapter = Level::GetLevelInChapter(withinDifficulty);
  if (level.colorRgb.empty()) return fmt::format("{} {} - {}", name, chapter, inChapter);
  return fmt::format("<color={}>{}</color> {} - {}", level.colorRgb, name, chapter, inChapter);
}

}  // namespace lf
