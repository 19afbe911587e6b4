#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"

namespace lf {

// Progress kinds of main quests. Nothing raises Try, and UpgradeLevelHero completes as soon as it shows,
// so the quest table uses neither.
LF_NAMED_ENUM(MainQuestType, int32_t, (Defeat, 0), (Enhance, 1), (Try, 2), (Summon, 3), (ClearLevel, 4),
              (ClearDungeon, 5), (Research, 6), (Mine, 7), (UpgradeLevelHero, 8))

// Daily counters; Ads and Summon never reset, so no daily quest counts them.
LF_NAMED_ENUM(QuestDailyDayType, int32_t, (Enemies, 0), (Ads, 1), (Stages, 2), (EvilHunt, 3), (GoldRush, 4),
              (Summon, 5), (DailyQuestsDay, 6), (EnhanceHero, 7), (MineTiles, 8), (EnhanceAtk, 9),
              (EnhanceHP, 10))

LF_NAMED_ENUM(UnlockType, int32_t, (Quest, 0), (Level, 1), (Mine, 2), (ComingSoon, 3))

LF_NAMED_ENUM(DungeonType, int32_t, (EvilHunt, 1), (GoldRush, 2), (EvilLair, 3), (GaintDemon, 4),
              (SecretUndeadRoom, 5))

// When a daily quest is offered.
LF_NAMED_ENUM(DailyDayCondition, int32_t, (None, 0), (HeroLevel100, 1), (AfterTutHero, 2), (MineOpened, 3),
              (MasteryOpened, 4), (EvilHuntOpened, 5), (GoldRushOpened, 6))

LF_NAMED_ENUM(CollectionType, int32_t, (Gear, 0), (Companions, 1), (Skill, 2))

}  // namespace lf
