#include "tools/playtest/attentive_player.h"

#include "tools/playtest/view_reading.h"

#include "engine/ui/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace lf::playtest {
namespace {

constexpr double kThousand = 1000.0;
constexpr std::string_view kCard = "itemCard";

// What a keen player presses first in a popup: what takes, then what goes on, then what closes. A boss
// card comes last: the first is free, and once it is taken the popup can be closed, which comes first, as
// the other cards want an advertisement. Advertisement buttons are left alone.
constexpr std::array<std::string_view, 9> kPopupChoices{
    "btnClaim", "btnFree", "btnOk", "btnReceive", "btnCollect", "btnNext", "btnDone", "btnClose", kCard};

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
    const bool campaign = view.mode == "Normal";
    if (campaign && FindText(view, "txtTime")) bossClockSeenAt_ = driver.playedSeconds();
    if (view.state == "Win") bossClockSeenAt_ = -1;
    // A fresh loss: the boss waits until the hero has grown.
    if (view.state == "Lose" && lastState_ != "Lose") {
      levelsSinceLoss_ = 0;
      ++losses_;
      const auto level = saved_.find("levelBossHp");
      const bool bossFought =
          bossClockSeenAt_ >= 0 && driver.playedSeconds() - bossClockSeenAt_ <= kBossClockSeenSeconds;
      if (campaign && bossFought && level != saved_.end() && std::atoi(level->second.c_str()) < 100)
        ++bossesLostBelow100_;
      bossClockSeenAt_ = -1;
    }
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
  if (view.scene == "MineScene") {
    // The mine: its tutorial and what it offers, then a look around, then back to the battle.
    if (TapSpotlight(driver, view) || HandlePopup(driver, view)) return true;
    // The mine's tutorial pages, read one after the other.
    for (const char* page : {"btnNext", "btnDone"}) {
      if (FindControl(view, page)) {
        driver.Tap(page);
        return true;
      }
    }
    if (DigInMine(driver, view)) return true;
    sheetSeconds_ += kStepSeconds;
    if (sheetSeconds_ < kSheetReadSeconds || !FindControl(view, "btnExit")) return true;
    sheetSeconds_ = 0;
    driver.Tap("btnExit");
    return true;
  }
  if (view.scene != "GamePlayScene") {
    // The splash's whole screen is the button that starts the game.
    if (FindControl(view, "button")) {
      driver.Tap("button");
      return true;
    }
    return false;
  }
  // An advertisement being watched ends by itself; closing it early would forfeit what it pays. A popup's
  // control that led to one is an advertisement, which it leaves alone from then on.
  if (FindControl(view, "btnCloseAd")) {
    // An interstitial that follows a popup's closing is no doing of the control that closed it: only a
    // control that neither closes nor goes on, and whose popup is still open under the advertisement, led
    // to it. (A reward's Claim closes its popup; an interstitial after the next dungeon is not its.)
    const std::string pressed = std::exchange(lastPopupPress_, {});
    const std::string_view name = LastSegment(pressed);
    const std::string_view popup = std::string_view(pressed).substr(0, pressed.find('/'));
    const bool popupOpen = std::ranges::find(view.popups, popup) != view.popups.end();
    constexpr std::array<std::string_view, 5> kClosers{"btnOk", "btnNext", "btnDone", "btnClose", "btnBack"};
    if (!pressed.empty() && popupOpen && std::ranges::find(kClosers, name) == kClosers.end())
      advertised_.insert(pressed);
    if (AdvertisementShown(driver)) return false;
    // One too many for the day: closed at once.
    driver.Tap("btnCloseAd");
    return true;
  }
  watching_ = false;
  // A popup that closed while a spotlight led elsewhere is forgotten, presses and all, so that the next
  // page of the same kind starts afresh.
  if (view.popups.empty()) popup_.See(view);
  if (SlideAwake(driver, view)) return true;
  sinceSummonVisit_ += kStepSeconds;
  return FollowSpotlight(driver, view) || Explore(driver, view) || Grow(driver, view) ||
         HandlePopup(driver, view) || ClaimQuest(driver, view) || Summon(driver, view) ||
         BackToBattle(driver, view) || CallBoss(driver, view) || GoSummon(driver, view) ||
         TakeFreeLevels(driver, view) || BuyStat(driver, view);
}

