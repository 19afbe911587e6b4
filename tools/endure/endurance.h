#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lf {
class Application;
}

namespace lf::playtest {

using Entries = std::map<std::string, std::string>;

// Saves to start from, as plain entries for the driver's load: a player some hours in (the dungeons
// and the mine open) and one some weeks in (relics, mastery and traits open).
Entries MiddleSave();
Entries LateSave();

// The monkey over one save, with pauses, clock jumps and restarts between its stretches of play. It
// stops at the first fault: a logged error, or a minute in which the battle stood and a keen player,
// given another minute, could not set it going.
struct MonkeyRunOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  Entries load;
  std::int64_t touches = 1000;
  std::function<void(Application&)> start;
};

struct MonkeyRunReport {
  std::int64_t touches = 0;
  double playedSeconds = 0;
  int restarts = 0, pauses = 0, clockJumps = 0, rescues = 0;
  std::vector<std::string> faults;
};

MonkeyRunReport RunMonkey(const MonkeyRunOptions& options);

// A keen player in build/playtest, killed with SIGKILL at random moments, again and again on one save.
// After each kill the save must open as it was written, hold what was saved a second of play before the
// kill, and start a game that logs no error.
struct KillRunOptions {
  std::filesystem::path dataDir;
  std::filesystem::path playtest;
  std::uint64_t seed = 1;
  int kills = 20;
};

struct KillRunReport {
  int kills = 0;
  // Kills that fell while the game was still starting.
  int duringStart = 0;
  double playedSeconds = 0;
  std::vector<std::string> faults;
};

KillRunReport RunKills(const KillRunOptions& options);

// What a save shows of a player's progress, each a count that never goes down: the level of the boss,
// the main quest, and the like.
const std::vector<std::string>& ProgressEntries();

}  // namespace lf::playtest
