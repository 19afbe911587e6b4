#pragma once

#include <functional>

#include <vector>

#include "core/mono_singleton.h"
#include "engine/scene/ref.h"

namespace lf {

class SleepUI;
namespace ui {
class Canvas;
}

// The battery saver. After `sleepDelay` seconds of scaled game time without a touch (while the player
// keeps automatic sleep on), or at once from the settings, it hides everything that is drawn while awake
// (the interface's canvases and the battle camera, set with the scene), mutes the sound, lowers the frame
// rate and shows only the sleep screen. The battle goes on: its fixed step runs on, shorter, so that it
// keeps its pace at the lower frame rate. Sliding the handle on the sleep screen wakes the game and puts
// every setting back as it was when the manager started. Main thread, one idle check a frame at most.
class SleepModeManager : public MonoSingleton<SleepModeManager> {
 public:
  static constexpr float kSleepDelaySeconds = 180.0f;
  static constexpr int kRenderSleepFrames = 60;
  // The share of the frame rate and of the fixed step kept while asleep.
  static constexpr float kSleepRateFactor = 0.6f;
  static constexpr std::string_view kWakeInterstitial = "ad_inter_exitsleepmode";

  Ref<SleepUI> sleepUI;
  // Asleep, the canvases under these are switched off: the main interface's, the popups' and the
  // tutorial's. The world is not drawn meanwhile, but the battle in it keeps running.
  std::vector<Ref<Node>> drawnWhileAwake;
  float sleepDelay = kSleepDelaySeconds;
  int renderSleep = kRenderSleepFrames;
  float idleTimer = 0.0f;
  // Whether the battle is where the game may sleep on request: the campaign, not a dungeon. Set by the
  // battle scene; without it, always.
  std::function<bool()> isCampaign;

  int RenderSleep() const { return renderSleep; }
  bool IsSleeping() const { return isSleeping_; }
  bool IsChecking() const { return static_cast<bool>(idleCheck_); }
  bool CanSleepNow() const { return !isSleeping_ && (!isCampaign || isCampaign()); }

  void OnBegin() override;
  void OnDisable() override;

  // On starts the idle check, in place of any that runs; off stops it, so the game never sleeps by itself.
  void SetStateMode(bool isOn);
  void EnterSleepMode();
  void ExitSleepMode();
  void ResetIdleTimer() { idleTimer = 0.0f; }

 private:
  Routine IdleCheck();
  void ShowAwakeDrawing(bool shown);

  int targetFrameRate_ = 60;
  int curQualityLevel_ = 0;
  float curfixedTime_ = 0.02f;
  bool isSleeping_ = false;
  RoutineHandle idleCheck_;
  // The canvases it switched off, to switch on again on waking.
  std::vector<Ref<ui::Canvas>> hiddenCanvases_;
};

}  // namespace lf
