/*
 * Keeps a goal's claim button, its press handler and its glow in step with canClaim_. The owner
 * arms it with an action through EnableClaim and ends the claim itself with DisableClaim, since a
 * press does not disarm it.
 */
#include "mine/goals/reward_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

void RewardButton::OnCreate() {
  // A claim enabled before creation is kept.
  if (!canClaim_) DisableClaim();
}

void RewardButton::EnableClaim(std::function<void()> action) {
  canClaim_ = true;
  if (ui::Button* button = _button.get()) {
    button->interactable = true;
    // Drops the earlier handler first, so enabling twice replaces the action and one press does
    // not run both.
    button->onClick.DisconnectOwner(this);
    button->onClick.Connect(this, [action = std::move(action)] {
      if (action) action();
    });
  }
  if (Node* glow = _highlight.get()) glow->SetActive(true);
}

void RewardButton::DisableClaim() {
  canClaim_ = false;
  if (ui::Button* button = _button.get()) {
    button->interactable = false;
    button->onClick.DisconnectOwner(this);
  }
  if (Node* glow = _highlight.get()) glow->SetActive(false);
}

void RewardButton::DisplayReward(std::string_view icon, const LargeNumber* amount) {
  if (ui::Image* image = _image.get()) image->SetPicture(icon);
  if (ui::Label* text = _amount.get()) text->SetText(amount ? "x" + amount->ToString() : "x");
}

}  // namespace lf
