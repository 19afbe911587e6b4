/*
 * Puts the game through long automated play in three ways. RunMonkey drives a Driver in this
 * process and mixes its play with restarts, absences and clock jumps; RunKills plays through a
 * child process, kills it and compares the reopened save with the last state the game reported;
 * RunPace has a keen player play sittings over calendar days and notes when milestones fall, which
 * PlotLevels then draws. RunKills and RunPace read progress as text entries by name, through
 * Number. The first two runs begin no further round once their report holds a fault, while RunPace
 * goes on and only counts.
 */
#include "tools/endure/endurance.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <SDL_ttf.h>
#include <fcntl.h>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "data/tables/game_tables.h"
#include "engine/render/bitmap.h"
#include "engine/scene/log.h"
#include "engine/store/pref_store.h"
#include "engine/time/random.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/monkey_player.h"

namespace lf::playtest {
namespace {

using Clock = std::chrono::system_clock;

// 09:00 UTC on the first day. RunPace counts its sitting hours from this nine o'clock, so the hour
// here and the 9 it subtracts there must change together.
const Clock::time_point kFirstDay =
    std::chrono::sys_days{std::chrono::January / 7 / 2030} + std::chrono::hours(9);

// The monkey plays in stretches of this long; between them it may leave or restart the game.
constexpr double kStretchSeconds = 10;
// A battle that stands this long is halted; a keen player then has as long again to set it going.
constexpr double kHaltedSeconds = 60;
// The rescue looks at the battle after each step of this length, so a keen player gets at most 60
// / 5 = 12 steps.
constexpr double kRescueStepSeconds = 5;

// Reads an entry as a whole number, and only if the entire text is one: "45" gives 45, while "80B"
// stops the parse at the B and gives nothing. A missing entry, an empty text and a number too
// large for long long give nothing as well.
std::optional<long long> Number(const Entries& entries, const std::string& name) {
  const auto it = entries.find(name);
  if (it == entries.end()) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
  if (error != std::errc() || end != it->second.data() + it->second.size()) return std::nullopt;
  return value;
}

// Puts a view on one line for fault messages. An absent scene, state or spotlight prints as a
// dash, and disabled controls stay in the list, marked as off.
std::string Describe(const View& view) {
  std::string controls;
  for (const SeenControl& control : view.controls)
    controls += (controls.empty() ? "" : ", ") + control.path + (control.enabled ? "" : " (off)");
  std::string popups;
  for (const std::string& popup : view.popups) popups += (popups.empty() ? "" : ", ") + popup;
  return fmt::format("scene {}, state {}, popups [{}], spotlight {}, controls [{}]", view.scene.value_or("-"),
                     view.state.value_or("-"), popups, view.spotlight.value_or("-"), controls);
}

// Rounds down to whole seconds first, as a finer time point would print a fraction after the
// seconds. The first day gives 2030-01-07T09:00:00Z.
std::string ClockText(Clock::time_point moment) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(moment));
}

}  // namespace

// A start part way through: level 45 is past the mine's 29 but short of the relics' 64, and quest
// 46 is past the gold dungeon's 44. The values are text, just as the save's entries are.
Entries MiddleSave() {
  return {{"levelBossHp", "45"}, {"levelNormal", "45"}, {"doingQuestIndex", "46"}, {"coin", "80B"},
          {"gem", "4000"},       {"pickaxe", "40"},     {"KeyDungeon1", "3"},      {"KeyDungeon2", "3"}};
}

// A start beyond every threshold that this code knows: level 320 against 89 for the traits, and
// quest 96 against 44 for the gold dungeon.
Entries LateSave() {
  return {{"levelBossHp", "320"}, {"levelNormal", "320"}, {"doingQuestIndex", "96"}, {"coin", "3E"},
          {"gem", "25000"},       {"pickaxe", "64"},      {"KeyDungeon1", "5"},      {"KeyDungeon2", "5"},
          {"KeyDungeon3", "5"},   {"KeyDungeon4", "5"},   {"traitPoint", "20"},      {"isSkillAuto", "True"}};
}

// The entries that RunKills expects never to fall across a kill. Only counts that play cannot
// lower belong here: one that is spent, such as coin, would be reported as lost progress. They
// must also be plain whole numbers, as Number skips the rest.
const std::vector<std::string>& ProgressEntries() {
  static const std::vector<std::string> names{"levelBossHp", "doingQuestIndex", "Stages", "Enemies",
                                              "Summon"};
  return names;
}

