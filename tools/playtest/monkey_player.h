#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/time/random.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"

namespace lf::playtest {

// The monkey: taps, double-taps, holds and drags anywhere on the screen, at the controls it sees about
// half of the time, without waiting for animations or scene changes to end. Its chance is its own, so
// the game's is the same whatever it does. It notes when it last saw the battle going, for a watcher
// that tells a halted battle from a busy monkey.
class MonkeyPlayer : public Player {
 public:
  // A hold lasts up to this long; between touches it rests up to this long.
  static constexpr double kLongestHoldSeconds = 1.5;
  static constexpr double kLongestRestSeconds = 0.4;
  static constexpr int kMovesPerDrag = 6;

  explicit MonkeyPlayer(std::uint64_t seed = 1) : random_(seed) {}

  void Play(Driver& driver, double seconds) override;

  // Touches made so far: a double tap is two.
  std::int64_t touches() const { return touches_; }
  // The driver's played seconds when the battle was last seen going, or a screen without a battle.
  double lastGoingAt() const { return lastGoingAt_; }
  // Starts the watch afresh: after a restart, or once someone else has set the battle going.
  void SeenGoingAt(double playedSeconds) { lastGoingAt_ = playedSeconds; }

  // The last changes of scene, state, mode and popups it saw, oldest first: what led to a fault.
  const std::deque<std::string>& trail() const { return trail_; }
  static constexpr std::size_t kTrailLength = 40;

  // Whether this look shows a game that goes on by itself: the battle playing, or the mine.
  static bool Going(const View& view);

 private:
  void Touch(Driver& driver, const View& view);
  glm::vec2 SomePoint(Driver& driver, const View& view);
  void Tap(Driver& driver, glm::vec2 at);

  void Note(double playedSeconds, const View& view);

  Random random_;
  std::deque<std::string> trail_;
  std::string lastNoted_;
  std::int64_t touches_ = 0;
  double lastGoingAt_ = 0;
};

}  // namespace lf::playtest
