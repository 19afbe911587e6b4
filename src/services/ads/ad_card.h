#pragma once

#include <functional>

#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

// The full-screen card of an advertisement of the game's own: the splash art lit amber, a countdown of
// kCountdownSeconds and the close button `btnCloseAd`. The countdown runs in real time, so a paused game
// still counts; when it ends the card reports a completed view and closes. Closing it first, or losing it
// with its scene, reports a view cut short.
class AdCard : public Behaviour {
 public:
  static constexpr int kCountdownSeconds = 3;
  static constexpr int kSortingOrder = 1000;  // over popups and the cloud layer

  Ref<Node> rootCanvas;
  Ref<ui::Label> txtTitle;
  Ref<ui::Label> txtCountdown;
  Ref<ui::Button> btnCloseAd;
  // The art itself: a tap on it is the viewer's click on the advertisement.
  Ref<ui::Button> btnArt;

  // Starts the countdown; `closed` learns whether it ran to its end. The card destroys itself after.
  void Begin(bool rewarded, std::function<void(bool completed)> closed,
             std::function<void()> clicked = nullptr);
  void Close();
  // A card taken away with its scene ends its show cut short.
  void OnRemoved() override;

  void Build(Node& root);

 private:
  Routine Countdown();
  void Finish(bool completed);

  std::function<void(bool)> closed_;
  std::function<void()> clicked_;
  bool rewarded_ = false;
  bool finished_ = false;
};

}  // namespace lf
