#include "tools/playtest/attentive_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace lf::playtest {
namespace {

constexpr double kThousand = 1000.0;
constexpr std::string_view kCard = "itemCard";

const SeenControl* FindControl(const View& view, std::string_view path) {
  for (auto it = view.controls.rbegin(); it != view.controls.rend(); ++it)
    if (it->path == path) return &*it;
  return nullptr;
}

// The text at `path`, or at a path that ends with "/" and it.
std::optional<std::string> FindText(const View& view, std::string_view path) {
  for (const SeenText& text : view.texts) {
    const std::string_view seen = text.path;
    if (seen == path ||
        (seen.size() > path.size() && seen.ends_with(path) && seen[seen.size() - path.size() - 1] == '/'))
      return text.text;
  }
  return std::nullopt;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// What a keen player presses first in a popup: what takes, then what goes on, then what closes. A boss
// card comes last: the first is free, and once it is taken the popup can be closed, which comes first, as
// the other cards want an advertisement. Advertisement buttons are left alone.
constexpr std::array<std::string_view, 9> kPopupChoices{
    "btnClaim", "btnFree", "btnOk", "btnReceive", "btnCollect", "btnNext", "btnDone", "btnClose", kCard};

bool IsAdvertisement(std::string_view name) {
  const std::string lower = Lower(name);
  return lower.find("ads") != std::string::npos || lower.ends_with("ad") ||
         lower.find("x2") != std::string::npos;
}

}  // namespace

std::optional<double> AttentivePlayer::ParseAmount(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  // The unit letters count thousands in bijective base 26: A 1, Z 26, AA 27.
  int unit = 0;
  for (const char* c = end; c != text.data() + text.size(); ++c) {
    if (*c < 'A' || *c > 'Z') return std::nullopt;
    unit = unit * 26 + (*c - 'A' + 1);
  }
  return value * std::pow(kThousand, unit);
}

void AttentivePlayer::Play(Driver& driver, double seconds) {
  for (double played = 0; played < seconds && !driver.quit(); played += kStepSeconds) {
    if (sinceRead_ >= kReadSeconds) {
      ReadSave(driver);
      sinceRead_ = 0;
    }
    const View view = driver.Look();
    // A fresh loss in the campaign: the boss waits until the hero has grown.
    if (view.state == "Lose" && lastState_ != "Lose") levelsSinceLoss_ = 0;
    lastState_ = view.state;
    try {
      Act(driver, view);
    } catch (const PlaytestError&) {
      // What it meant to touch moved away under its finger; it looks again.
    }
    driver.Run(kStepSeconds);
    sinceRead_ += kStepSeconds;
  }
}

void AttentivePlayer::ReadSave(Driver& driver) { saved_ = driver.Saved(); }

bool AttentivePlayer::Act(Driver& driver, const View& view) {
  if (view.scene != "GamePlayScene") {
    // The splash's whole screen is the button that starts the game.
    if (FindControl(view, "button")) {
      driver.Tap("button");
      return true;
    }
    // In the mine it reads the tutorial pages, then goes back to the battle.
    if (view.scene == "MineScene") {
      for (const std::string_view name : {"btnNext", "btnDone", "btnExit"}) {
        for (const SeenControl& control : view.controls) {
          if (LastSegment(control.path) != name) continue;
          driver.Tap(control.path);
          return true;
        }
      }
    }
    return false;
  }
  // An advertisement being watched ends by itself; closing it early would forfeit what it pays. A popup's
  // control that led to one is an advertisement, which it leaves alone from then on.
  if (FindControl(view, "btnCloseAd")) {
    if (!lastPopupPress_.empty()) advertised_.insert(std::exchange(lastPopupPress_, {}));
    return false;
  }
  if (WakeUp(driver, view)) return true;
  // A tutorial that goes on over a sheet gets the sheet read afresh once its spotlight or popup is done.
  if (HandleSpotlight(driver, view) || HandlePopup(driver, view)) {
    sheetSeconds_ = 0;
    return true;
  }
  return ClaimQuest(driver, view) || BackToBattle(driver, view) || CallBoss(driver, view) ||
         TakeFreeLevels(driver, view) || BuyStat(driver, view);
}

bool AttentivePlayer::WakeUp(Driver& driver, const View& view) {
  // Asleep, the game shows only the handle to slide across.
  const SeenControl* handle = FindControl(view, "btnSlide");
  if (!handle) return false;
  constexpr float kStepUnits = 60.0f;
  constexpr float kSlideUnits = 900.0f;
  const glm::vec2 from{handle->rect.x + handle->rect.width / 2, handle->rect.y + handle->rect.height / 2};
  driver.Down(from);
  for (float moved = kStepUnits; moved <= kSlideUnits; moved += kStepUnits)
    driver.Move(from + glm::vec2{moved, 0});
  driver.Up();
  return true;
}

bool AttentivePlayer::HandleSpotlight(Driver& driver, const View& view) {
  if (!view.spotlight) return false;
  // The spotlighted control is reachable once the rim has closed on it.
  for (const SeenControl& control : view.controls) {
    if (LastSegment(control.path) == LastSegment(*view.spotlight)) {
      driver.Tap(control.path);
      return true;
    }
  }
  return true;  // waits for the rim to close
}

bool AttentivePlayer::HandlePopup(Driver& driver, const View& view) {
  if (view.popups.empty()) {
    frontPopup_.clear();
    return false;
  }
  const std::string front = view.popups.back() + "/";
  // Presses are counted afresh each time a popup comes to the front.
  if (front != frontPopup_) {
    frontPopup_ = front;
    presses_.clear();
    popupSeconds_ = 0;
  }
  // A message closes by itself.
  if (view.popups.back() == "MessagePopup") return true;
  // It reads a popup a moment first, as a tutorial may be about to point into it.
  popupSeconds_ += kStepSeconds;
  if (popupSeconds_ < kPopupReadSeconds) return true;
  const auto press = [&](std::string_view choice) {
    for (const SeenControl& control : view.controls) {
      if (!control.enabled || !control.path.starts_with(front)) continue;
      const std::string_view name = LastSegment(control.path);
      // A control that did nothing after a couple of presses is done with.
      if (!name.starts_with(choice) || IsAdvertisement(name) || advertised_.contains(control.path) ||
          presses_[control.path] >= kPressesPerControl)
        continue;
      ++presses_[control.path];
      lastPopupPress_ = control.path;
      driver.Tap(control.path);
      return true;
    }
    return false;
  };
  for (const std::string_view choice : kPopupChoices)
    if (choice != kCard && press(choice)) return true;
  // "Tap to close": a tap on the line itself, clear of everything else.
  for (const SeenText& text : view.texts) {
    if (!text.path.starts_with(front) || LastSegment(text.path) != "tapToClose") continue;
    driver.Down({text.rect.x + text.rect.width / 2, text.rect.y + text.rect.height / 2});
    driver.Up();
    return true;
  }
  if (press(kCard)) return true;
  // Something else to press: the first thing it offers.
  press("");
  return true;  // it waits while the popup opens
}

bool AttentivePlayer::ClaimQuest(Driver& driver, const View& view) {
  if (!FindControl(view, "btnQuest")) return false;
  const std::optional<std::string> title = FindText(view, "btnQuest/txtTitle");
  if (!title || title->rfind("Quest", 0) == 0) return false;  // "Quest 3" is one under way
  driver.Tap("btnQuest");
  return true;
}

bool AttentivePlayer::BackToBattle(Driver& driver, const View& view) {
  // An open sheet lifts its tab; the battle tab stands low while another is open. It reads a sheet a
  // moment first, as a tutorial may be about to point into it.
  const SeenControl* battle = FindControl(view, "tabBattle");
  if (!battle || battle->rect.height >= 200) {
    sheetSeconds_ = 0;
    return false;
  }
  sheetSeconds_ += kStepSeconds;
  if (sheetSeconds_ < kSheetReadSeconds) return true;
  driver.Tap("tabBattle");
  return true;
}

bool AttentivePlayer::CallBoss(Driver& driver, const View& view) {
  if (levelsSinceLoss_ < kLevelsBeforeRetry) return false;
  for (const SeenControl& control : view.controls) {
    if (LastSegment(control.path) == "btnAttackBoss" && control.enabled) {
      driver.Tap(control.path);
      return true;
    }
  }
  return false;
}

bool AttentivePlayer::TakeFreeLevels(Driver& driver, const View& view) {
  // A stat it cannot afford may offer three levels for a short advertisement.
  for (const SeenControl& control : view.controls) {
    if (control.enabled && LastSegment(control.path).starts_with("btnAds") &&
        control.path.starts_with("statList/")) {
      lastPopupPress_.clear();  // the advertisement that follows is this one's
      driver.Tap(control.path);
      levelsSinceLoss_ += 3;
      return true;
    }
  }
  return false;
}

bool AttentivePlayer::BuyStat(Driver& driver, const View& view) {
  const auto coinsText = saved_.find("coin");
  const std::optional<double> coins =
      coinsText == saved_.end() ? std::nullopt : ParseAmount(coinsText->second);
  if (!coins) return false;
  const std::string quest = Lower(FindText(view, "btnQuest/txtDes").value_or(""));
  // The quest names its stat; of the stats whose names stand in the quest's line the longest is meant
  // ("Health recovery" asks for Recovery, not Health). It saves for that one; otherwise it buys the
  // cheapest.
  struct Offer {
    const SeenControl* control = nullptr;
    double cost = 0;
    std::size_t match = 0;
  };
  std::optional<Offer> wanted, cheapest;
  for (const SeenControl& control : view.controls) {
    const std::string_view name = LastSegment(control.path);
    if (!name.starts_with("buttonUpgrade") || !control.enabled) continue;
    const std::string row(name.substr(std::string_view("buttonUpgrade").size()));
    const std::optional<std::string> price = FindText(view, control.path + "/txtPrice");
    const std::optional<double> cost = price ? ParseAmount(*price) : std::nullopt;
    if (!cost) continue;
    const std::string stat = Lower(FindText(view, "statList/txtName" + row).value_or("?"));
    const std::size_t match = !quest.empty() && quest.find(stat) != std::string::npos ? stat.size() : 0;
    const Offer offer{&control, *cost, match};
    if (match > 0 && (!wanted || match > wanted->match)) wanted = offer;
    if (!cheapest || offer.cost < cheapest->cost) cheapest = offer;
  }
  const std::optional<Offer> choice = wanted ? wanted : cheapest;
  const SeenControl* best = choice && choice->cost <= *coins ? choice->control : nullptr;
  const double bestPrice = choice ? choice->cost : 0;
  if (!best) return false;
  driver.Tap(best->path);
  saved_["coin"] = std::to_string(*coins - bestPrice);
  ++levelsSinceLoss_;
  return true;
}

}  // namespace lf::playtest
