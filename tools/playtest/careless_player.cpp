#include "tools/playtest/careless_player.h"

#include <array>
#include <cmath>
#include <optional>

#include "tools/playtest/attentive_player.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// What it presses to be rid of a popup: whatever closes it, then whatever goes on, then whatever takes.
constexpr std::array<std::string_view, 8> kAwayChoices{"btnClose", "btnOk",      "btnNext",    "btnDone",
                                                       "btnClaim", "btnReceive", "btnCollect", "btnFree"};

}  // namespace

void CarelessPlayer::Play(Driver& driver, double seconds) {
  for (double played = 0; played < seconds && !driver.quit(); played += kStepSeconds) {
    if (sinceRead_ >= kReadSeconds) {
      saved_ = driver.Saved();
      sinceRead_ = 0;
    }
    const View view = driver.Look();
    try {
      Act(driver, view);
    } catch (const PlaytestError&) {
      // What it meant to touch moved away under its finger.
    }
    driver.Run(kStepSeconds);
    sinceRead_ += kStepSeconds;
    questClock_ = std::fmod(questClock_ + kStepSeconds, kQuestNeglectSeconds + kQuestClaimSeconds);
  }
}

bool CarelessPlayer::Act(Driver& driver, const View& view) {
  if (view.scene != "GamePlayScene") {
    // The splash's whole screen starts the game; from the mine it goes straight back to the battle, past
    // the mine's tutorial pages.
    for (const char* name : {"button", "btnNext", "btnDone", "btnExit"}) {
      if (FindControl(view, name)) {
        driver.Tap(name);
        return true;
      }
    }
    return false;
  }
  // An advertisement plays to its end.
  if (FindControl(view, "btnCloseAd")) return false;
  if (SlideAwake(driver, view)) return true;
  if (TapSpotlight(driver, view)) return true;
  if (HandlePopup(driver, view)) return true;
  // Any sheet is closed at once.
  if (const SeenControl* battle = FindControl(view, "tabBattle"); battle && battle->rect.height < 200) {
    driver.Tap("tabBattle");
    return true;
  }
  return ClaimQuest(driver, view) || CallBoss(driver, view) || BuyCheapestStat(driver, view);
}

bool CarelessPlayer::HandlePopup(Driver& driver, const View& view) {
  if (!popup_.See(view)) return false;
  if (popup_.IsMessage()) return true;
  for (const std::string_view choice : kAwayChoices)
    if (popup_.Press(driver, view, choice, kPressesPerControl)) return true;
  if (popup_.TapToClose(driver, view)) return true;
  // Nothing that closes: the first thing it offers, then, once all is pressed, anything again.
  if (!popup_.Press(driver, view, "", kPressesPerControl)) popup_.ForgetPresses();
  return true;
}

bool CarelessPlayer::ClaimQuest(Driver& driver, const View& view) {
  if (questClock_ < kQuestNeglectSeconds || !FindControl(view, "btnQuest")) return false;
  const std::optional<std::string> title = FindText(view, "btnQuest/txtTitle");
  if (!title || title->starts_with("Quest")) return false;
  driver.Tap("btnQuest");
  return true;
}

bool CarelessPlayer::CallBoss(Driver& driver, const View& view) {
  for (const SeenControl& control : view.controls) {
    if (LastSegment(control.path) == "btnAttackBoss" && control.enabled) {
      driver.Tap(control.path);
      return true;
    }
  }
  return false;
}

bool CarelessPlayer::BuyCheapestStat(Driver& driver, const View& view) {
  const auto coinsText = saved_.find("coin");
  if (coinsText == saved_.end()) return false;
  const std::optional<double> coins = AttentivePlayer::ParseAmount(coinsText->second);
  if (!coins) return false;
  const SeenControl* cheapest = nullptr;
  double cheapestCost = 0;
  for (const SeenControl& control : view.controls) {
    if (!control.enabled || !LastSegment(control.path).starts_with("buttonUpgrade")) continue;
    const std::optional<std::string> price = FindText(view, control.path + "/txtPrice");
    const std::optional<double> cost = price ? AttentivePlayer::ParseAmount(*price) : std::nullopt;
    if (cost && (!cheapest || *cost < cheapestCost)) {
      cheapest = &control;
      cheapestCost = *cost;
    }
  }
  if (!cheapest || cheapestCost > *coins) return false;
  driver.Tap(cheapest->path);
  saved_["coin"] = std::to_string(*coins - cheapestCost);
  return true;
}

}  // namespace lf::playtest