bool AttentivePlayer::HandlePopup(Driver& driver, const View& view) {
  if (!popup_.See(view)) {
    popupSeconds_ = 0;
    return false;
  }
  if (popup_.prefix() != readPopup_) {
    readPopup_ = popup_.prefix();
    popupSeconds_ = 0;
  }
  if (popup_.IsMessage()) return true;
  // It reads a popup a moment first, as a tutorial may be about to point into it.
  popupSeconds_ += kStepSeconds;
  if (popupSeconds_ < kPopupReadSeconds) return true;
  // A popup that outlasts all it tried gets all its presses again, as a keen player would.
  if (popupSeconds_ >= kPopupRetrySeconds) {
    popup_.ForgetPresses();
    popupSeconds_ = kPopupReadSeconds;
  }
  // A control that did nothing after a couple of presses is done with.
  const auto press = [&](std::string_view choice) {
    const std::optional<std::string> pressed =
        popup_.Press(driver, view, choice, kPressesPerControl, advertised_);
    if (pressed) lastPopupPress_ = *pressed;
    return pressed.has_value();
  };
  for (const std::string_view choice : kPopupChoices)
    if (choice != kCard && press(choice)) return true;
  if (popup_.TapToClose(driver, view)) return true;
  if (press(kCard)) return true;
  // Something else to press: the first thing it offers.
  if (press("")) return true;
  // Nothing of its own to press, for a while: a tooltip, which any touch closes. The field is clear of
  // controls.
  if (++idleInPopup_ * kStepSeconds < kSheetReadSeconds) return true;
  idleInPopup_ = 0;
  constexpr glm::vec2 kField{540, 700};
  driver.Down(kField);
  driver.Up();
  return true;
}

bool AttentivePlayer::AdvertisementShown(Driver& driver) {
  if (watching_) return true;
  const long long day = std::chrono::floor<std::chrono::days>(driver.clockNow()).time_since_epoch().count();
  if (day != adsDay_) {
    adsDay_ = day;
    adsToday_ = 0;
  }
  if (adsPerDay_ >= 0 && adsToday_ >= adsPerDay_) return false;
  watching_ = true;
  ++adsToday_;
  ++adsWatched_;
  mostAdsInADay_ = std::max(mostAdsInADay_, adsToday_);
  return true;
}

bool AttentivePlayer::ClaimQuest(Driver& driver, const View& view) {
  if (!FindControl(view, "btnQuest")) return false;
  const std::optional<std::string> title = FindText(view, "btnQuest/txtTitle");
  // "Quest 3", in the player's language, is one under way.
  if (!title || title->rfind(ui::Localization::Get().Localize("text_Quest"), 0) == 0) return false;
  driver.Tap("btnQuest");
  return true;
}

bool AttentivePlayer::FollowSpotlight(Driver& driver, const View& view) {
  const bool reachable =
      view.spotlight && std::ranges::any_of(view.controls, [&](const SeenControl& control) {
        return LastSegment(control.path) == LastSegment(*view.spotlight);
      });
  spotlightOutOfReachSeconds_ = view.spotlight && !reachable ? spotlightOutOfReachSeconds_ + kStepSeconds : 0;
  if (spotlightOutOfReachSeconds_ < kSpotlightWaitSeconds) return TapSpotlight(driver, view);
  // Long out of reach: scrolled away in its list, or under something to be dealt with first.
  spotlightOutOfReachSeconds_ = 0;
  try {
    driver.Reveal(*view.spotlight);
    return true;
  } catch (const PlaytestError&) {
    return false;
  }
}

namespace {

// The summon kind a quest's line asks for ("Summon gear 10 times"), as its shop row names it; empty when
// the quest is no summon.
std::string WantedSummon(const View& view) {
  const std::string quest = Lower(FindText(view, "btnQuest/txtDes").value_or(""));
  if (!quest.starts_with("summon")) return {};
  if (quest.find("gear") != std::string::npos) return "summonGears";
  if (quest.find("skill") != std::string::npos) return "summonSkills";
  return "summonCompanions";
}

}  // namespace

bool AttentivePlayer::GoSummon(Driver& driver, const View& view) {
  if (sinceSummonVisit_ < kSummonVisitSeconds || WantedSummon(view).empty() || !FindControl(view, "btnQuest"))
    return false;
  const auto gems = saved_.find("gem");
  // Eleven pulls cost some hundreds of gems; it saves up first.
  constexpr double kGemsForAPull = 300;
  if (gems == saved_.end() || ParseAmount(gems->second).value_or(0) < kGemsForAPull) return false;
  sinceSummonVisit_ = 0;
  summonRow_ = WantedSummon(view);
  driver.Tap("btnQuest");
  return true;
}

