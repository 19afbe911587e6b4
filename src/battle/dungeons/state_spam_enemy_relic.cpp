/*
 * Runs a chain of bosses in which the fall of the last enemy alive spawns the next one directly.
 * Requests for a target therefore only read the enemy list, and RemoveListEnemy alone advances the
 * chain or wins. A loss can also open a tutorial popup.
 */
#include "battle/dungeons/state_spam_enemy_relic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/screen_dungeon.h"
#include "battle/fighters/base_enemy.h"
#include "battle/fighters/enemy_manager.h"
#include "core/popup_manager.h"
#include "core/screen_manager.h"
#include "core/ui_game_event.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/popup_tut.h"

namespace lf {

ScreenDungeon* StateSpamEnemyRelic::FindScreen() { return ScreenOf<ScreenDungeonRelic>(); }

void StateSpamEnemyRelic::StartState() {
  currentBoss = 0;
  if (ScreenDungeon* screen = Screen()) screen->UpdateWave(1, countBoss);
  BeginRun(IntroThenFirstBoss());
}

void StateSpamEnemyRelic::SetHealthBoss() {
  if (!heathBossDungeonRelicDataSo || heathBossDungeonRelicDataSo->listDataHeathBoss.empty()) return;
  const auto& levels = heathBossDungeonRelicDataSo->listDataHeathBoss;
  // Lowers the level itself, not just the lookup: with 10 levels, a currentLevel of 12 becomes 9
  // for later readers too. The empty check above keeps this from giving -1.
  currentLevel = std::min(currentLevel, static_cast<int>(levels.size()) - 1);
  heathBoss =
      dungeon_rules::RowOrLast(levels[static_cast<std::size_t>(currentLevel)].listData, currentBoss).hpBoss;
}

BaseEnemy* StateSpamEnemyRelic::GetEnemyHeroAttack() {
  const EnemyManager* enemies = enemyManager.get();
  if (!Fighting() || !enemies || enemies->ListEnemy().empty()) return nullptr;
  return enemies->ListEnemy().back().get();
}

void StateSpamEnemyRelic::RemoveListEnemy(BaseEnemy&) {
  const EnemyManager* enemies = enemyManager.get();
  if (RunEnded() || (enemies && !enemies->ListEnemy().empty())) return;
  // currentBoss is still the index of the boss that fell, so with three bosses index 2 is the
  // last.
  if (currentBoss >= countBoss - 1) {
    StartWinState();
    return;
  }
  ++currentBoss;
  // Must follow the increment and come before the spawn, so that heathBoss already belongs to the
  // next boss.
  SetHealthBoss();
  SpawnBoss(BossPoint());
  if (ScreenDungeon* screen = Screen()) screen->UpdateWave(currentBoss + 1, countBoss);
}

void StateSpamEnemyRelic::LoseState() {
  // The ordinary loss is handled first and happens whether or not the tutorial step applies.
  DungeonMode::LoseState();
  if (UiGameEvent::shared().tutMainType != TutMainType::Quest92) return;
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  popups->OpenPopup<PopupTut>([this](PopupTut& tut) {
    tut.SetText(std::vector<std::string>{ui::Localization::Get().Localize("tut_92.2")});
    tut.ActionDone = [this] { StartRoutine(RaiseTutRelic()); };
  });
}

Routine StateSpamEnemyRelic::RaiseTutRelic() {
  co_await WaitSeconds{kTutorialStepDelaySeconds};
  UiGameEvent::TriggerTutMainType(TutMainType::TutRelic);
}

}  // namespace lf
