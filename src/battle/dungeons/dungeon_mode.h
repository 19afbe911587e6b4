#pragma once

#include "core/screen_manager.h"

#include <glm/glm.hpp>

#include "battle/fighters/base_state_spam_enemy.h"
#include "core/ui_game_event.h"
#include "data/tables/quest_kinds.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace lf {

class HeathBar;
class ScreenDungeon;

// What the four dungeon modes share: the run's screen, where the hero starts and the boss stands, and a
// run that ends once. A run that has begun to end (a win, a loss, a timeout) takes no second ending, and
// leaving the dungeon cancels whatever the run still had to do (its start, its banner's follow-up) while a
// win already reached is still paid. The gem, gold and relic dungeons end through the end banner and are
// paid by the level select on WinDungeon; they return to the campaign after the banner. World units;
// seconds of game time.
class DungeonMode : public BaseStateSpamEnemy {
 public:
  static constexpr float kIntroSeconds = 1.5f;

  // Scene wiring.
  Ref<Node> posSpamPlayer;
  Ref<Node> posSpamEnemy;
  Ref<Node> spawnParent;
  Ref<Node> campaignStage;  // the campaign's stage name, where the dungeon's title stands instead
  // The run's screen; when left empty, the screen registry's is taken when the component starts.
  Ref<ScreenDungeon> screen;

  StateSpamEnemy GetMode() const { return Mode(); }
  ScreenDungeon* Screen() const;
  bool RunEnded() const { return runEnded_; }
  // The hero has been sent in and the run has not ended: bosses may be asked for.
  bool Fighting() const { return fightBegun_ && !runEnded_; }

  void StopState() override;
  void StartWinState() override;
  void StartLoseState() override;
  void WinState() override;
  void LoseState() override;

  void OnBegin() override;

 protected:
  // The screen of this dungeon from the screen registry, made on first demand; none without a registry.
  virtual ScreenDungeon* FindScreen() = 0;
  // The daily quest a win counts toward.
  virtual QuestDailyDayType DailyQuest() const { return QuestDailyDayType::EvilHunt; }
  // The run begins: the controller's own start routine.
  void BeginRun(Routine start);
  // Turns the hero to the right, keeping its size, and spawns the first boss template at `at`.
  BaseEnemy* SpawnBoss(const glm::vec3& at, HeathBar* bar = nullptr);
  // Where the bosses stand.
  glm::vec3 BossPoint() const;
  // The start of a dungeon whose first boss stands there from the outset: the versus intro, then the
  // mode's start, the hero at its mark, the boss, and the fight.
  Routine IntroThenFirstBoss();
  void MoveHeroToStart();
  // Starts the hero on its first target.
  void BeginFight();
  // After the intro: the clock runs, the hero fights, the mode is set up and its play time counted.
  void OpenFight(ScreenDungeon* screen);
  // The screen of type S from the screen registry; none without a registry.
  template <class S>
  static ScreenDungeon* ScreenOf() {
    ScreenManager* screens = MonoSingleton<ScreenManager>::Find();
    return screens ? &screens->GetScreen<S>() : nullptr;
  }
  // Ends the run and stops its clock; false when it had already ended.
  bool EndRun();
  void ReturnToCampaign();

 private:
  RoutineHandle start_;
  bool runEnded_ = false;
  bool fightBegun_ = false;
  bool winUnpaid_ = false;  // the win banner is up; WinDungeon not raised yet
};

}  // namespace lf
