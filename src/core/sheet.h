#pragma once

#include <functional>

#include "core/tut_main_type.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace lf {

// Where a rising sheet's panel stands, in canvas units above its rest, `seconds` after it began to rise:
// it comes up from kRiseUnits below, passes its rest by kOvershootUnits and settles, all in kRiseSeconds.
float SheetRiseOffset(float seconds);

// The base of the bottom sheets that the tabs of the bottom bar open (hero, shop, pet, explore). Made once
// by the sheet controller and kept; closing only hides it, so its state lasts to the next opening. Opening
// shows it and lifts its panel into place in real time, so a paused game still shows it at once.
class Sheet : public Behaviour {
 public:
  static constexpr float kRiseSeconds = 0.24f;
  static constexpr float kRiseUnits = 320.0f;
  static constexpr float kOvershootUnits = 16.0f;
  static constexpr float kPeakSeconds = 0.17f;

  // The panel that rises; set by the template. Without one the sheet just appears.
  Ref<ui::RectTransform> body;

  // Runs at the start of every opening, replacing any earlier action.
  virtual void SetActionBeforeOpen(std::function<void()> action) { beforeOpen_ = std::move(action); }
  virtual void Open();
  virtual void Close();
  // Carries on the tutorial step that led the player here through this sheet's tab; a sheet without a
  // share in the step ignores it.
  virtual void ContinueTutorial(TutMainType step) { static_cast<void>(step); }

 private:
  void Rise();

  std::function<void()> beforeOpen_;
  Tween rise_;
  float restY_ = 0;
  bool restKnown_ = false;
};

}  // namespace lf
