#pragma once

#include "battle/dungeons/dungeon_mode.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The gold dungeon: one boss that runs from the hero; its fall wins the run at once.
class StateSpamEnemyGold : public DungeonMode {
 public:
  const GoldBossHealthTable* heathBossDungeonGoldDataSo = nullptr;

  void StartState() override;
  void SetHealthBoss() override;
  BaseEnemy* GetEnemyHeroAttack() override;
  void RemoveListEnemy(BaseEnemy& enemy) override;

 protected:
  StateSpamEnemy Mode() const override { return StateSpamEnemy::DungeonGold; }
  ScreenDungeon* FindScreen() override;
  QuestDailyDayType DailyQuest() const override { return QuestDailyDayType::GoldRush; }
};

}  // namespace lf
