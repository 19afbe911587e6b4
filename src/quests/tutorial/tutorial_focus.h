#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace lf {

// The light highlight of a sheet's own tutorial steps: a pulsing rim over one control of the sheet, drawn
// above the sheet's other parts, that leaves the battle running and lets every touch through. The first
// tap on the control takes the rim down and runs the step's done action. Sits on a node stretched over
// the sheet; canvas units; main thread.
class TutorialFocus : public Behaviour {
 public:
  static constexpr float kRimSizeFactor = 1.25f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;

  // Set by the layout: the rim.
  Ref<ui::RectTransform> highlight;
  Ref<ui::Button> btnOnClickDone;
  std::function<void()> onButtonClickDone;

  // Makes `button` the one the rim points at, when it shows.
  void SetButtonClick(ui::Button& button);
  // Puts the rim over the done button, when it shows.
  void AutoShow();
  // `action` runs once, at the next tap on the done button.
  void OnClickDone(std::function<void()> action);
  void On();
  void Off();
  // Centres the rim on a canvas point and shows it.
  void SetPosition(glm::vec2 canvasPoint);
  // Draws the rim above the sheet's other parts, or back in its own place among them.
  void SetOverrideSorting(bool isOn);
  void OnClickButtonDone();

  bool IsShown() const;
  void Build(Node& root);

 private:
  Connection clickConnection_;
  Tween pulse_;
  int restingIndex_ = -1;
};

}  // namespace lf
