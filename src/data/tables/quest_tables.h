#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/level.h"
#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"
#include "data/tables/quest_kinds.h"
#include "data/tables/stats_mission.h"

namespace lf {

// One link of the main quest chain. Only the fields of its kind are meaningful.
struct MainQuestData {
  int32_t index = 0;  // 1-based position in the chain
  std::string description;
  MainQuestType type = MainQuestType::Defeat;
  RewardType rewardType = RewardType::Gem;
  int32_t rewardAmount = 0;
  int32_t requestAmount = 0;  // the count to reach
  Level level;                // the campaign stage to clear
  AttributeType attributeType = AttributeType::ATTACK;
  int32_t targetAttributeLevel = 0;
  SummonType summonType = SummonType::Gears;
  DungeonType dungeonType = DungeonType::EvilHunt;

  bool IsShowRequestAmount() const;
  bool IsShowLevel() const;
};

// The key that a cleared dungeon of this kind pays; std::out_of_range naming "_dungeonType" otherwise.
RewardType GetRewardDungeonKey(DungeonType dungeon);

// What a daily-quest condition is judged on.
struct DailyQuestContext {
  int32_t heroLevel = 1;
  bool heroLevelTutorialDone = false;
  int32_t levelBossHp = 0;     // campaign gauge
  int32_t mainQuestIndex = 0;  // 1-based quest in progress
};

struct QuestDailyDayItemData {
  QuestDailyDayType questDailyDayType = QuestDailyDayType::Enemies;
  std::string questName;
  int32_t count = 0;
  ItemValueLargeNumber itemValue;
  bool isAds = false;
  DailyDayCondition condition = DailyDayCondition::None;

  bool IsActive(const DailyQuestContext& context) const;
};

// A feature that opens once a main quest is reached or a campaign level cleared.
struct UnlockData {
  UnlockType unlockType = UnlockType::Quest;
  int32_t requireNumber = 0;  // main-quest index
  Level requireLevel;
};

// One day of the login calendar.
struct DailyRewardData {
  int32_t day = 0;
  std::vector<RewardType> reward;
  std::vector<int32_t> amount;
};

// Authoring: fills a quest row's fields from its description ("Clear Normal 2-5", "Enhance ATTACK 30").
// Throws std::invalid_argument when the description lacks what its kind needs. A kind beyond Mine has no
// such fields: the row is left as it is and the answer is false, for the author to say so.
bool AssignQuestRequest(MainQuestData& quest);

}  // namespace lf
