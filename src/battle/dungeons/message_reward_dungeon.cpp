/*
 * Shows what a dungeon win paid and starts the next level by button, advertisement or countdown.
 * SetUp() stores the dungeon, level and keys left, OnShowDone() decides from them whether the
 * countdown runs, and all three ways on end in OnClickNextLevel(). During the relic tutorial the
 * popup leads to a tutorial text when closed instead.
 */
#include "battle/dungeons/message_reward_dungeon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/popup_dungeon_level_select.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/popup_tut.h"
#include "services/ads/button_ads_base.h"

namespace lf {

void MessageRewardDungeon::OnInit() {
  btnAds->ActionDone = [this] { OnClickNextLevel(); };
  key->AddListener(this, &MessageRewardDungeon::OnClickNextLevel);
  btnClose->onClick.Connect(this, [this] {
    if (relicTutorial_) ShowRelicTutorial();
    OnClosePopup();
  });
}

void MessageRewardDungeon::SetUp(const std::string& icon, const LargeNumber& value, StateSpamEnemy dungeon,
                                 int keysLeft, int adViewsLeft, int level) {
  txtValue->SetText("+" + value.ToString());
  icRewardImage->SetPicture(icon);
  if (const SpriteManager* sprites = SpriteManager::Instance())
    icKey->SetPicture(sprites->GetSpriteDungeonDataOtherKey(dungeon));
  dungeonType_ = dungeon;
  keyDungeon_ = keysLeft;
  currentLevel_ = level;
  relicTutorial_ = UiGameEvent::shared().tutMainType == TutMainType::Quest92;
  // The tutorial leaves here, so the key count and the visibility of both buttons stay as they
  // were.
  if (relicTutorial_) return;
  if (keysLeft <= 0) {
    // With neither a key nor an advertisement view left, both buttons are hidden and closing is
    // the way out.
    btnAds->node().SetActive(adViewsLeft > 0);
    btnAds->SetAdLocation(AdsManager::GetKeyByDungeonType(dungeon));
    key->node().SetActive(false);
  } else {
    key->node().SetActive(true);
    txtKey->SetText(dungeon_rules::KeysText(keysLeft));
    btnAds->node().SetActive(false);
  }
}

void MessageRewardDungeon::ShowRelicTutorial() {
  key->node().SetActive(false);
  btnAds->node().SetActive(false);
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  // The tutorial's next step is triggered when the text popup reports it is done, not when it
  // opens.
  popups->OpenPopup<PopupTut>([](PopupTut& tut) {
    tut.SetText(std::vector<std::string>{ui::Localization::Get().Localize("tut_92.2")});
    tut.ActionDone = [] { UiGameEvent::TriggerTutMainType(TutMainType::TutRelic); };
  });
}

void MessageRewardDungeon::OnShowDone() {
  // Stops a countdown left from an earlier showing; two at once would both change remaining_ and
  // each start a level.
  if (countdown_) StopRoutine(countdown_);
  const PlayerData* profile = PlayerData::Find();
  // Needs a key in hand: entering by advertisement always waits for the player's tap.
  const bool autoContinue = profile && profile->GetIsAutoSweepDungeon() && keyDungeon_ > 0 && !relicTutorial_;
  timerObj->SetActive(autoContinue);
  if (autoContinue) ShowTimer();
}

void MessageRewardDungeon::ShowTimer() { countdown_ = StartRoutine(Countdown()); }

Routine MessageRewardDungeon::Countdown() {
  remaining_ = kCountdownSeconds;
  while (remaining_ > 0) {
    // The bar fills as time runs out: with 4 of 5 seconds left it stands at 1 - 0.8 = 0.2.
    fillTimer->SetFillAmount(1 - remaining_ / kCountdownSeconds);
    countdownText->SetText(dungeon_rules::CountdownText(remaining_));
    co_await NextFrame{};
    // Clamped at 0, so a long frame ends the loop without a negative time.
    remaining_ = std::max(remaining_ - static_cast<float>(Time::Get().deltaTime), 0.0f);
  }
  countdownText->SetText(dungeon_rules::CountdownText(0));
  OnClickNextLevel();
}

void MessageRewardDungeon::OnClickNextLevel() {
  const int next = currentLevel_ + 1;
  if (EnemyManager* enemies = EnemyManager::Find()) {
    // Asked before ChangeState(), while the mode being left is still the current one. The cast
    // fails when that is not the campaign, and nothing is hidden.
    if (auto* campaign = dynamic_cast<StateSpamEnemyNormal*>(enemies->GetBaseStateSpamEnemy()))
      campaign->HideUi();
    enemies->ChangeState(dungeonType_);
  }
  // The level popup holds the level and reward that the next win pays, so it must move on as well.
  // After level index 4 it is set to 5.
  if (PopupManager* popups = MonoSingleton<PopupManager>::Find())
    if (PopupDungeonLevelSelect* select = popups->Find<PopupDungeonLevelSelect>()) select->SetLevel(next);
  Hide();
}

}  // namespace lf