// Each turn plays one stretch, counts the touches, checks the log and then the battle, and ends
// with at most one disturbance. The checks come before the disturbance, so that a fault is
// described while the Driver that showed it is still open.
MonkeyRunReport RunMonkey(const MonkeyRunOptions& options) {
  MonkeyRunReport report;
  Random chance(options.seed * 7919 + 17);
  Clock::time_point clock = kFirstDay;
  // The log's count belongs to the whole process and may not be zero when the run begins, so
  // errors are judged by the difference from here.
  const int errorsBefore = log::ErrorCount();
  std::unique_ptr<Driver> driver;
  // Opens the game at the current clock. The seed takes in report.restarts, so the count must be
  // raised before a relaunch: seed 7 gives 7 at first and 8 after one restart. options.load goes
  // to the first launch alone.
  const auto launch = [&](bool first) {
    DriverOptions driverOptions;
    driverOptions.dataDir = options.dataDir;
    driverOptions.seed = options.seed + static_cast<std::uint64_t>(report.restarts);
    driverOptions.clock = clock;
    driverOptions.start = options.start;
    if (first) driverOptions.load = options.load;
    driver = std::make_unique<Driver>(std::move(driverOptions));
  };
  launch(true);
  MonkeyPlayer monkey(options.seed);
  std::int64_t touchesBefore = 0;
  // The time is what closed Drivers have banked plus what the open one has played: 120 s before a
  // restart and 35 s since read as 155 s. A Driver must therefore be open when this is called.
  const auto fault = [&](const std::string& what) {
    report.faults.push_back(fmt::format("after {} touches, {:.0f} s of play: {}", report.touches,
                                        report.playedSeconds + driver->playedSeconds(), what));
  };
  while (report.touches < options.touches && report.faults.empty()) {
    if (driver->quit()) {
      // Only closing the window quits; a touch that quits is a fault.
      fault("the game quit");
      break;
    }
    monkey.Play(*driver, kStretchSeconds);
    report.touches = touchesBefore + monkey.touches();
    const View view = driver->Look();
    if (view.errors != errorsBefore) {
      report.errors = view.errors - errorsBefore;
      fault(fmt::format("{} errors were logged; {}", view.errors - errorsBefore, Describe(view)));
      break;
    }
    // A standing battle is not yet a fault, as the monkey may merely have missed the way on. It
    // becomes one only when the keen player, given the same screen, cannot set it going either.
    if (driver->playedSeconds() - monkey.lastGoingAt() >= kHaltedSeconds) {
      ++report.rescues;
      AttentivePlayer keen;
      bool going = false;
      for (double played = 0; played < kHaltedSeconds && !going; played += kRescueStepSeconds) {
        keen.Play(*driver, kRescueStepSeconds);
        going = MonkeyPlayer::Going(driver->Look());
      }
      if (!going) {
        ++report.stuckMinutes;
        std::string trail;
        for (const std::string& seen : monkey.trail()) trail += "\n    " + seen;
        fault("the battle stood for a minute and nothing reachable set it going: " +
              Describe(driver->Look()) + "\n  what the monkey saw last:" + trail);
        driver->Shot(options.dataDir / "stuck.png");
        break;
      }
      // The rescue counts as the battle going. Without this mark the next turn would still measure
      // from the old moment and could start another rescue at once.
      monkey.SeenGoingAt(driver->playedSeconds());
    }
    // One draw picks the disturbance: below 0.04 a restart, from there to 0.10 an absence, from
    // there to 0.13 a clock jump, and above that nothing. A draw of 0.07 thus sends the player
    // away for 1 to 900 seconds.
    const float event = chance.Value();
    if (event < 0.04f) {
      // Closed and opened again, on the same calendar.
      ++report.restarts;
      // The clock and the played time are read while the old Driver still exists. It is destroyed
      // before the launch because make_unique would otherwise build the new one on the same data
      // folder while the old one was still alive. The new Driver counts its play from zero, so the
      // monkey's mark goes back to zero too.
      clock = driver->clockNow();
      report.playedSeconds += driver->playedSeconds();
      driver->Quit();
      driver.reset();
      launch(false);
      monkey.SeenGoingAt(0);
    } else if (event < 0.10f) {
      ++report.pauses;
      driver->Away(chance.Range(1.0f, 900.0f));
    } else if (event < 0.13f) {
      // The clock set forward by hours or days, or back by hours.
      ++report.clockJumps;
      constexpr float kHour = 3600;
      // Three jumps in ten go back by 1 to 26 hours, far enough to reach the previous calendar day
      // or the one before; the others go forward by 1 to 96 hours, up to four days.
      const float jump =
          chance.Value() < 0.3f ? -chance.Range(1.0f, 26.0f) * kHour : chance.Range(1.0f, 24.0f * 4) * kHour;
      driver->Away(jump);
    }
  }
  report.playedSeconds += driver->playedSeconds();
  return report;
}

