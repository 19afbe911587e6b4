#pragma once

#include <string>

#include "core/numbers/large_number.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// One reward as a cell shows it: its amount (a whole 0 hides it), its icon and background, and whether
// the icon itself is the background, outlined. The name under the cell may be empty.
struct ItemRewardData {
  LargeNumber amount;
  std::string icon;
  std::string back;  // empty: the cell keeps the background it has
  bool isNoBG = false;
  std::string name;
};

// A reward cell of a reward popup: filled hidden, then shown with its amount pulsing. It may also count
// its amount up from one number to another. Taken from its popup's pool while `isActive`. Main thread.
class ItemReward : public Behaviour {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.15f;
  static constexpr float kCountStepSeconds = 0.05f;
  static constexpr float kCountUpSeconds = 0.55f;

  Ref<ui::Image> imgBack, imgIcon, outline;
  Ref<ui::Label> txtAmount, txtName;
  bool isActive = false;

  void Init(const ItemRewardData& data);
  // Shows the cell, its amount pulsing (none for a whole 0).
  void SetActive();
  // Counts the amount up from `start` to `end`; whole numbers step a tenth at a time.
  void AnimateLargeNumber(const LargeNumber& start, const LargeNumber& end);
  const ItemRewardData& itemRewardData() const { return data_; }

 private:
  void Pulse();
  Routine CountWhole(int64_t end);

  ItemRewardData data_;
  Tween count_;
};

}  // namespace lf
