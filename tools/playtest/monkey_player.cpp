/*
 * Plays the game with random touches in a loop of look, note, touch and rest, until enough game
 * time has passed or the game quits. Each gesture aims at the view taken at the start of its
 * round, so the screen may have changed by the time a finger lands. The same looks feed the record
 * of when the game was last going and the trail of changes.
 */
#include "tools/playtest/monkey_player.h"

#include <fmt/format.h>

#include "tools/playtest/view_reading.h"

namespace lf::playtest {

bool MonkeyPlayer::Going(const View& view) { return view.state == "Play" || view.scene == "MineScene"; }

// The end is tested between rounds only, so the last gesture and rest may run past it.
void MonkeyPlayer::Play(Driver& driver, double seconds) {
  const double end = driver.playedSeconds() + seconds;
  while (!driver.quit() && driver.playedSeconds() < end) {
    const View view = driver.Look();
    if (Going(view)) lastGoingAt_ = driver.playedSeconds();
    Note(driver.playedSeconds(), view);
    Touch(driver, view);
    if (driver.quit()) break;
    driver.Run(random_.Range(0.0f, static_cast<float>(kLongestRestSeconds)));
  }
}

void MonkeyPlayer::Note(double playedSeconds, const View& view) {
  std::string seen =
      view.scene.value_or("-") + " " + view.state.value_or("-") + " " + view.mode.value_or("-");
  for (const std::string& popup : view.popups) seen += " " + popup;
  // Compared with the last entry even across calls of Play, so an unchanged screen adds nothing to
  // the trail.
  if (seen == lastNoted_) return;
  lastNoted_ = seen;
  trail_.push_back(fmt::format("{:.1f} s: {}", playedSeconds, seen));
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

glm::vec2 MonkeyPlayer::SomePoint(Driver& driver, const View& view) {
  const glm::vec2 screen = driver.screenSize();
  // Half of the time at a control it sees, somewhere inside it; otherwise anywhere.
  if (!view.controls.empty() && random_.Value() < 0.5f) {
    const SeenControl& control =
        view.controls[static_cast<std::size_t>(random_.Range(0, static_cast<int>(view.controls.size())))];
    // Keeps a tenth of each side free: a control at x 100, 200 wide, is touched between 120 and
    // 280.
    return {control.rect.x + random_.Range(0.1f, 0.9f) * control.rect.width,
            control.rect.y + random_.Range(0.1f, 0.9f) * control.rect.height};
  }
  return {random_.Range(0.0f, screen.x - 1), random_.Range(0.0f, screen.y - 1)};
}

void MonkeyPlayer::Tap(Driver& driver, glm::vec2 at) {
  driver.Down(at);
  driver.Up();
  ++touches_;
}

void MonkeyPlayer::Touch(Driver& driver, const View& view) {
  const glm::vec2 at = SomePoint(driver, view);
  // One draw picks the gesture: below 0.6 a tap, to 0.75 a double tap, to 0.87 a hold, above that
  // a drag.
  const float kind = random_.Value();
  if (kind < 0.6f) {
    Tap(driver, at);
  } else if (kind < 0.75f) {
    Tap(driver, at);
    if (!driver.quit()) Tap(driver, at);
  } else if (kind < 0.87f) {
    driver.Down(at);
    driver.Run(random_.Range(0.1f, static_cast<float>(kLongestHoldSeconds)));
    if (!driver.quit()) driver.Up();
    ++touches_;
  } else {
    const glm::vec2 to = SomePoint(driver, view);
    driver.Down(at);
    // Moves in equal sixths of the way, the last landing on the target itself.
    for (int move = 1; move <= kMovesPerDrag && !driver.quit(); ++move)
      driver.Move(at + (to - at) * (static_cast<float>(move) / kMovesPerDrag));
    if (!driver.quit()) driver.Up();
    ++touches_;
  }
}

}  // namespace lf::playtest
