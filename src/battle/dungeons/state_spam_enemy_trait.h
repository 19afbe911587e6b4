#pragma once

#include "battle/dungeons/dungeon_mode.h"
#include "data/tables/reward_tables.h"

namespace lf {

class EnemyBossBigTrait;

// The trait dungeon: one giant with stacked health bars and no win. The run ends when the hero falls or
// the time runs out; then the battle returns to the campaign at once, the best damage and the furthest
// bar are saved, one key is spent and the reward popup pays by the bar reached. A bar beyond the tables
// reads their last row. Seconds of game time.
class StateSpamEnemyTrait : public DungeonMode {
 public:
  static constexpr float kIntroZoomSeconds = 3.5f;

  const TraitBossHealthTable* heathBossDungeonDataTraitDataSo = nullptr;
  const RewardDungeonTraitTable* rewardDungeonTraitDataSo = nullptr;

  int IndexCurrentHeath() const { return indexCurrentHeath_; }
  // Moves to a bar: its health becomes the boss's, and the screen shows its number.
  void SetIndexCurrentHeath(int index);
  const LargeNumber& HeathBoss() const { return heathBoss; }

  void StartState() override;
  void SetHealthBoss() override;
  BaseEnemy* GetEnemyHeroAttack() override;
  void RemoveListEnemy(BaseEnemy& enemy) override;
  void StartLoseState() override;
  void WinState() override {}
  void LoseState() override {}

 protected:
  StateSpamEnemy Mode() const override { return StateSpamEnemy::DungeonTrait; }
  ScreenDungeon* FindScreen() override;

 private:
  Routine Start();
  void OpenReward(const LargeNumber& damage);

  int indexCurrentHeath_ = 0;
  Ref<EnemyBossBigTrait> baseEnemyBoss_;
};

}  // namespace lf