namespace {

// build/playtest in a child process, spoken to through pipes.
class Child {
 public:
  // Makes one pipe for each direction: the parent writes to in[1] and the child reads it as
  // standard input, and the child's standard output comes back through out[0].
  Child(const std::filesystem::path& binary, const std::vector<std::string>& arguments) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("no pipe for the game");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      // The log is not read; a logged error shows in the look's count.
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDERR_FILENO);
      // After dup2 the child needs none of the originals. Were it to keep in[1], its own standard
      // input would never end, even once the parent had closed its side.
      for (const int fd : {in[0], in[1], out[0], out[1], quiet}) ::close(fd);
      // execv takes pointers to non-const char but does not change the texts, hence the casts. The
      // list must end in a null pointer. Should execv fail, _exit leaves at once without running
      // the exit handlers copied from the parent.
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Child() {
    // The child is killed and reaped before the pipes close, so that none outlives its object.
    // Kill may have run already, which does no harm.
    Kill();
    ::close(input_);
    ::close(output_);
  }

  // A write to a pipe may take only part of the text, so the loop carries on from what was sent.
  // On an error the rest is dropped without a word, and the caller learns of it only from the
  // answers that do not come.
  void Send(const std::string& commands) {
    for (std::size_t sent = 0; sent < commands.size();) {
      const ssize_t wrote = ::write(input_, commands.data() + sent, commands.size() - sent);
      if (wrote <= 0) return;
      sent += static_cast<std::size_t>(wrote);
    }
  }

