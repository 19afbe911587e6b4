/*
 * Runs the splash as routines: StartUp loads and waits while LoadingText animates beside it,
 * OnDoneLoading swaps the loading text for the prompt, and a tap starts IE_OnClickBtn, which loads
 * the game scene. The button is the gate between the phases: it stays off until loading is done
 * and goes off again on a tap, so the scene load is not started twice.
 */
#include "core/shell/splash_scene.h"

#include "core/shell/startup.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace lf {

void SplashScene::OnCreate() {
  button->interactable = false;
  button->onClick.Connect(this, [this] { StartRoutine(IE_OnClickBtn()); });
}

void SplashScene::OnBegin() { StartRoutine(StartUp()); }

ui::Label* SplashScene::PromptLabel() const {
  Node* prompt = tapToPlay.get();
  return prompt ? prompt->GetInChildren<ui::Label>(true) : nullptr;
}

Routine SplashScene::StartUp() {
  loadingSlider->SetValue(0.0f, false);
  loadingText_ = StartRoutine(LoadingText());
  // Later loaders read the profile, so the order is fixed.
  Startup::LoadManagers();
  co_await WaitUntil{[] { return Startup::LocalizationLoaded(); }};
  co_await Startup::InitAnalytics();
  co_await Startup::InitAds();
  // The wait for advertisements is capped: 3 seconds after this moment start-up goes on even if
  // they are not ready, so they cannot hold the player here.
  const double noted = Time::Get().time;
  while (!Startup::AdsReady() && Time::Get().time - noted < kAdsWaitSeconds) co_await NextFrame{};
  if (!Startup::RewardedVideoReady()) co_await WaitSeconds{kNoVideoWaitSeconds};
  OnDoneLoading();
}

Routine SplashScene::LoadingText() {
  for (int counter = 0;; ++counter) {
    // The remainder gives zero to three dots, so the fourth step shows "Loading..." and the fifth
    // is bare again. The loop has no end of its own; OnDoneLoading stops it through loadingText_.
    text->SetText("Loading" + std::string(static_cast<std::size_t>(counter % 4), '.'));
    co_await WaitSeconds{kLoadingStepSeconds};
  }
}

void SplashScene::OnDoneLoading() {
  StopRoutine(loadingText_);
  button->interactable = true;
  text->node().SetActive(false);
  tapToPlay->SetActive(true);
  if (ui::Label* prompt = PromptLabel()) {
    // The blink repeats without end, so it holds a Ref and checks it at each step in case the
    // label is gone by then.
    Ref<ui::Label> label(prompt);
    blink_ = tween::Value(*prompt, 1.0f, 0.0f, kPromptBlinkSeconds,
                          [label](float a) {
                            if (ui::Label* l = label.get()) l->color.a = a;
                          })
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo);
  }
}

Routine SplashScene::IE_OnClickBtn() {
  button->interactable = false;
  tween::KillAll(text->node());
  tapToPlay->SetActive(false);
  text->node().SetActive(true);
  loadingSlider->node().SetActive(true);
  auto load = Runtime::Current().scenes().LoadAsync("GamePlayScene", LoadMode::Single);
  text->SetText("Loading");
  while (!load->isDone()) {
    loadingSlider->SetValue(load->progress(), false);
    co_await NextFrame{};
  }
}

}  // namespace lf
