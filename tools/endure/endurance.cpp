#include "tools/endure/endurance.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/scene/log.h"
#include "engine/store/pref_store.h"
#include "engine/time/random.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/monkey_player.h"

namespace lf::playtest {
namespace {

using Clock = std::chrono::system_clock;

const Clock::time_point kFirstDay =
    std::chrono::sys_days{std::chrono::January / 7 / 2030} + std::chrono::hours(9);

// The monkey plays in stretches of this long; between them it may leave or restart the game.
constexpr double kStretchSeconds = 10;
// A battle that stands this long is halted; a keen player then has as long again to set it going.
constexpr double kHaltedSeconds = 60;
constexpr double kRescueStepSeconds = 5;

std::optional<long long> Number(const Entries& entries, const std::string& name) {
  const auto it = entries.find(name);
  if (it == entries.end()) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
  if (error != std::errc() || end != it->second.data() + it->second.size()) return std::nullopt;
  return value;
}

std::string Describe(const View& view) {
  std::string controls;
  for (const SeenControl& control : view.controls)
    controls += (controls.empty() ? "" : ", ") + control.path + (control.enabled ? "" : " (off)");
  std::string popups;
  for (const std::string& popup : view.popups) popups += (popups.empty() ? "" : ", ") + popup;
  return fmt::format("scene {}, state {}, popups [{}], spotlight {}, controls [{}]", view.scene.value_or("-"),
                     view.state.value_or("-"), popups, view.spotlight.value_or("-"), controls);
}

std::string ClockText(Clock::time_point moment) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(moment));
}

}  // namespace

Entries MiddleSave() {
  return {{"levelBossHp", "45"}, {"levelNormal", "45"}, {"doingQuestIndex", "46"}, {"coin", "80B"},
          {"gem", "4000"},       {"pickaxe", "40"},     {"KeyDungeon1", "3"},      {"KeyDungeon2", "3"}};
}

Entries LateSave() {
  return {{"levelBossHp", "320"}, {"levelNormal", "320"}, {"doingQuestIndex", "96"}, {"coin", "3E"},
          {"gem", "25000"},       {"pickaxe", "64"},      {"KeyDungeon1", "5"},      {"KeyDungeon2", "5"},
          {"KeyDungeon3", "5"},   {"KeyDungeon4", "5"},   {"traitPoint", "20"},      {"isSkillAuto", "True"}};
}

const std::vector<std::string>& ProgressEntries() {
  static const std::vector<std::string> names{"levelBossHp", "doingQuestIndex", "Stages", "Enemies",
                                              "Summon"};
  return names;
}

MonkeyRunReport RunMonkey(const MonkeyRunOptions& options) {
  MonkeyRunReport report;
  Random chance(options.seed * 7919 + 17);
  Clock::time_point clock = kFirstDay;
  const int errorsBefore = log::ErrorCount();
  std::unique_ptr<Driver> driver;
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
      fault(fmt::format("{} errors were logged; {}", view.errors - errorsBefore, Describe(view)));
      break;
    }
    if (driver->playedSeconds() - monkey.lastGoingAt() >= kHaltedSeconds) {
      ++report.rescues;
      AttentivePlayer keen;
      bool going = false;
      for (double played = 0; played < kHaltedSeconds && !going; played += kRescueStepSeconds) {
        keen.Play(*driver, kRescueStepSeconds);
        going = MonkeyPlayer::Going(driver->Look());
      }
      if (!going) {
        std::string trail;
        for (const std::string& seen : monkey.trail()) trail += "\n    " + seen;
        fault("the battle stood for a minute and nothing reachable set it going: " +
              Describe(driver->Look()) + "\n  what the monkey saw last:" + trail);
        driver->Shot(options.dataDir / "stuck.png");
        break;
      }
      monkey.SeenGoingAt(driver->playedSeconds());
    }
    const float event = chance.Value();
    if (event < 0.04f) {
      // Closed and opened again, on the same calendar.
      ++report.restarts;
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
      for (const int fd : {in[0], in[1], out[0], out[1], quiet}) ::close(fd);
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
    Kill();
    ::close(input_);
    ::close(output_);
  }

  void Send(const std::string& commands) {
    for (std::size_t sent = 0; sent < commands.size();) {
      const ssize_t wrote = ::write(input_, commands.data() + sent, commands.size() - sent);
      if (wrote <= 0) return;
      sent += static_cast<std::size_t>(wrote);
    }
  }

  // The next answer line, waiting until the deadline; nullopt when none came in time.
  std::optional<std::string> Line(std::chrono::steady_clock::time_point deadline) {
    while (true) {
      if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[65536];
      const ssize_t got = ::read(output_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  std::string buffer_;
};

}  // namespace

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
    std::string commands = "run 4\nlook\n";
    for (int second = 0; second < kSecondsQueued; ++second)
      commands += fmt::format("play attentive {}\nsaved\n", kPlaySeconds);
    game.Send(commands);
    const auto began = std::chrono::steady_clock::now();
    // Now and then while it starts; otherwise after some seconds of play.
    const bool duringStart = chance.Value() < 0.15f;
    const auto killAt =
        began + std::chrono::milliseconds(duringStart ? chance.Range(0, 200) : chance.Range(400, 6000));
    bool started = false;
    int seconds = 0;
    while (const std::optional<std::string> line = game.Line(killAt)) {
      const nlohmann::json answer = nlohmann::json::parse(*line, nullptr, false);
      if (answer.is_discarded() || !answer.value("ok", false)) {
        fault("the game answered " + line->substr(0, 300));
        break;
      }
      if (answer.contains("scene")) {
        started = true;
        if (answer["errors"].get<int>() != 0) fault("the game started from the save with a logged error");
      } else if (answer.contains("entries")) {
        lastSaved = answer["entries"].get<Entries>();
        ++seconds;
      }
    }
    game.Kill();
    ++report.kills;
    if (!started) ++report.duringStart;
    report.playedSeconds += seconds * kPlaySeconds;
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