  // The next answer line, waiting until the deadline; nullopt when none came in time.
  std::optional<std::string> Line(std::chrono::steady_clock::time_point deadline) {
    // Lines already in the buffer are handed out before the deadline is looked at, so an answer
    // that arrived along with others is not lost when time runs out.
    while (true) {
      if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      // The cast drops parts of a millisecond, so 0.7 ms left counts as none. Otherwise poll would
      // be called with a timeout of zero over and over until the deadline passed.
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{output_, POLLIN, 0};
      // A timeout or an interrupted wait goes back to the top, where the deadline decides.
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[65536];
      const ssize_t got = ::read(output_, chunk, sizeof chunk);
      // The child has closed its output or the read failed: the wait ends early, and an unfinished
      // line stays in the buffer.
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  // SIGKILL cannot be caught, so the game gets no chance to save on its way out. waitpid returns
  // once the process is gone, after which it writes no more. The guard matters: kill with a pid of
  // -1 would signal every process this user may signal.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  // Bytes read but not yet handed out: perhaps several whole lines, with the start of another
  // behind them.
  std::string buffer_;
};

}  // namespace

// Each round starts a new game on the same data folder, so every save has to survive all the kills
// before it. lastSaved outlives the rounds: after a kill during the start the save is still held
// to what an earlier round reported. Before the first report there is nothing to compare.
KillRunReport RunKills(const KillRunOptions& options) {
  KillRunReport report;
  Random chance(options.seed * 104729 + 3);
  Clock::time_point clock = kFirstDay;
  // What the game last said it held, a second of play or less before the kill.
  Entries lastSaved;
  constexpr double kPlaySeconds = 1.0;
  constexpr int kSecondsQueued = 400;
  for (int round = 0; round < options.kills && report.faults.empty(); ++round) {
    const auto fault = [&](const std::string& what) {
      report.faults.push_back(fmt::format("kill {}: {}", round + 1, what));
    };
    Child game(options.playtest, {"--data-dir", options.dataDir.string(), "--seed",
                                  std::to_string(options.seed + static_cast<std::uint64_t>(round)), "--clock",
                                  ClockText(clock)});
    // All commands are sent at once, so the game never waits for the next one and the kill can
    // land anywhere in its work. The queue is about ten kilobytes, which fits into a Linux pipe of
    // the default size without blocking Send.
    std::string commands = "run 4\nlook\n";
    for (int second = 0; second < kSecondsQueued; ++second)
      commands += fmt::format("play attentive {}\nsaved\n", kPlaySeconds);
    game.Send(commands);
    const auto began = std::chrono::steady_clock::now();
    // Now and then while it starts; otherwise after some seconds of play.
    const bool duringStart = chance.Value() < 0.15f;
    // About one kill in seven comes within 200 ms of sending the commands, the others after 0.4 to
    // 6 seconds. This is real time, not the game's.
    const auto killAt =
        began + std::chrono::milliseconds(duringStart ? chance.Range(0, 200) : chance.Range(400, 6000));
    bool started = false;
    int seconds = 0;
    while (const std::optional<std::string> line = game.Line(killAt)) {
      const nlohmann::json answer = nlohmann::json::parse(*line, nullptr, false);
      // Parsing without exceptions marks broken text as discarded. That is tested first, because
      // value() throws on anything that is not an object.
      if (answer.is_discarded() || !answer.value("ok", false)) {
        fault("the game answered " + line->substr(0, 300));
        break;
      }
      if (answer.contains("scene")) {
        started = true;
        // Compared with zero rather than with an earlier count, since each round's game is a new
        // process.
        if (answer["errors"].get<int>() != 0) fault("the game started from the save with a logged error");
      } else if (answer.contains("entries")) {
        lastSaved = answer["entries"].get<Entries>();
        // Counts the seconds of play that the game has reported on; one cut short by the kill is
        // left out.
        ++seconds;
      }
    }
    // The game must be gone before the save is opened below, or the two would use the same folder
    // at once.
    game.Kill();
    ++report.kills;
    if (!started) ++report.duringStart;
    report.playedSeconds += seconds * kPlaySeconds;
    // The next game starts later than the play reported so far: 12 answers move the clock on by 17
    // seconds.
    clock += std::chrono::seconds(seconds + 5);
    if (!report.faults.empty()) break;

    try {
      const PrefStore store(options.dataDir);
      if (store.SetAsideFile()) {
        fault("the save could not be read and was set aside");
        break;
      }
      const Entries reopened = DecryptedEntries(store);
      for (const std::string& name : ProgressEntries()) {
        // The save may be ahead of the last report, as the game played on until the kill: 46 then
        // 47 passes, while 46 then 45, or 46 then nothing, is a fault. An entry that was not a
        // number before is passed over.
        const std::optional<long long> before = Number(lastSaved, name), after = Number(reopened, name);
        if (before && (!after || *after < *before))
          fault(fmt::format("{} went back from {} to {}", name, *before,
                            after ? std::to_string(*after) : std::string("nothing")));
      }
    } catch (const StoreError& e) {
      fault(std::string("the save did not open: ") + e.what());
    }
  }
  return report;
}

}  // namespace lf::playtest

