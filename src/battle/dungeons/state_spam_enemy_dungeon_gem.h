#pragma once

#include "battle/dungeons/dungeon_mode.h"
#include "data/tables/reward_tables.h"

namespace lf {

// The gem dungeon: a chain of bosses, each spawned when the hero next asks for a target, the run won when
// the last has fallen. The screen counts the bosses; the level's table row gives each boss's health.
class StateSpamEnemyDungeonGem : public DungeonMode {
 public:
  int countBoss = 3;
  int currentBoss = 0;
  const GemBossHealthTable* heathBossDungeonGemDataSo = nullptr;

  void StartState() override;
  void SetHealthBoss() override;
  BaseEnemy* GetEnemyHeroAttack() override;
  void RemoveListEnemy(BaseEnemy& enemy) override;

 protected:
  StateSpamEnemy Mode() const override { return StateSpamEnemy::DungeonGem; }
  ScreenDungeon* FindScreen() override;

 private:
  Routine Start();
};

}  // namespace lf
