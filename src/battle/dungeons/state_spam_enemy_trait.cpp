/*
 * Runs a fight against one giant that can only end in a loss, with progress measured by the bar
 * reached and the damage dealt. Start brings the giant in and opens the fight,
 * SetIndexCurrentHeath moves health and screen along together, and StartLoseState books the result
 * and pays out. indexCurrentHeath_ is the shared thread: it selects the health row, the saved
 * level and the reward row.
 */
#include "battle/dungeons/state_spam_enemy_trait.h"

#include <string>
#include <vector>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/enemy_boss_big_trait.h"
#include "battle/dungeons/popup_reward_mode_trait.h"
#include "battle/dungeons/screen_dungeon.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/fighters/heath_bar.h"
#include "core/popup_manager.h"
#include "core/quest_event.h"
#include "core/screen_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "services/analytics/analytics_manager.h"

namespace lf {

ScreenDungeon* StateSpamEnemyTrait::FindScreen() { return ScreenOf<ScreenDungeonTrait>(); }

void StateSpamEnemyTrait::SetIndexCurrentHeath(int index) {
  // Set first, because SetHealthBoss reads the index to find the row.
  indexCurrentHeath_ = index;
  SetHealthBoss();
  if (ScreenDungeon* screen = Screen()) screen->SetLevel(index);
}

void StateSpamEnemyTrait::SetHealthBoss() {
  if (heathBossDungeonDataTraitDataSo && !heathBossDungeonDataTraitDataSo->listDataHeathBoss.empty())
    heathBoss =
        dungeon_rules::RowOrLast(heathBossDungeonDataTraitDataSo->listDataHeathBoss, indexCurrentHeath_);
}

void StateSpamEnemyTrait::StartState() { BeginRun(Start()); }

Routine StateSpamEnemyTrait::Start() {
  ScreenDungeon* screen = Screen();
  // Locked until the intro and the zoom are over, so the player can't leave halfway through the
  // setup.
  if (screen) screen->SetRunPressable(false);
  indexCurrentHeath_ = 0;
  BaseStateSpamEnemy::StartState();
  if (screen) screen->SetUpAnimAndSpine();
  if (screen) screen->SetLevel(0);
  co_await WaitSeconds{kIntroSeconds};
  BaseEnemy* spawned = SpawnBoss(BossPoint(), screen ? screen->bossHeath.get() : nullptr);
  // The cast gives null both for a failed spawn and for another kind of enemy; the routine then
  // goes on without announcing a giant.
  if (auto* giant = dynamic_cast<EnemyBossBigTrait*>(spawned)) {
    giant->SetState(*this);
    baseEnemyBoss_ = *giant;
    InGameEvent::TriggerAttackBoss(InGameEventType::AttackBossBig, giant->node());
  }
  if (screen) screen->SetActiveActivityBossFight(false);
  StartTracking();
  // The timer starts only after these 3.5 seconds, so the zoom costs none of the time limit,
  // though tracking already runs.
  co_await WaitSeconds{kIntroZoomSeconds};
  if (screen) screen->SetRunPressable(true);
  if (screen) screen->PlayTime();
  DoneInit();
  BeginFight();
}

// The target is the stored giant, not an entry of the enemy list.
BaseEnemy* StateSpamEnemyTrait::GetEnemyHeroAttack() { return Fighting() ? baseEnemyBoss_.get() : nullptr; }

void StateSpamEnemyTrait::RemoveListEnemy(BaseEnemy&) {
  if (EnemyManager* enemies = enemyManager.get()) enemies->ClearListEnemy();
}

void StateSpamEnemyTrait::StartLoseState() {
  // Goes first so that a run that can't be ended again books nothing: no second key, save or
  // reward.
  if (!EndRun()) return;
  const int seconds = EndTracking();
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->winrate(ToString(Mode()), std::to_string(currentLevel), "lose", std::to_string(seconds));
  // A named empty list lets the reference below bind to either choice without copying the table.
  static const std::vector<LargeNumber> kNoBars;
  const std::vector<LargeNumber>& bars =
      heathBossDungeonDataTraitDataSo ? heathBossDungeonDataTraitDataSo->listDataHeathBoss : kNoBars;
  const EnemyBossBigTrait* giant = baseEnemyBoss_.get();
  // Worked out before the return to the campaign, while the giant's fight is still in place.
  const LargeNumber damage = giant ? giant->GetDamageTakenTotal(indexCurrentHeath_, bars) : LargeNumber();
  ReturnToCampaign();
  if (PlayerData* profile = PlayerData::Find()) {
    // Both records only ever rise: a run that reaches bar 3 leaves a saved 5 alone. The key is
    // spent either way.
    if (profile->GetHighestDamage() < damage) profile->SetHighestDamage(damage);
    if (profile->GetLevelState(Mode()) < indexCurrentHeath_)
      profile->SetLevelState(Mode(), indexCurrentHeath_);
    profile->SetKeyDungeon(Mode(), profile->GetKeyDungeon(Mode()) - 1);
  }
  OpenReward(damage);
  QuestEvent::Trigger(MainQuestType::ClearDungeon);
}

void StateSpamEnemyTrait::OpenReward(const LargeNumber& damage) {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups || !rewardDungeonTraitDataSo) return;
  const RewardDungeonTraitTable& table = *rewardDungeonTraitDataSo;
  const int bar = indexCurrentHeath_;
  const std::vector<int32_t> counts = PopupRewardModeTrait::FragmentCounts(table, bar, 1);
  const LargeNumber points =
      table.rewards.empty() ? LargeNumber() : dungeon_rules::RowOrLast(table.rewards, bar);
  // The values are captured by copy, so the popup doesn't depend on this run's state when the
  // callback is called.
  popups->OpenPopup<PopupRewardModeTrait>([counts, points, damage](PopupRewardModeTrait& popup) {
    popup.ClaimReward({0, 1, 2, 3}, counts, points, damage);
  });
}

}  // namespace lf
