#pragma once

#include <string>

#include "core/button_base.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"
#include "shop/blessings/blessing_data_manager.h"

namespace lf {

// One blessing's cell in the blessing popup: its box (lit while on), level and progress to the next,
// what it gives, the time left while on, and the button that lights it: free the first time, then for an
// advertisement. The countdown runs while the popup shows; ending a blessing is the main-screen button's
// job. Game time; main thread.
class BlessingItem : public Behaviour {
 public:
  // Set by the template.
  BlessingType blessingType = BlessingType::Atk;
  Ref<ButtonAdsBase> btnReceive;
  Ref<ButtonBase> btnReceiveNotAds;
  Ref<ui::Label> txtDes;
  Ref<ui::Label> txtTimeActive;
  Ref<ui::Label> txtLevelBlessing;
  Ref<ui::Label> txtProgress;
  Ref<ui::Image> imgBox;
  Ref<ui::Image> imgGlow;
  Ref<ui::Image> imgFillProgress;
  std::string spriteBoxNormal, spriteBoxActive, spriteGlowNormal, spriteGlowActive;
  Ref<Node> timerObj;

  void SetText();
  void SetActiveTimerObj(bool on);
  // The lit or dark box and the countdown's group, without touching the countdown.
  void ShowLook(bool on);
  Routine StartCountdown(int64_t seconds);
  void OnReward();
  void OnClickNoAds();
  // "{m}m {s}s".
  static std::string FormatTime(int64_t seconds);
  bool IsEnableButton() const;
  // Shows the free button until the free first activation is taken.
  void RefreshButtons();

  void OnCreate() override;

 private:
  Task ShowAdsButtonNextFrame();
  RoutineHandle ieTimer_;
};

}  // namespace lf
