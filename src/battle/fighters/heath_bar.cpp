/*
 * Draws health as the image's horizontal scale; the tweens and the instant fill both go through
 * SetFill(), which keeps fill_ and the image in step.
 */
#include "battle/fighters/heath_bar.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace lf {

void HeathBar::SetFill(float amount) {
  fill_ = std::clamp(amount, 0.0f, 1.0f);
  if (!imageHeath) return;
  const glm::vec3 scale = imageHeath->localScale();
  imageHeath->SetLocalScale({fill_, scale.y, scale.z});
}

void HeathBar::SetShown(bool shown) {
  if (heathTotal) heathTotal->SetActive(shown);
}

void HeathBar::ShowHeathBar() {
  SetFill(1.0f);
  SetShown(true);
}

void HeathBar::HideHeathBar() {
  // Starts from the present fill, so a half-empty bar drains from 0.5 rather than jumping to full
  // first.
  tween::Value(*this, fill_, 0.0f, kFillSeconds, [this](float v) { SetFill(v); }).OnComplete([this] {
    SetShown(false);
  });
}

void HeathBar::FillAmountHeathBar(float amount) {
  tween::Value(*this, fill_, amount, kFillSeconds, [this](float v) { SetFill(v); });
}

void HeathBar::AutoHideHeathBar() { SetShown(false); }
void HeathBar::AutoShowHeathBar() { SetShown(true); }

}  // namespace lf
