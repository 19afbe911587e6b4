#pragma once

#include "battle/dungeons/dungeon_mode.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The relic dungeon: a chain of bosses, the next spawned as soon as the last one alive falls; the run is
// won when the last boss of the chain has fallen. A saved level beyond the table plays its last level.
class StateSpamEnemyRelic : public DungeonMode {
 public:
  static constexpr float kTutorialStepDelaySeconds = 0.31f;

  int countBoss = 3;
  int currentBoss = 0;
  const GemBossHealthTable* heathBossDungeonRelicDataSo = nullptr;

  void StartState() override;
  void SetHealthBoss() override;
  BaseEnemy* GetEnemyHeroAttack() override;
  void RemoveListEnemy(BaseEnemy& enemy) override;
  void LoseState() override;

 protected:
  StateSpamEnemy Mode() const override { return StateSpamEnemy::DungeonRelic; }
  ScreenDungeon* FindScreen() override;

 private:
  Routine RaiseTutRelic();
};

}  // namespace lf