namespace lf::playtest {
namespace {

// A missing or unreadable entry counts as 0, so a fresh save reads as level 0, and so does a
// shortened amount such as "80B".
int Whole(const Entries& entries, const std::string& name) {
  return static_cast<int>(Number(entries, name).value_or(0));
}

// The stats' levels together: it grows with every upgrade bought.
int StatLevels(const Entries& entries) {
  int sum = 0;
  for (const char* stat :
       {"ATTACK", "HEALTH", "HEALTH_REGEN", "ATTACK_SPEED", "CRITICAL_CHANCE", "CRITICAL_DAMAGE"})
    sum += Whole(entries, stat);
  return sum;
}

// Heroes owned: each has an entry with its pieces and one with its state, "Lock" until owned.
int Heroes(const Entries& entries) {
  int owned = 0;
  for (const auto& [name, value] : entries) {
    if (!name.starts_with("pieces")) continue;
    // The state's entry carries the name that is left once "pieces" is cut off: "piecesX" leads to
    // "X". Pieces without such an entry do not count as an owned hero.
    const auto state = entries.find(name.substr(std::string_view("pieces").size()));
    if (state != entries.end() && state->second != "Lock") ++owned;
  }
  return owned;
}

// Where the features open: by the main quest in progress or by the campaign level reached.
constexpr int kGearQuest = 12, kSkillsQuest = 25, kPetQuest = 36, kGemDungeonQuest = 43,
              kGoldDungeonQuest = 44;
// AsksLockedFeature and Milestones share these thresholds, but the milestones' texts spell the
// numbers out, so a change here needs one there as well.
constexpr int kMineLevel = 29, kRelicLevel = 64, kMasteryLevel = 65, kTraitLevel = 89;

// Whether the main quest asks for something that the player cannot reach yet at this campaign level: a
// summon, a dungeon, research or the mine that has not opened. Research opens with the mine's tutorial.
bool AsksLockedFeature(const MainQuestData& quest, int levelBossHp) {
  // Features that a quest opens are judged by the quest's own index, the others by the level. A
  // skills summon at quest 20 is locked, as 20 is below 25; at quest 25 it is open, as reaching
  // the threshold is enough.
  switch (quest.type) {
    case MainQuestType::Summon:
      switch (quest.summonType) {
        case SummonType::Gears:
          return quest.index < kGearQuest;
        case SummonType::Skills:
          return quest.index < kSkillsQuest;
        default:
          return quest.index < kPetQuest;
      }
    case MainQuestType::ClearDungeon:
      switch (quest.dungeonType) {
        case DungeonType::EvilHunt:
          return quest.index < kGemDungeonQuest;
        case DungeonType::GoldRush:
          return quest.index < kGoldDungeonQuest;
        case DungeonType::EvilLair:
          return levelBossHp < kRelicLevel;
        default:
          // Each dungeon type not named above is held to the traits' level, so a type added to the
          // enum lands here until it gets its own case.
          return levelBossHp < kTraitLevel;
      }
    case MainQuestType::Research:
    case MainQuestType::Mine:
      return levelBossHp < kMineLevel;
    default:
      return false;
  }
}

// Research has begun once any of its items has a level running or done.
bool ResearchBegun(const Entries& entries) {
  for (const EnumMember<ItemResearchType>& item : Members<ItemResearchType>()) {
    const auto state = entries.find(fmt::format("statsMission{}", item.name));
    // The level alone would miss a first level that is still running, so the state is looked at as
    // well.
    if (state != entries.end() && state->second == "InProgress") return true;
    if (Whole(entries, fmt::format("level{}", item.name)) > 0) return true;
  }
  return false;
}

struct Milestone {
  const char* what;
  // The second argument is the sum of stat levels before play began. Only the first upgrade needs
  // it, as a start may already own some.
  std::function<bool(const Entries&, int statLevelsAtStart)> reached;
};

// Built once and read by position: RunPace makes one report row for each entry in this order and
// pairs them by index. The quest and level tests use at least, so a threshold jumped over between
// two looks still counts.
const std::vector<Milestone>& Milestones() {
  const auto quest = [](int index) {
    return [index](const Entries& e, int) { return Whole(e, "doingQuestIndex") >= index; };
  };
  const auto level = [](int at) {
    return [at](const Entries& e, int) { return Whole(e, "levelBossHp") >= at; };
  };
  static const std::vector<Milestone> milestones{
      {"first upgrade bought", [](const Entries& e, int start) { return StatLevels(e) > start; }},
      // The fifth stage, the first giant's, is number 4; beating it takes the campaign to 5.
      {"first giant boss beaten", level(5)},
      {"gear (quest 12)", quest(kGearQuest)},
      {"skills (quest 25)", quest(kSkillsQuest)},
      {"pet (quest 36)", quest(kPetQuest)},
      {"gem dungeon (quest 43)", quest(kGemDungeonQuest)},
      {"gold dungeon (quest 44)", quest(kGoldDungeonQuest)},
      {"mine (level 29)", level(kMineLevel)},
      {"research begun", [](const Entries& e, int) { return ResearchBegun(e); }},
      {"relics (level 64)", level(kRelicLevel)},
      {"mastery (level 65)", level(kMasteryLevel)},
      {"traits (level 89)", level(kTraitLevel)},
  };
  return milestones;
}

}  // namespace

// Plays three sittings a day and takes a note after every minute of play. The first day comes to
// 90 + 20 + 20 = 130 minutes and each later one to 60, unless the game quits. Between sittings the
// clock is moved on without play.
PaceRunReport RunPace(const PaceRunOptions& options) {
  constexpr double kMinute = 60;
  constexpr double kFirstSittingMinutes = 90;
  constexpr double kSittingMinutes = 20;
  constexpr int kAdvertisementsADay = 10;
  // The sittings of a day start at these hours; the first day's first one is the long one.
  constexpr std::array<int, 3> kSittingHours{9, 13, 19};
  PaceRunReport report;
  for (const Milestone& milestone : Milestones()) report.milestones.push_back({milestone.what});
  DriverOptions driverOptions;
  driverOptions.dataDir = options.dataDir;
  driverOptions.seed = options.seed;
  driverOptions.clock = kFirstDay;
  driverOptions.start = options.start;
  const int errorsBefore = log::ErrorCount();
  Driver driver(std::move(driverOptions));
  AttentivePlayer keen;
  keen.LimitAdvertisements(kAdvertisementsADay);
  const GameTables tables = LoadGameTables(DefaultTablesFolder());
  double minutes = 0;
  int statLevelsAtStart = 0;
  int statLevelsBeforeSitting = 0;
  bool boughtThisSitting = false;
  // -1 means that no level has been noted yet, which keeps holdLevel from recording a hold before
  // the first note.
  int lastLevel = -1;
  double lastLevelAt = 0;
  // Calendar days with fractions, time away included: 21:00 on the first day is 0.5.
  const auto daysSince = [&] {
    return std::chrono::duration<double, std::ratio<86400>>(driver.clockNow() - kFirstDay).count();
  };
  // The level it has stood on since lastLevelAt, held until now: the longest hold below level 100.
  constexpr int kHoldsCountBelowLevel = 100;
  // Records the hold on lastLevel up to now if it beats the longest so far; on a tie the earlier
  // one stays. It changes neither lastLevel nor lastLevelAt, so it may be called while the hold
  // goes on.
  const auto holdLevel = [&](double now) {
    if (lastLevel < 0 || lastLevel >= kHoldsCountBelowLevel || now - lastLevelAt <= report.longestLevelDays)
      return;
    report.longestLevelDays = now - lastLevelAt;
    report.longestLevel = lastLevel;
  };
  const auto note = [&](int day) {
    const Entries saved = driver.Saved();
    for (std::size_t i = 0; i < Milestones().size(); ++i) {
      PaceMilestone& mark = report.milestones[i];
      // A milestone keeps the minute and day at which it was first seen; later notes leave it
      // alone.
      if (!mark.reached() && Milestones()[i].reached(saved, statLevelsAtStart)) {
        mark.minutes = minutes;
        mark.day = day;
      }
    }
    const int level = Whole(saved, "levelBossHp");
    const double now = daysSince();
    if (level != lastLevel) {
      // The hold is measured before lastLevel and lastLevelAt are overwritten, as it is about the
      // level just left.
      holdLevel(now);
      lastLevel = level;
      lastLevelAt = now;
    }
    if (StatLevels(saved) > statLevelsBeforeSitting) boughtThisSitting = true;
    report.samples.push_back({minutes, now, level});
    report.level = level;
    report.quest = Whole(saved, "doingQuestIndex");
    report.heroes = Heroes(saved);
    const int quest = report.quest;
    // Quests count from 1 and the table from 0, so quest 46 is at position 45. The range test
    // comes first, as a save without the entry gives 0 and a finished campaign may pass the end.
    // Each quest is listed once, however many minutes it lasts.
    if (quest >= 1 && quest <= static_cast<int>(tables.mainQuests.size()) &&
        AsksLockedFeature(tables.mainQuests[static_cast<std::size_t>(quest - 1)], level) &&
        std::ranges::find(report.questsOnLockedFeatures, quest) == report.questsOnLockedFeatures.end())
      report.questsOnLockedFeatures.push_back(quest);
  };
  // What it owned before it first touched the game.
  statLevelsAtStart = StatLevels(driver.Saved());
  for (int day = 1; day <= options.days && !driver.quit(); ++day) {
    for (std::size_t sitting = 0; sitting < kSittingHours.size() && !driver.quit(); ++sitting) {
      // The first day already begins at nine, so that hour is taken off: day 2's second sitting
      // starts 1 day and 4 hours after it, at 13:00.
      const Clock::time_point begins =
          kFirstDay + std::chrono::days(day - 1) + std::chrono::hours(kSittingHours[sitting] - 9);
      const double gap = std::chrono::duration<double>(begins - driver.clockNow()).count();
      // The first sitting ends around 10:30, which leaves about two and a half hours until 13:00.
      // If the clock is already past the start, the sitting begins at once and the clock is not
      // set back.
      if (gap > 0) driver.Away(gap);
      const double length = day == 1 && sitting == 0 ? kFirstSittingMinutes : kSittingMinutes;
      statLevelsBeforeSitting = StatLevels(driver.Saved());
      boughtThisSitting = false;
      for (double played = 0; played < length && !driver.quit(); ++played) {
        keen.Play(driver, kMinute);
        ++minutes;
        note(day);
      }
      ++report.sittings;
      if (!boughtThisSitting) {
        ++report.sittingsWithNothingBought;
        if (!report.samples.empty()) report.nothingBought.push_back(report.samples.back());
      }
    }
    // A level still held at the end of the day has had no change to record it, so it is measured
    // here. The totals below are likewise brought up to date before dayDone sees the report.
    holdLevel(daysSince());
    report.bossesLostBelowLevel100 = keen.bossesLostBelowLevel100();
    report.mostAdvertisementsInADay = keen.mostAdvertisementsInADay();
    report.errors = log::ErrorCount() - errorsBefore;
    if (options.dayDone) options.dayDone(day, report);
  }
  return report;
}

namespace {

// Writes short texts onto a plot in the game's Latin typeface; writes nothing where the typeface cannot
// be opened, so that the lines still come out.
class PlotWriter {
 public:
  // Keeps a reference, so the picture must outlive the writer. If the library or the typeface does
  // not open, font_ stays null and Write returns at once.
  explicit PlotWriter(render::Bitmap& picture) : picture_(picture) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    font_ = TTF_OpenFont("/usr/share/fonts/truetype/lato/Lato-Bold.ttf", 18);
  }
  ~PlotWriter() {
    if (font_ != nullptr) TTF_CloseFont(font_);
  }
  // A copy would share font_, and both destructors would close it.
  PlotWriter(const PlotWriter&) = delete;
  PlotWriter& operator=(const PlotWriter&) = delete;

