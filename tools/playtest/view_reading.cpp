/*
 * Reads a View, one look at the interface, and answers through the Driver with taps and drags. The
 * free functions find controls and texts by path and keep nothing between calls. FrontPopup does
 * keep state: See stores the front popup's path prefix and page, and Press and TapToClose match
 * against that prefix, so See has to run first on the same look.
 */
#include "tools/playtest/view_reading.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace lf::playtest {

// The result points into the view's own list, so it must not outlive the view.
const SeenControl* FindControl(const View& view, std::string_view path) {
  for (auto it = view.controls.rbegin(); it != view.controls.rend(); ++it)
    if (it->path == path) return &*it;
  return nullptr;
}

std::optional<std::string> FindText(const View& view, std::string_view path) {
  for (const SeenText& text : view.texts) {
    // The character before the match must be a slash, so "btnOk" fits "PopupConfirm/btnOk" but not
    // "PopupConfirm/mybtnOk". The strict size test keeps that index from going below zero.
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

bool IsAdvertisement(std::string_view name) {
  // "ad" counts only at the end, so "btnAdd" stays an ordinary button.
  const std::string lower = Lower(name);
  return lower.find("ads") != std::string::npos || lower.ends_with("ad") ||
         lower.find("x2") != std::string::npos;
}

glm::vec2 Centre(const ScreenRect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

void PlayPastTheSplash(Driver& driver, double settleSeconds) {
  constexpr double kSplashSeconds = 3;
  constexpr double kCloseSeconds = 1;
  driver.Run(kSplashSeconds);
  driver.Tap("button");
  driver.Run(settleSeconds);
  const std::vector<std::string> popups = driver.Look().popups;
  if (std::ranges::find(popups, "PopupDailyMonth") == popups.end()) return;
  driver.Tap("PopupDailyMonth/btnClose");
  driver.Run(kCloseSeconds);
}

bool SlideAwake(Driver& driver, const View& view) {
  const SeenControl* handle = FindControl(view, "btnSlide");
  if (!handle) return false;
  constexpr float kStepUnits = 60.0f;
  constexpr float kSlideUnits = 900.0f;
  const glm::vec2 from = Centre(handle->rect);
  driver.Down(from);
  // Fifteen moves, from 60 to 900 units right of the start, with the touch held throughout.
  for (float moved = kStepUnits; moved <= kSlideUnits; moved += kStepUnits)
    driver.Move(from + glm::vec2{moved, 0});
  driver.Up();
  return true;
}

bool TapSpotlight(Driver& driver, const View& view) {
  if (!view.spotlight) return false;
  for (const SeenControl& control : view.controls) {
    if (LastSegment(control.path) == LastSegment(*view.spotlight)) {
      driver.Tap(control.path);
      break;
    }
  }
  // True even when no listed control matched, so that the caller touches nothing else until a
  // later look.
  return true;
}

bool FrontPopup::See(const View& view) {
  static const std::set<std::string, std::less<>> kToasts{"MessageChangeTotalStatsPopup", "PopupNoti"};
  const auto shown = std::find_if(view.popups.rbegin(), view.popups.rend(),
                                  [](const std::string& name) { return !kToasts.contains(name); });
  // presses_ may stay as it is: the next popup's prefix ends in a slash, so it differs from the
  // empty one and clears the counts below.
  if (shown == view.popups.rend()) {
    front_.clear();
    page_.clear();
    return false;
  }
  const std::string front = *shown + "/";
  // A new page of the same popup (the next tutorial text, say) is a new popup to press through. Only its
  // description counts: a countdown beside it is no new page.
  std::string page;
  for (const SeenText& text : view.texts)
    if (text.path.starts_with(front) && LastSegment(text.path).starts_with("txtDes"))
      page += text.text + '\n';
  if (front != front_ || page != page_) {
    front_ = front;
    page_ = std::move(page);
    presses_.clear();
  }
  return true;
}

std::optional<std::string> FrontPopup::Press(Driver& driver, const View& view, std::string_view choice,
                                             int limit, const std::set<std::string>& passOver) {
  for (const SeenControl& control : view.controls) {
    if (!control.enabled || !control.path.starts_with(front_)) continue;
    const std::string_view name = LastSegment(control.path);
    // A path not pressed before enters the map at 0. With a limit of 2, the third call passes over
    // this control and goes on to the next that fits.
    if (!name.starts_with(choice) || IsAdvertisement(name) || passOver.contains(control.path) ||
        presses_[control.path] >= limit)
      continue;
    ++presses_[control.path];
    driver.Tap(control.path);
    return control.path;
  }
  return std::nullopt;
}

bool FrontPopup::TapToClose(Driver& driver, const View& view) {
  for (const SeenText& text : view.texts) {
    if (!text.path.starts_with(front_) || LastSegment(text.path) != "tapToClose") continue;
    // This tap is not counted in presses_, so no limit holds it back.
    driver.Down(Centre(text.rect));
    driver.Up();
    return true;
  }
  return false;
}

}  // namespace lf::playtest
