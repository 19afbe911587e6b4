/*
 * Runs the dungeon with a single boss: the shared intro routine brings it in, the hero is given
 * the first listed enemy while the fight is on, and the first removal from the list wins.
 */
#include "battle/dungeons/state_spam_enemy_gold.h"

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/screen_dungeon.h"
#include "battle/fighters/base_enemy.h"
#include "battle/fighters/enemy_manager.h"
#include "core/screen_manager.h"
#include "engine/scene/node.h"

namespace lf {

ScreenDungeon* StateSpamEnemyGold::FindScreen() { return ScreenOf<ScreenDungeonGold>(); }

void StateSpamEnemyGold::StartState() { BeginRun(IntroThenFirstBoss()); }

void StateSpamEnemyGold::SetHealthBoss() {
  // Without a table, heathBoss keeps the value it had.
  if (heathBossDungeonGoldDataSo)
    heathBoss = dungeon_rules::RowOrLast(heathBossDungeonGoldDataSo->listDataHeathBoss, currentLevel);
}

BaseEnemy* StateSpamEnemyGold::GetEnemyHeroAttack() {
  const EnemyManager* enemies = enemyManager.get();
  if (!Fighting() || !enemies || enemies->ListEnemy().empty()) return nullptr;
  return enemies->ListEnemy().front().get();
}

void StateSpamEnemyGold::RemoveListEnemy(BaseEnemy&) { StartWinState(); }

}  // namespace lf
