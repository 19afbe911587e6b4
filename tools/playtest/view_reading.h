#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/playtest/driver.h"

namespace lf::playtest {

// What the players read off a look, and the touches they share.

// The front reachable control at exactly `path`, or null.
const SeenControl* FindControl(const View& view, std::string_view path);
// The text at `path`, or at a path that ends with "/" and it.
std::optional<std::string> FindText(const View& view, std::string_view path);
std::string Lower(std::string_view text);
// The last segment of a path: "btnOk" of "PopupConfirm/btnOk".
std::string_view LastSegment(std::string_view path);
// Whether a control's name says it plays an advertisement.
bool IsAdvertisement(std::string_view name);
// The centre of a rectangle.
glm::vec2 Centre(const ScreenRect& rect);

// From the splash into the battle as a returning player gets there: the splash tapped once it takes a
// tap, `settleSeconds` for the battle to begin, and the login calendar closed if it greets the player.
void PlayPastTheSplash(Driver& driver, double settleSeconds = 6);
// Asleep, the game shows only a handle to slide across; true when it slid it.
bool SlideAwake(Driver& driver, const View& view);
// While a tutorial spotlights a control: taps it once the rim has closed on it and it can be reached,
// and true, as nothing else is to be touched meanwhile. False when nothing is spotlighted.
bool TapSpotlight(Driver& driver, const View& view);

// The popup in front as a player works through it, with how often it pressed each of its controls;
// presses are counted afresh each time another popup, or another page of it, comes to the front.
class FrontPopup {
 public:
  // Takes in a look; false when no popup is open. The toasts that slide in over the game and away again
  // (a change of power, a short notice) take no touch, so the popup under them is the one in front.
  bool See(const View& view);
  // "PopupConfirm/": what the paths of its controls begin with.
  const std::string& prefix() const { return front_; }
  // A message closes by itself.
  bool IsMessage() const { return front_ == "MessagePopup/"; }
  // Presses the first enabled control whose name begins with `choice`, passing over advertisements,
  // those in `passOver` and those it pressed `limit` times already: the path pressed, or nullopt.
  std::optional<std::string> Press(Driver& driver, const View& view, std::string_view choice, int limit,
                                   const std::set<std::string>& passOver = {});
  // "Tap to close": a tap on that line itself, clear of everything else; false when there is none.
  bool TapToClose(Driver& driver, const View& view);
  void ForgetPresses() { presses_.clear(); }

 private:
  std::string front_;
  // Its description as last seen.
  std::string page_;
  std::map<std::string, int> presses_;
};

}  // namespace lf::playtest
