#pragma once

#include <functional>
#include <vector>

#include "core/in_game_event.h"
#include "core/numbers/large_number.h"
#include "core/qb_event_manager.h"
#include "core/state_spam_enemy.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class BaseEnemy;
class CharacterControl;
class EnemyManager;
class Template;

// The base of the battle's mode controllers (the campaign and the dungeons): one life cycle for every mode
// (start, done-initialising, stop), the stage-end entry points (start the win or the loss, then react to the
// end-of-stage event that the banner raises), the enemy damage curve and the play-time report. A scene
// component that exists for the whole battle; only the current mode listens to in-game events.
class BaseStateSpamEnemy : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  // Scene wiring.
  Ref<EnemyManager> enemyManager;
  Ref<CharacterControl> hero;
  std::vector<const Template*> leaderBoss;  // the bosses this mode spawns
  // Opens the end banner beneath the cloud layer, with or without the cloud transition at its end.
  std::function<void(bool isAnimCloud)> openEndBanner;
  // Whether this mode's end banner ends with the full-screen cloud transition.
  bool isAnimCloud = false;

  int currentLevel = 0;
  LargeNumber heathBoss;

  // The damage curve of every mode: a × maxHealth^b + c, steeper for bosses.
  static LargeNumber GetDamage(const LargeNumber& maxHealth, bool isBoss);

  // An enemy left the live list (its death routine has begun).
  virtual void RemoveListEnemy(BaseEnemy& enemy) = 0;
  // The enemy the hero should fight now, or none.
  virtual BaseEnemy* GetEnemyHeroAttack() = 0;

  // The mode starts: ChangeScreen, the saved level, the boss health. Controllers then spawn and DoneInit.
  virtual void StartState();
  virtual void SetHealthBoss() = 0;
  // The mode stops listening; it keeps its fields until its next start.
  virtual void StopState();
  // Reports the win, opens the banner with the state Win and saves the next level.
  virtual void StartWinState();
  // After the banner: the win's follow-up.
  virtual void WinState() = 0;
  // Reports the loss, sets Lose and opens the banner. The hero's death calls it.
  virtual void StartLoseState();
  virtual void NewWave();
  virtual void LoseState() = 0;

  // The fight may begin: Play, and this mode hears in-game events.
  void DoneInit();
  void SetLevelState(int level) { currentLevel = level; }
  void StartTracking();
  int EndTracking();
  int PlayTimeInSeconds() const { return playTimeInSeconds_; }

  void OnQBEvent(InGameEvent record) override;
  void OnRemoved() override;

 protected:
  // The mode this controller runs.
  virtual StateSpamEnemy Mode() const = 0;
  // The end banner, beneath the cloud layer.
  void OpenEndBanner();

 private:
  void ReportResult(std::string_view status);

  float startTime_ = 0;
  int playTimeInSeconds_ = 0;
  bool isPlaying_ = false;
};

}  // namespace lf
