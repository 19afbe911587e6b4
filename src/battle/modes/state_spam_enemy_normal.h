#pragma once

#include <vector>

#include "battle/fighters/base_state_spam_enemy.h"
#include "core/numbers/large_number.h"
#include "data/tables/reward_tables.h"
#include "engine/time/routine.h"

namespace lf {

class CampaignLevel;
class HeathBar;
class RewardKillEnemyModeNormal;
class Template;

// The campaign: an endless chain of levels counted by the profile's campaign level, each four waves of
// ordinary enemies spawned in batches from both sides and then a boss, a giant one every fifth level.
// A win advances the level and starts the next at once; a loss restarts the level, or after the boss has
// been reached loops the fourth wave until the player calls the boss again. It also opens the first
// battle's introduction, the lose popup and the giant boss's cards. World units; seconds of game time.
class StateSpamEnemyNormal : public BaseStateSpamEnemy {
 public:
  static constexpr int kBossWave = 5;
  static constexpr int kGiantEvery = 5;  // levels
  static constexpr int kSmallWavesBelowLevel = 5;
  static constexpr int kBatchMin = 2, kBatchMax = 4;
  static constexpr int kRefillAtAlive = 2;
  static constexpr float kLosePopupPauseSeconds = 60.0f;
  static constexpr float kIntroHighlightSeconds = 2.0f;
  static constexpr float kWholeCoinsBelow = 1000.0f;
  // A batch spreads around its spawn point.
  static constexpr float kSpreadX = 2.0f, kSpreadDown = 1.5f, kSpreadUp = 1.2f;

  // Scene wiring.
  const std::vector<DataBoss>* dataSpamEnemySo = nullptr;  // boss health, a row per 100 levels
  std::vector<const Template*> listEnemyPrefabs;
  std::vector<const Template*> enemyBossBig;
  std::vector<Ref<Node>> transformPosSpam;  // the second is also the boss's
  Ref<Node> posSpamBossBig;
  Ref<Node> spawnParent;  // what spawned enemies hang under
  Ref<CampaignLevel> campaignLevel;
  Ref<RewardKillEnemyModeNormal> rewardKillEnemyModeNormal;
  // Whether a bottom sheet covers the battle now.
  std::function<bool()> isSheetShown;

  int waveCount = 0;
  int currentTotalSpamEnemy = 0;
  int currentTransformSpam = -1;
  LargeNumber heathEnemy;
  LargeNumber coinRewardKillEnemy;
  bool isLose = false;
  bool canShowLosePopup = true;

  // The health of a level's boss from the table; a level beyond the table plays its last entry again.
  static LargeNumber BossHealth(const std::vector<DataBoss>& table, int stage);
  // Ordinary enemies in a wave: fewer in the first levels.
  static int EnemiesInWave(int wave, int levelBossHp);
  static bool IsGiantLevel(int levelBossHp) { return (levelBossHp + 1) % kGiantEvery == 0; }

  void StartState() override;
  void SetHealthBoss() override {}
  void StopState() override;
  void StartWinState() override;
  void WinState() override;
  void StartLoseState() override;
  void LoseState() override;
  void NewWave() override;
  void RemoveListEnemy(BaseEnemy& enemy) override;
  BaseEnemy* GetEnemyHeroAttack() override;
  void OnQBEvent(InGameEvent record) override;

  void SetUpLevel(bool lose);
  LargeNumber GetCoinDie() const { return coinRewardKillEnemy; }
  void HideUi();
  void StartAfterTut();
  void SetCoinKillEnemies(bool isBoss);

  void OnBegin() override;

 protected:
  StateSpamEnemy Mode() const override { return StateSpamEnemy::Normal; }

 private:
  void SpawnBatch();
  void SpamBoss();
  void AttackBossNow();
  BaseEnemy* SpawnEnemy(const Template& prefab, const glm::vec3& at, const LargeNumber& health,
                        const LargeNumber& damage, HeathBar* bar = nullptr);
  void FinishLevelWin();
  void ShowLevelTutorial(int levelBossHp);
  Routine WaitOpenCard();
  Routine ShowIntroduction();
  Routine PauseLosePopup();

  RoutineHandle corouWaitOpenCard_;
  // Set while the stage's end is under way, so that a second end in the same stage does nothing.
  bool stageEnding_ = false;
};

}  // namespace lf
