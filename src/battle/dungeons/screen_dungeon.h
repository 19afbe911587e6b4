#pragma once

#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/screens_ui.h"
#include "core/state_spam_enemy.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

class CanvasFigure;
class HeathBar;
class TimeCountBoss;

// The overlay of a dungeon run: the versus intro while the run starts, the time limit that kills the hero
// when it runs out, the boss counter (or the trait boss's bar level) and the run-away button, which leaves
// for the campaign at once. One screen per dungeon, made by the screen registry from "UI/Screens/<Type>"
// and shown for its mode. Seconds of game time.
class ScreenDungeon : public ScreensUI, public QBEventListener<InGameEvent> {
 public:
  Ref<Node> activityBossFight;  // the versus intro
  Ref<CanvasFigure> animHelperUiPlayer;
  Ref<TimeCountBoss> timeCountBoss;
  Ref<ui::Button> btnRun;
  Ref<ui::Label> txtWave;   // gem and relic: "2 / 3"
  Ref<ui::Label> txtLevel;  // trait: the boss's bar
  Ref<HeathBar> bossHeath;  // trait: the giant's bar

  virtual StateSpamEnemy Dungeon() const = 0;
  // The run's time limit.
  virtual float TimeLimitSeconds() const = 0;

  void SetUpAnimAndSpine();
  void SetActiveActivityBossFight(bool on);
  // Starts the time limit and offers the way out.
  void PlayTime();
  // Stops the time limit without a death: the run has ended some other way.
  void StopTime();
  void UpdateWave(int current, int total);
  void SetLevel(int level);
  void SetRunPressable(bool pressable);
  void OnClickRun();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnQBEvent(InGameEvent record) override;

  // The layout, shared by the four.
  void Build(Node& root);
};

class ScreenDungeonGem : public ScreenDungeon {
 public:
  StateSpamEnemy Dungeon() const override { return StateSpamEnemy::DungeonGem; }
  float TimeLimitSeconds() const override { return 40; }
};

class ScreenDungeonGold : public ScreenDungeon {
 public:
  StateSpamEnemy Dungeon() const override { return StateSpamEnemy::DungeonGold; }
  float TimeLimitSeconds() const override { return 40; }
};

class ScreenDungeonRelic : public ScreenDungeon {
 public:
  StateSpamEnemy Dungeon() const override { return StateSpamEnemy::DungeonRelic; }
  float TimeLimitSeconds() const override { return 60; }
};

class ScreenDungeonTrait : public ScreenDungeon {
 public:
  StateSpamEnemy Dungeon() const override { return StateSpamEnemy::DungeonTrait; }
  float TimeLimitSeconds() const override { return 60; }
};

}  // namespace lf
