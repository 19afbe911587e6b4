/*
 * Takes a dungeon run from its start routine to a single ending and back to the campaign. BeginRun
 * clears the flags and keeps the routine's handle, OpenFight starts clock and hero, and EndRun
 * lets only the first win or loss through. WinState or LoseState then hides the screen and returns
 * to the normal mode. The flag winUnpaid_ ties a win to its payment, which comes from WinState or,
 * on an early exit, from StopState.
 */
#include "battle/dungeons/dungeon_mode.h"

#include <cmath>

#include "battle/dungeons/screen_dungeon.h"
#include "battle/fighters/base_enemy.h"
#include "battle/fighters/character_control.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/modes/time_count_boss.h"
#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "services/ads/ads_manager.h"

namespace lf {

ScreenDungeon* DungeonMode::Screen() const { return screen.get(); }

void DungeonMode::OnBegin() {
  isAnimCloud = false;
  if (!screen)
    if (ScreenDungeon* found = FindScreen()) screen = *found;
  if (ScreenDungeon* shown = Screen(); shown && shown->timeCountBoss) shown->timeCountBoss->hero = hero;
}

void DungeonMode::BeginRun(Routine start) {
  runEnded_ = false;
  winUnpaid_ = false;
  fightBegun_ = false;
  if (campaignStage) campaignStage->SetActive(false);
  // A start still waiting from an earlier run would otherwise go on to spawn its boss into this
  // one.
  if (start_) StopRoutine(start_);
  start_ = StartRoutine(std::move(start));
}

bool DungeonMode::EndRun() {
  // If a win and a timeout both arrive, the second gets false here and its caller does nothing
  // more.
  if (runEnded_) return false;
  runEnded_ = true;
  if (ScreenDungeon* screen = Screen()) screen->StopTime();
  return true;
}

void DungeonMode::OpenFight(ScreenDungeon* screen) {
  if (screen) screen->PlayTime();
  BeginFight();
  DoneInit();
  if (screen) screen->SetActiveActivityBossFight(false);
  StartTracking();
}

void DungeonMode::BeginFight() {
  fightBegun_ = true;
  if (hero) hero->StartState();
}

void DungeonMode::StopState() {
  BaseStateSpamEnemy::StopState();
  if (start_) StopRoutine(start_);
  // Set on leaving as well, so a win or loss reported afterwards is ignored until BeginRun clears
  // it.
  runEnded_ = true;
  fightBegun_ = false;
  if (campaignStage) campaignStage->SetActive(true);
  if (ScreenDungeon* screen = Screen()) screen->node().SetActive(false);
  // Leaving under the win banner: the win stands, so it is paid now.
  if (winUnpaid_) {
    winUnpaid_ = false;
    InGameEvent::Trigger(InGameEventType::WinDungeon);
  }
}

void DungeonMode::StartWinState() {
  if (!EndRun()) return;
  winUnpaid_ = true;
  BaseStateSpamEnemy::StartWinState();
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS("ad_inter_windungeon");
  UiGameEvent::TriggerCheckDailyQuest(DailyQuest());
}

void DungeonMode::StartLoseState() {
  if (!EndRun()) return;
  BaseStateSpamEnemy::StartLoseState();
}

void DungeonMode::WinState() {
  if (!winUnpaid_) return;
  // StopState pays whenever this flag is set, so it is cleared before the return to the campaign;
  // a StopState on the way out would otherwise pay the same win again.
  winUnpaid_ = false;
  InGameEvent::Trigger(InGameEventType::WinDungeon);
  ReturnToCampaign();
}

void DungeonMode::LoseState() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS("ad_inter_losedungeon");
  ReturnToCampaign();
}

void DungeonMode::ReturnToCampaign() {
  if (ScreenDungeon* screen = Screen()) screen->node().SetActive(false);
  if (EnemyManager* enemies = enemyManager.get()) enemies->ChangeState(StateSpamEnemy::Normal);
}

Routine DungeonMode::IntroThenFirstBoss() {
  ScreenDungeon* screen = Screen();
  if (screen) screen->SetUpAnimAndSpine();
  // When this is the run's start routine, leaving during the wait stops it here, before the hero
  // is moved or a boss spawned.
  co_await WaitSeconds{kIntroSeconds};
  BaseStateSpamEnemy::StartState();
  MoveHeroToStart();
  SpawnBoss(BossPoint());
  OpenFight(screen);
}

glm::vec3 DungeonMode::BossPoint() const { return posSpamEnemy ? posSpamEnemy->position() : glm::vec3(0.0f); }

void DungeonMode::MoveHeroToStart() {
  if (hero && posSpamPlayer) hero->node().SetPosition(posSpamPlayer->position());
}

BaseEnemy* DungeonMode::SpawnBoss(const glm::vec3& at, HeathBar* bar) {
  if (hero) {
    // Dropping the sign of x undoes a mirrored hero: a scale of -0.8 becomes 0.8 on all three
    // axes. This happens even if no boss can be spawned below.
    const float size = std::abs(hero->node().localScale().x);
    hero->node().SetLocalScale({size, size, size});
    if (hero->transDuration) hero->transDuration->SetLocalScale({1, 1, 1});
  }
  if (leaderBoss.empty() || !leaderBoss.front()) return nullptr;
  Node& spawned = ObjectPool::Spawn(*leaderBoss.front(), spawnParent.get());
  spawned.SetPosition(at);
  auto* boss = spawned.Get<BaseEnemy>();
  if (!boss) return nullptr;
  if (bar) boss->SetHeathBar(*bar);
  boss->ActionDie = nullptr;  // dungeon bosses pay through the dungeon's reward
  boss->SetUp(heathBoss, GetDamage(heathBoss, true));
  return boss;
}

}  // namespace lf
