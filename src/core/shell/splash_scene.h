#pragma once

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

// The first screen: loads every start-up manager's saved state in a fixed order, brings up localization,
// analytics and advertisements, then blinks a prompt; a tap loads "GamePlayScene" in place of the splash,
// with a progress bar.
class SplashScene : public Behaviour {
 public:
  static constexpr float kLoadingStepSeconds = 0.5f;
  static constexpr float kAdsWaitSeconds = 3.0f;
  static constexpr float kNoVideoWaitSeconds = 2.0f;
  static constexpr float kPromptBlinkSeconds = 0.8f;

  Ref<ui::Button> button;
  Ref<ui::Label> text;
  Ref<Node> tapToPlay;
  Ref<ui::Slider> loadingSlider;

  void OnCreate() override;
  void OnBegin() override;
  void Build(Node& root);

 private:
  Routine StartUp();
  Routine LoadingText();
  Routine IE_OnClickBtn();
  void OnDoneLoading();
  ui::Label* PromptLabel() const;

  RoutineHandle loadingText_;
  Tween blink_;
};

}  // namespace lf
