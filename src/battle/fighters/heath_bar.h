#pragma once

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class Node;

// A fighter's health bar: a fill from 0 to 1 (the horizontal scale of `imageHeath`) under a root that is
// shown or hidden. Fills tween over 0.1 s of game time.
class HeathBar : public Behaviour {
 public:
  static constexpr float kFillSeconds = 0.1f;

  Ref<Node> imageHeath;
  Ref<Node> heathTotal;

  // Full at once, and shown.
  void ShowHeathBar();
  // Empties, then hides once the fill has emptied; a show in the meantime does not cancel the hiding.
  void HideHeathBar();
  void FillAmountHeathBar(float amount);
  // Hides or shows the root at once, leaving the fill as it is.
  void AutoHideHeathBar();
  void AutoShowHeathBar();
  float GetFillAmount() const { return fill_; }

 private:
  void SetFill(float amount);
  void SetShown(bool shown);

  float fill_ = 1.0f;
};

}  // namespace lf
