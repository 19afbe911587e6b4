/*
 * Runs a chain of bosses that advances on demand: a fall only moves the count on, and the next
 * request for a target spawns the next boss or declares the win. currentBoss links the two steps,
 * and also selects the health row and the number on the screen.
 */
#include "battle/dungeons/state_spam_enemy_dungeon_gem.h"

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/screen_dungeon.h"
#include "battle/fighters/base_enemy.h"
#include "battle/fighters/enemy_manager.h"
#include "core/screen_manager.h"
#include "engine/scene/node.h"

namespace lf {

ScreenDungeon* StateSpamEnemyDungeonGem::FindScreen() { return ScreenOf<ScreenDungeonGem>(); }

void StateSpamEnemyDungeonGem::StartState() { BeginRun(Start()); }

Routine StateSpamEnemyDungeonGem::Start() {
  ScreenDungeon* screen = Screen();
  if (screen) screen->SetUpAnimAndSpine();
  // Cleared before the base start, so nothing run from there can see the count of an earlier run.
  currentBoss = 0;
  BaseStateSpamEnemy::StartState();
  co_await WaitSeconds{kIntroSeconds};
  if (screen) screen->UpdateWave(1, countBoss);
  MoveHeroToStart();
  OpenFight(screen);
}

void StateSpamEnemyDungeonGem::SetHealthBoss() {
  if (!heathBossDungeonGemDataSo) return;
  const GemBossLevel& level =
      dungeon_rules::RowOrLast(heathBossDungeonGemDataSo->listDataHeathBoss, currentLevel);
  heathBoss = dungeon_rules::RowOrLast(level.listData, currentBoss).hpBoss;
}

BaseEnemy* StateSpamEnemyDungeonGem::GetEnemyHeroAttack() {
  if (!Fighting()) return nullptr;
  const EnemyManager* enemies = enemyManager.get();
  if (enemies && !enemies->ListEnemy().empty()) return enemies->ListEnemy().front().get();
  // With three bosses, the third fall makes currentBoss 3, and the next request for a target ends
  // the run as won.
  if (currentBoss >= countBoss) {
    StartWinState();
    return nullptr;
  }
  return SpawnBoss(BossPoint());
}

void StateSpamEnemyDungeonGem::RemoveListEnemy(BaseEnemy&) {
  // Enemies removed after the run has ended must not move the count.
  if (RunEnded()) return;
  ++currentBoss;
  // Returning here keeps the counter at "3 / 3" after the last fall, where it would otherwise read
  // "4 / 3".
  if (currentBoss >= countBoss) return;
  SetHealthBoss();
  if (ScreenDungeon* screen = Screen()) screen->UpdateWave(currentBoss + 1, countBoss);
}

}  // namespace lf