  // `at` is the text's top left, moved left by `alignX` times its width and up by `alignY` times its height.
  void Write(const std::string& text, glm::ivec2 at, std::uint32_t colour, float alignX = 0,
             float alignY = 0) {
    if (font_ == nullptr) return;
    // The colour is 0xAARRGGBB, and the casts keep the lowest byte of each shift: 0xFFD03030 gives
    // red D0, green 30 and blue 30. Its alpha is ignored and the ink is opaque.
    const SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                        static_cast<Uint8>(colour), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), ink);
    if (surface == nullptr) return;
    const render::Bitmap glyphs = render::Bitmap::Premultiplied(*surface);
    SDL_FreeSurface(surface);
    // A text 40 pixels wide with alignX 0.5 moves 20 to the left and so stands centred on the
    // point; with 1 it ends there.
    at -= glm::ivec2{static_cast<int>(alignX * static_cast<float>(glyphs.size.x)),
                     static_cast<int>(alignY * static_cast<float>(glyphs.size.y))};
    for (int y = 0; y < glyphs.size.y; ++y)
      for (int x = 0; x < glyphs.size.x; ++x) {
        const int px = at.x + x, py = at.y + y;
        if (px < 0 || py < 0 || px >= picture_.size.x || py >= picture_.size.y) continue;
        std::uint32_t& under = picture_.pixels[static_cast<std::size_t>(py * picture_.size.x + px)];
        const std::uint32_t over = glyphs.At(x, y);
        // The glyph's channels are already multiplied by its alpha, so only the pixel below is
        // scaled, by what the glyph lets through. Black at alpha 128 over white gives 0 + 255 *
        // 127 / 255 = 127. The result is always opaque.
        const std::uint32_t keep = 255 - (over >> 24);
        std::uint32_t mixed = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
          const std::uint32_t channel = ((over >> shift) & 0xFFu) + ((under >> shift) & 0xFFu) * keep / 255;
          mixed |= std::min(channel, 255u) << shift;
        }
        under = mixed;
      }
  }

 private:
  render::Bitmap& picture_;
  TTF_Font* font_ = nullptr;
};

}  // namespace

