#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/explore/sheet_dungeon.h"
#include "core/shell/ui_main_menu.h"
#include "data/tables/game_tables.h"
#include "progression/stats/stat_rules.h"

namespace lf {
namespace {

// The features a main quest is done through: the tabs it is reached by and a dungeon's own tile.
std::vector<UnlockData> Needs(const GameTables& tables, const MainQuestData& quest) {
  switch (quest.type) {
    case MainQuestType::Summon:
      return {UiMainMenu::TabRequirement("tabShop")};
    case MainQuestType::ClearDungeon:
      return {UiMainMenu::TabRequirement("tabExplore"),
              SheetDungeon::Requirement(tables, static_cast<StateSpamEnemy>(quest.dungeonType))};
    case MainQuestType::Research:
    case MainQuestType::Mine:
      return {UiMainMenu::TabRequirement("tabExplore")};
    default:
      return {};
  }
}

// The shipped chain, walked as a player walks it: when it reaches a quest, every earlier quest is done,
// so the campaign stands at least at the furthest stage an earlier quest had to clear, and each stat at
// least at the level an earlier quest raised it to. Whatever the quest needs must be open by then.
TEST(MainQuestChain, NeverAsksForAFeatureThatIsStillLocked) {
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  ASSERT_FALSE(tables.mainQuests.empty());
  UnlockProgress progress;
  std::map<AttributeType, int32_t> statLevels;
  for (const MainQuestData& quest : tables.mainQuests) {
    progress.doingQuestIndex = quest.index;
    const std::string where = "quest " + std::to_string(quest.index) + " \"" + quest.description +
                              "\", reached at campaign stage " + std::to_string(progress.levelBossHp);
    for (const UnlockData& need : Needs(tables, quest))
      EXPECT_TRUE(GetUnlockStatus(need, progress)) << where << " needs " << UnlockRequirementKey(need);
    if (quest.type == MainQuestType::Enhance) {
      if (const auto lock = stat_rules::LockOf(quest.attributeType))
        EXPECT_FALSE(stat_rules::IsLocked(*lock, statLevels[lock->stat]))
            << where << ": its stat row opens with " << ToString(lock->stat) << " at level " << lock->level;
      statLevels[quest.attributeType] = std::max(statLevels[quest.attributeType], quest.targetAttributeLevel);
    }
    if (quest.type == MainQuestType::ClearLevel)
      progress.levelBossHp = std::max(progress.levelBossHp, quest.level.ConvertToInt());
  }
}

}  // namespace
}  // namespace lf
