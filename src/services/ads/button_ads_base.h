#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

#include "core/kit/kit.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

namespace lf {

// A pressable advertisement control for one placement. A press asks the advertisement service for a
// rewarded view; after a completed view it runs the owner's actions and, for a placement with a daily
// quota, spends one view. It shows the views left over the daily count ("1/3", red at none), a badge
// while views are left and a cover while it cannot be pressed. The counts it shows are cached from the
// service when it is created and when its placement is set; spending always starts from the service's
// own count, so a reset at midnight or another button's view is never undone. Press timing is scaled
// game time; main thread.
class ButtonAdsBase : public Behaviour {
 public:
  static constexpr float ZoomOutTime = 0.1f;
  static constexpr render::Color kLeftColor = render::kWhite;
  static constexpr render::Color kNoneLeftColor{1, 0, 0, 1};

  float clickScale = 0.95f;
  // Set by the template.
  Ref<Node> adsObj;
  Ref<Node> disableObj;
  Ref<ui::Button> btn;
  Ref<ui::Label> txtValue;
  AdLocation adLocation = AdLocation::None;
  bool isAdsCount = true;
  bool canNoti = true;
  glm::vec3 originScale{1.0f};

  std::function<void()> ActionDone;
  std::function<void()> ActionEnd;
  std::function<void()> ActionDisable;

  void OnCreate() override;
  void OnEnable() override { Init(); }
  void OnDisable() override;

  // Sets the placement, reads its counts from the service again and redraws.
  void SetAdLocation(AdLocation location);
  // Redraws from the cached counts.
  void Init();
  // Nothing when `enable` is the current state; otherwise sets it, shows the cover exactly when not
  // pressable and, with `isSetNoti`, the badge exactly when pressable.
  virtual void SetState(bool enable, bool isSetNoti);

  ui::Button* GetButton() const { return btn.get(); }
  std::int32_t GetAdsCount() const { return adsCount_; }
  std::int32_t GetAdsCountDefault() const { return adsCountDefault_; }
  bool IsNoti() const { return isNoti_; }
  bool Interactable() const { return interactable_; }

 protected:
  virtual void OnPointerDown();
  virtual void OnPointerUp();

 private:
  void ReadCounts();
  void OnClick();
  void OnViewCompleted();
  Routine Press();

  std::int32_t adsCount_ = 0;
  std::int32_t adsCountDefault_ = 0;
  bool isNoti_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
  RoutineHandle press_;
};

// The kit's advertisement button with its behaviour: the badge, the cover while it cannot be pressed, and,
// for a placement with a daily quota, the views left. Returns the behaviour and the kit's parts.
struct AdsButtonParts {
  ButtonAdsBase* ads;
  kit::AdButton kit;
};
AdsButtonParts MakeButtonAdsBase(Node& parent, std::string name, std::string_view text, glm::vec2 size,
                                 bool withQuota);

// A control that asks for an interstitial at its placement when pressed, once the player is past the
// first campaign stages. Main thread.
class ButtonShowAdsInter : public Behaviour {
 public:
  // Interstitials wait until the campaign's boss level reaches this.
  static constexpr std::int32_t kFirstLevelWithInterstitials = 6;

  Ref<ui::Button> btn;
  AdsInterType adsInterType = AdsInterType::ad_inter_swich_btn_sheet_main;

  void OnCreate() override;
  void OnClick();
};

}  // namespace lf