// Scales both axes to the largest values of all runs together, so that the runs can be compared,
// then draws the grid, the axes and the texts, with the runs' lines last and on top.
bool PlotLevels(const std::vector<PaceRunReport>& runs, const std::filesystem::path& file) {
  constexpr int kWidth = 1200, kHeight = 800, kLeft = 80, kRight = 40, kTop = 60, kBottom = 70;
  render::Bitmap picture;
  picture.size = {kWidth, kHeight};
  picture.pixels.assign(static_cast<std::size_t>(kWidth * kHeight), 0xFFFFFFFFu);
  // The smallest extent of each axis. It keeps the divisions in at() away from zero when there are
  // no samples or all are at level 0.
  double days = 1, levels = 10;
  for (const PaceRunReport& run : runs)
    for (const PaceSample& sample : run.samples) {
      days = std::max(days, sample.days);
      levels = std::max(levels, static_cast<double>(sample.level));
    }
  const auto put = [&](int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
      picture.pixels[static_cast<std::size_t>(y * kWidth + x)] = colour;
  };
  // Turns a day and a level into a pixel within the 1080 by 670 field between the margins. Rows
  // count downwards, hence the subtraction: half the days and half the levels give x = 80 + 540 =
  // 620 and y = 800 - 70 - 335 = 395.
  const auto at = [&](double day, double level) {
    return glm::ivec2{kLeft + static_cast<int>(day / days * (kWidth - kLeft - kRight)),
                      kHeight - kBottom - static_cast<int>(level / levels * (kHeight - kTop - kBottom))};
  };
  PlotWriter writer(picture);
  constexpr std::uint32_t kGrid = 0xFFE0E0E0u, kInk = 0xFF000000u, kQuiet = 0xFF606060u;
  // A faint line each day (numbered every day, or every fifth past twenty days) and each ten or hundred
  // levels, then the axes and their names.
  const int dayStep = days > 20 ? 5 : 1;
  for (int day = 0; day <= static_cast<int>(days); ++day) {
    for (int y = kTop; y <= kHeight - kBottom; ++y) put(at(day, 0).x, y, kGrid);
    if (day % dayStep == 0) writer.Write(std::to_string(day), at(day, 0) + glm::ivec2{0, 8}, kQuiet, 0.5f);
  }
  const int levelStep = levels > 200 ? 100 : 10;
  for (int level = 0; level <= static_cast<int>(levels); level += levelStep) {
    for (int x = kLeft; x <= kWidth - kRight; ++x) put(x, at(0, level).y, kGrid);
    writer.Write(std::to_string(level), at(0, level) - glm::ivec2{10, 0}, kQuiet, 1, 0.5f);
  }
  for (int x = kLeft; x <= kWidth - kRight; ++x) put(x, kHeight - kBottom, kInk);
  for (int y = kTop; y <= kHeight - kBottom; ++y) put(kLeft, y, kInk);
  writer.Write("days of play", {(kLeft + kWidth - kRight) / 2, kHeight - 30}, kInk, 0.5f);
  writer.Write("level", {kLeft, kTop - 12}, kInk, 0.5f, 1);
  writer.Write("The keen player's level against days", {kWidth / 2, 14}, kInk, 0.5f);
  constexpr std::array<std::uint32_t, 5> kColours{0xFFD03030u, 0xFF3060D0u, 0xFF30A040u, 0xFFD08020u,
                                                  0xFF8040B0u};
  for (std::size_t run = 0; run < runs.size(); ++run) {
    // The colours repeat from the sixth run on; its number above the plot still tells it apart.
    const std::uint32_t colour = kColours[run % kColours.size()];
    // The runs are named as the table names them, in their colours along the top.
    writer.Write(fmt::format("run {}", run + 1),
                 {kWidth - kRight - 80 * static_cast<int>(runs.size() - run), kTop - 12}, colour, 0, 1);
    // Empty until the run's first sample, which therefore only sets the starting point. Starting
    // afresh for each run keeps one run's end from being joined to the next one's start.
    std::optional<glm::ivec2> last;
    for (const PaceSample& sample : runs[run].samples) {
      const glm::ivec2 point = at(sample.days, sample.level);
      if (last) {
        // Steps between samples: along, then up.
        for (int x = std::min(last->x, point.x); x <= std::max(last->x, point.x); ++x)
          for (int t = 0; t < 2; ++t) put(x, last->y + t, colour);
        for (int y = std::min(last->y, point.y); y <= std::max(last->y, point.y); ++y)
          for (int t = 0; t < 2; ++t) put(point.x + t, y, colour);
      }
      last = point;
    }
  }
  // The result is that of saving the picture alone; a plot without its texts still counts as
  // drawn.
  return picture.SaveOpaquePng(file);
}

}  // namespace lf::playtest
