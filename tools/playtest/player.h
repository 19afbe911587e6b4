#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace lf::playtest {

class Driver;

// Someone playing the game: acts only by touch on what `look` reports, and may read the game's state
// (the save, the look's texts) to decide, never calling the game's operations. Main thread.
class Player {
 public:
  virtual ~Player() = default;
  // Plays on for `seconds` of game time.
  virtual void Play(Driver& driver, double seconds) = 0;
};

// The player of that name ("attentive", "careless", "monkey"), its own chance seeded with `seed`; throws
// PlaytestError for a name the driver does not know.
std::unique_ptr<Player> MakePlayer(std::string_view name, std::uint64_t seed = 1);

}  // namespace lf::playtest
