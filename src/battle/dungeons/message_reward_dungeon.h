#pragma once

#include <string>

#include "core/button_base.h"
#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "core/state_spam_enemy.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class ButtonAdsBase;

// The reward of a won dungeon fight, with the way on to the next level: with a key, or after an
// advertisement when none is left. With auto-continue on and a key left, a 5-second countdown starts the
// next level by itself. Seconds of game time.
class MessageRewardDungeon : public Popup {
 public:
  static constexpr float kCountdownSeconds = 5.0f;

  Ref<ui::Label> txtValue, txtKey, countdownText;
  Ref<ui::Image> icRewardImage, icKey, fillTimer;
  Ref<Node> timerObj;
  Ref<ButtonBase> key;
  Ref<ButtonAdsBase> btnAds;

  void SetUp(const std::string& icon, const LargeNumber& value, StateSpamEnemy dungeon, int keysLeft,
             int adViewsLeft, int level);
  void OnClickNextLevel();
  void ShowTimer();
  float Remaining() const { return remaining_; }

  void OnInit() override;
  void OnShowDone() override;
  void Build(Node& root);

 private:
  Routine Countdown();
  void ShowRelicTutorial();

  StateSpamEnemy dungeonType_ = StateSpamEnemy::DungeonGem;
  int keyDungeon_ = 0;
  int currentLevel_ = 0;
  float remaining_ = kCountdownSeconds;
  bool relicTutorial_ = false;
  RoutineHandle countdown_;
};

}  // namespace lf
