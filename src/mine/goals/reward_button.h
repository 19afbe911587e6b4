#pragma once

#include <functional>
#include <string_view>

#include "core/numbers/large_number.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The claim button of a mine goal: the reward's icon and "x" with its amount, pressable and glowing only
// while the goal is reached. Starts dark. Main thread.
class RewardButton : public Behaviour {
 public:
  Ref<ui::Button> _button;
  Ref<ui::Image> _image;
  Ref<ui::Label> _amount;
  Ref<Node> _highlight;

  void OnCreate() override;
  void EnableClaim(std::function<void()> action);
  void DisableClaim();
  bool CanClaim() const { return canClaim_; }
  void DisplayReward(std::string_view icon, const LargeNumber* amount);

 private:
  bool canClaim_ = false;
};

}  // namespace lf
