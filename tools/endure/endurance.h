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
  // Errors logged, and minutes in which the battle stood and nothing set it going; either is a fault.
  int errors = 0, stuckMinutes = 0;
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

// The keen player's pace from an empty save: a first sitting of 90 minutes, then three sittings of 20
// minutes a day with the game paused between them, at most 10 advertisements a day, no priced offer and
// no developer panel. It notes when each milestone was first seen in the save.
struct PaceRunOptions {
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  int days = 30;
  std::function<void(Application&)> start;
  // Told the day and the report so far as each day ends.
  std::function<void(int day, const struct PaceRunReport& soFar)> dayDone;
};

struct PaceMilestone {
  std::string what;
  // Minutes of play and the calendar day (1 is the first) when it was first seen.
  double minutes = -1;
  int day = 0;
  bool reached() const { return minutes >= 0; }
};

struct PaceSample {
  double minutes = 0;
  double days = 0;
  int level = 0;
};

struct PaceRunReport {
  std::vector<PaceMilestone> milestones;
  std::vector<PaceSample> samples;
  int level = 0, quest = 0, heroes = 0;
  // Campaign bosses that beat the hero below level 100, to their blows or to their clock.
  int bossesLostBelowLevel100 = 0;
  // The longest that one level below 100 held it, in days of the calendar, and that level.
  double longestLevelDays = 0;
  int longestLevel = 0;
  // Sittings played, and those in which it bought no stat level at all.
  int sittings = 0;
  int sittingsWithNothingBought = 0;
  // Where each of those sittings ended: its minute of play, its day and the level it stood on.
  std::vector<PaceSample> nothingBought;
  // Main quests that it met while they asked for a feature still locked.
  std::vector<int> questsOnLockedFeatures;
  int mostAdvertisementsInADay = 0;
  int errors = 0;
};

PaceRunReport RunPace(const PaceRunOptions& options);

// Level against days played, one line a run, as a picture; false when it cannot be written.
bool PlotLevels(const std::vector<PaceRunReport>& runs, const std::filesystem::path& file);

// What a save shows of a player's progress, each a count that never goes down: the level of the boss,
// the main quest, and the like.
const std::vector<std::string>& ProgressEntries();

}  // namespace lf::playtest
