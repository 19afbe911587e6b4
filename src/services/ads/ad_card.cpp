/*
 * Runs the countdown of an advertisement card and reports once how the view ended. The countdown
 * running out, the close button and the card's removal all meet at finished_, and whichever comes
 * first decides the outcome; later ones return at once.
 */
#include "services/ads/ad_card.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/localization.h"

namespace lf {

void AdCard::Begin(bool rewarded, std::function<void(bool completed)> closed, std::function<void()> clicked) {
  rewarded_ = rewarded;
  closed_ = std::move(closed);
  clicked_ = std::move(clicked);
  btnCloseAd->onClick.Connect(this, &AdCard::Close);
  btnArt->onClick.Connect(this, [this] {
    if (clicked_ && !finished_) clicked_();
  });
  StartRoutine(Countdown());
}

Routine AdCard::Countdown() {
  for (int left = kCountdownSeconds; left > 0; --left) {
    const std::string seconds = std::to_string(left);
    txtCountdown->SetText(
        rewarded_ ? fmt::format(fmt::runtime(ui::Localization::Get().Localize("text_AdRewardIn")), seconds)
                  : seconds);
    co_await WaitRealSeconds{1.0f};
  }
  Finish(true);
}

void AdCard::Close() { Finish(false); }

void AdCard::OnRemoved() {
  if (finished_) return;
  finished_ = true;
  if (auto closed = std::move(closed_)) closed(false);
}

void AdCard::Finish(bool completed) {
  if (finished_) return;
  // Set before Destroy, so an OnRemoved that follows from it reports nothing and the outcome
  // passed here stands.
  finished_ = true;
  node().Destroy();
  if (auto closed = std::move(closed_)) closed(completed);
}

}  // namespace lf
