#pragma once

#include <optional>
#include <string>

#include "core/qb_event_manager.h"
#include "core/quest_event.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The only screen drawn while the game sleeps: the local clock, the campaign level, "in the battle" with
// dots that come and go, and the battery. The dots and the battery change once every `RenderSleep`
// frames of the sleep manager, the clock once a second of game time, the level as it is shown and at
// every cleared level. The sleep manager holds the picture: the screen asks for a new frame only when
// one of these changed, and for every frame while it is touched. Main thread.
class SleepUI : public Behaviour, public QBEventListener<QuestEvent> {
 public:
  static constexpr std::string_view kInBattleKey = "text_InTheBattle";
  // The dots cycle: none, one, two, three, each for kRefreshesPerDot refreshes.
  static constexpr int kRefreshesPerDot = 3;
  static constexpr int kDotCycle = 12;

  Ref<Node> rootCanvas;
  // The bar the wake handle narrows as it slides.
  Ref<Node> slideBar;
  Ref<ui::Label> txtTimer;
  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtInBattle;
  Ref<ui::Label> txtBattery;
  Ref<ui::Image> battery;  // the fill of the battery bar
  // The battery's text and bar together, hidden when the machine cannot tell its charge.
  Ref<Node> batteryGroup;

  // How many dots follow the text at this count of refreshes.
  static int DotsAt(int countPoint);
  // The charge as a whole percentage with "%", or nothing when the machine cannot tell.
  static std::optional<std::string> BatteryText(std::optional<float> level);
  // "hh:mm" of a local time of day in seconds.
  static std::string ClockText(long long secondsOfDay);

  void SetState(bool isActive);
  // The level line, from the campaign's own text of its current level.
  void SetLevelText(std::string_view text);
  // The campaign level as a player reads it: "Normal 2 - 5" for absolute stage 14.
  static std::string LevelText(int32_t levelBossHp);

  void OnCreate() override;
  void OnRemoved() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnQBEvent(QuestEvent record) override;
  // Whether a finger is on the screen or left it a moment ago: the frame is drawn while it is, so that
  // the handle follows the finger and the button shows its press and release.
  bool Touched();

  void Build(Node& root);

 private:
  Routine Clock();
  Routine Refresh();
  void ShowDots();
  void ShowBattery() const;
  void ShowClock() const;
  void ShowLevel();

  int countPoint_ = 0;
  std::string inBattleText_;
  RoutineHandle clock_;
  RoutineHandle refresh_;
  std::optional<float> lastTouch_;  // unscaled time of the last frame a finger was down
};

}  // namespace lf
