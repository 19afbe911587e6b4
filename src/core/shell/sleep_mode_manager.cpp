#include "core/shell/sleep_mode_manager.h"

#include <cmath>

#include "core/audio_manager.h"
#include "core/shell/sleep_ui.h"
#include "data/player/player_data.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

bool AutoSleepOn() {
  const PlayerData* profile = PlayerData::Find();
  return profile && profile->IsAutoSleepOn();
}

}  // namespace

void SleepModeManager::OnBegin() {
  const Time& time = Time::Get();
  render::Graphics& graphics = render::Graphics::Get();
  graphics.SetRenderFrameInterval(1);
  targetFrameRate_ = time.targetFrameRate;
  curfixedTime_ = time.fixedDeltaTime;
  curQualityLevel_ = graphics.qualityLevel();
  SetStateMode(AutoSleepOn());
}

void SleepModeManager::OnDisable() { idleCheck_ = {}; }

void SleepModeManager::SetStateMode(bool isOn) {
  // One check at a time: a second would count the idle time twice.
  StopRoutine(idleCheck_);
  if (isOn) idleCheck_ = StartRoutine(IdleCheck());
}

Routine SleepModeManager::IdleCheck() {
  while (!isSleeping_ && AutoSleepOn()) {
    if (ui::EventSystem::Get().anyPressed()) idleTimer = 0.0f;
    idleTimer += Time::Get().deltaTime;
    if (idleTimer >= sleepDelay) {
      idleCheck_ = {};
      EnterSleepMode();
      co_return;
    }
    co_await NextFrame{};
  }
  idleCheck_ = {};
}

void SleepModeManager::EnterSleepMode() {
  isSleeping_ = true;
  if (SleepUI* screen = sleepUI.get()) screen->SetState(true);
  if (AudioManager* audio = AudioManager::Find()) {
    audio->SetMute(SoundType::BGM, true);
    audio->SetMute(SoundType::SFX, true);
  }
  ShowAwakeDrawing(false);
  render::Graphics::Get().SetQualityLevel(0);
  Time& time = Time::Get();
  // A target of -1 leaves the rate to the platform, asleep or not.
  if (targetFrameRate_ > 0)
    time.targetFrameRate =
        static_cast<int>(std::floor(static_cast<float>(targetFrameRate_) * kSleepRateFactor));
  time.fixedDeltaTime = curfixedTime_ * kSleepRateFactor;
  StopRoutine(idleCheck_);
}

void SleepModeManager::ExitSleepMode() {
  isSleeping_ = false;
  ShowAwakeDrawing(true);
  render::Graphics::Get().SetQualityLevel(curQualityLevel_);
  Time& time = Time::Get();
  time.targetFrameRate = targetFrameRate_;
  time.fixedDeltaTime = curfixedTime_;
  if (AudioManager* audio = AudioManager::Find())
    for (const SoundType channel : {SoundType::BGM, SoundType::SFX})
      audio->SetMute(channel, !audio->IsSoundOn(channel));
  if (SleepUI* screen = sleepUI.get()) screen->SetState(false);
  idleTimer = 0.0f;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS(kWakeInterstitial);
  SetStateMode(true);
}

void SleepModeManager::ShowAwakeDrawing(bool shown) {
  // Only the drawing stops: the canvases are switched off, not their nodes, so that what runs on them
  // (a banner, a popup's steps, a tutorial) goes on unseen, as the battle does in the world.
  if (!shown) {
    for (const Ref<Node>& drawn : drawnWhileAwake) {
      Node* node = drawn.get();
      if (!node) continue;
      std::vector<ui::Canvas*> canvases;
      node->GetAllInChildren(canvases, true);
      for (ui::Canvas* canvas : canvases) {
        if (!canvas->enabled()) continue;
        canvas->SetEnabled(false);
        hiddenCanvases_.emplace_back(*canvas);
      }
    }
  } else {
    for (const Ref<ui::Canvas>& hidden : hiddenCanvases_)
      if (ui::Canvas* canvas = hidden.get()) canvas->SetEnabled(true);
    hiddenCanvases_.clear();
  }
  render::Graphics& graphics = render::Graphics::Get();
  graphics.SetWorldShown(shown);
  // Asleep, the sleep screen alone is seen and it changes once in a few seconds: the picture is held
  // and drawn again only when it changes.
  graphics.HoldFrame(!shown, [screen = sleepUI] {
    SleepUI* sleepScreen = screen.get();
    return sleepScreen && sleepScreen->Touched();
  });
}

}  // namespace lf