bool AttentivePlayer::Summon(Driver& driver, const View& view) {
  const std::string& row = summonRow_;
  if (row.empty() || sinceSummonVisit_ >= kSheetReadSeconds * 4) return false;
  const auto gems = saved_.find("gem");
  const double owned = gems == saved_.end() ? 0 : ParseAmount(gems->second).value_or(0);
  // The shop's panels are gear, skills and companions, top to bottom; their buttons are numbered so.
  constexpr std::array<std::string_view, 3> kRows{"summonGears", "summonSkills", "summonCompanions"};
  const auto panel = std::ranges::find(kRows, row) - kRows.begin();
  for (const SeenControl& control : view.controls) {
    if (!control.enabled || LastSegment(control.path) != fmt::format("gachaX11{}", panel)) continue;
    // The price is the button's number.
    std::optional<double> price;
    for (const SeenText& text : view.texts)
      if (text.path.starts_with(control.path + "/") && !price) price = ParseAmount(text.text);
    if (!price || *price > owned) return false;
    driver.Tap(control.path);
    saved_["gem"] = std::to_string(owned - *price);
    return true;
  }
  return false;
}

bool AttentivePlayer::BackToBattle(Driver& driver, const View& view) {
  // An open sheet lifts its tab; the battle tab stands low while another is open. A sheet opened from
  // another (research, from the campaign's) has its own close button. It reads a sheet a moment first,
  // as a tutorial may be about to point into it.
  const SeenControl* battle = FindControl(view, "tabBattle");
  const SeenControl* close = nullptr;
  for (const SeenControl& control : view.controls)
    if (control.path.starts_with("Sheet") && LastSegment(control.path) == "btnClose") close = &control;
  if (!close && (!battle || battle->rect.height >= 200)) {
    sheetSeconds_ = 0;
    return false;
  }
  sheetSeconds_ += kStepSeconds;
  if (sheetSeconds_ < kSheetReadSeconds) return true;
  driver.Tap(close ? close->path : "tabBattle");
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
  if (adsPerDay_ >= 0 && adsToday_ >= adsPerDay_ &&
      std::chrono::floor<std::chrono::days>(driver.clockNow()).time_since_epoch().count() == adsDay_)
    return false;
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

bool AttentivePlayer::RevealNextStat(Driver& driver) {
  sinceReveal_ += kStepSeconds;
  if (sinceReveal_ < kRevealSeconds) return false;
  sinceReveal_ = 0;
  revealRow_ = (revealRow_ + 1) % kStatRows;
  for (const char* button : {"buttonUpgrade", "btnAds"}) {
    try {
      driver.Reveal(fmt::format("statList/{}{}", button, revealRow_));
      return true;
    } catch (const PlaytestError&) {
      // Not this one: the row shows its other button, or has none.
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
    // A row out of reach of its coins is shown but not enabled: still the one it saves for.
    if (!name.starts_with("buttonUpgrade")) continue;
    const std::string row(name.substr(std::string_view("buttonUpgrade").size()));
    const std::optional<std::string> price = FindText(view, control.path + "/txtPrice");
    const std::optional<double> cost = price ? ParseAmount(*price) : std::nullopt;
    if (!cost) continue;
    const std::string stat = Lower(FindText(view, "statList/txtName" + row).value_or("?"));
    const std::size_t match = !quest.empty() && quest.find(stat) != std::string::npos ? stat.size() : 0;
    const Offer offer{&control, *cost, match};
    if (match > 0 && (!wanted || match > wanted->match)) wanted = offer;
    if (control.enabled && (!cheapest || offer.cost < cheapest->cost)) cheapest = offer;
  }
  // A stat the quest names may lie further down the list: it scrolls on, a row at a time. One in sight
  // that offers only an advertisement for now is saved for.
  if (!wanted && quest.starts_with("raise")) {
    const bool inSight = std::ranges::any_of(view.texts, [&](const SeenText& text) {
      return LastSegment(text.path).starts_with("txtName") && text.path.starts_with("statList/") &&
             quest.find(Lower(text.text)) != std::string::npos;
    });
    if (inSight) return false;
    if (RevealNextStat(driver)) return true;
  }
  const std::optional<Offer> choice = wanted ? wanted : cheapest;
  const SeenControl* best =
      choice && choice->control->enabled && choice->cost <= *coins ? choice->control : nullptr;
  const double bestPrice = choice ? choice->cost : 0;
  if (!best) return false;
  driver.Tap(best->path);
  saved_["coin"] = std::to_string(*coins - bestPrice);
  ++levelsSinceLoss_;
  return true;
}

}  // namespace lf::playtest
