/*
 * Carries a battle mode through its stages by setting the shared game state, keeping the level and
 * listening to in-game events between DoneInit and StopState. A stage ends in two steps:
 * StartWinState or StartLoseState reports the result and opens the banner, and a later event leads
 * to WinState or LoseState. The play time in the report comes from StartTracking, which has to run
 * before the stage ends.
 */
#include "battle/fighters/base_state_spam_enemy.h"

#include <string>

#include "core/game_manager.h"
#include "core/quest_event.h"
#include "data/player/player_data.h"
#include "engine/time/time.h"
#include "services/analytics/analytics_manager.h"

namespace lf {

namespace {
constexpr float kEnemyA = 0.5f, kEnemyB = 0.45f, kEnemyC = 3.0f;
constexpr float kBossA = 1.5f, kBossB = 0.44f, kBossC = 3.0f;

void SetGameState(GameState state) {
  if (GameManager* game = GameManager::Find()) game->gameState = state;
}
}  // namespace

// At a maximum health of 100, an ordinary enemy deals about 0.5 × 7.94 + 3 = 6.97 and a boss about
// 1.5 × 7.59 + 3 = 14.38.
LargeNumber BaseStateSpamEnemy::GetDamage(const LargeNumber& maxHealth, bool isBoss) {
  if (isBoss) return LargeNumber(kBossA) * LargeNumber::Pow(maxHealth, kBossB) + LargeNumber(kBossC);
  return LargeNumber(kEnemyA) * LargeNumber::Pow(maxHealth, kEnemyB) + LargeNumber(kEnemyC);
}

void BaseStateSpamEnemy::StartState() {
  SetGameState(GameState::ChangeScreen);
  if (const PlayerData* profile = PlayerData::Find()) currentLevel = profile->GetLevelState(Mode());
  // The boss health is set after the level is loaded, so a mode can derive it from currentLevel.
  SetHealthBoss();
}

void BaseStateSpamEnemy::DoneInit() {
  SetGameState(GameState::Play);
  QBEventManager::AddListener<InGameEvent>(this);
}

void BaseStateSpamEnemy::StopState() { QBEventManager::RemoveListener<InGameEvent>(this); }

void BaseStateSpamEnemy::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

void BaseStateSpamEnemy::ReportResult(std::string_view status) {
  const int seconds = EndTracking();
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->winrate(ToString(Mode()), std::to_string(currentLevel), status, std::to_string(seconds));
}

void BaseStateSpamEnemy::OpenEndBanner() {
  if (openEndBanner) openEndBanner(isAnimCloud);
}

void BaseStateSpamEnemy::StartWinState() {
  // The report uses currentLevel, so it must come before the increment: a win on level 7 is logged
  // as 7 and saved as 8.
  ReportResult("win");
  ++currentLevel;
  SetGameState(GameState::Win);
  OpenEndBanner();
  if (PlayerData* profile = PlayerData::Find()) profile->SetLevelState(Mode(), currentLevel);
  if (Mode() != StateSpamEnemy::Normal) QuestEvent::Trigger(MainQuestType::ClearDungeon);
}

void BaseStateSpamEnemy::StartLoseState() {
  // The level is left as it is, so the same one is played again.
  ReportResult("lose");
  SetGameState(GameState::Lose);
  OpenEndBanner();
}

void BaseStateSpamEnemy::NewWave() { InGameEvent::Trigger(InGameEventType::ResetWave); }

void BaseStateSpamEnemy::OnQBEvent(InGameEvent record) {
  if (record.EventType == InGameEventType::LoseState) LoseState();
  if (record.EventType == InGameEventType::WinState) WinState();
}

void BaseStateSpamEnemy::StartTracking() {
  startTime_ = static_cast<float>(Time::Get().time);
  isPlaying_ = true;
}

int BaseStateSpamEnemy::EndTracking() {
  // Without a running measurement the result is 0, so a second call reports 0 while
  // PlayTimeInSeconds keeps the last real value.
  if (!isPlaying_) return 0;
  // Fractions are cut off: 12.9 s counts as 12.
  playTimeInSeconds_ = static_cast<int>(static_cast<float>(Time::Get().time) - startTime_);
  isPlaying_ = false;
  return playTimeInSeconds_;
}

}  // namespace lf
