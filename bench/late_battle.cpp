// build/late_battle: what the busiest battle of a late game costs, played by the real game on its virtual
// clock. The save holds a campaign far along with every stat at its top, six skills, five pets and seven
// relics equipped. Prints one line per figure, then the templates whose nodes changed over the hours of
// play, each node counted for the template it was built from; it asserts nothing.
//
//   late_battle [--hours H]   (H hours of play for the drift of nodes and memory; 8 by default)
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/screen_index.h"
#include "tools/playtest/view_reading.h"

namespace {

using lf::playtest::Driver;
using Clock = std::chrono::steady_clock;

constexpr int kSkills = 6;
constexpr int kPets = 5;
constexpr int kRelicGroups = 7;
constexpr int kRelicsPerGroup = 4;

// A campaign at Hell II with every stat upgrade at its top and the slots full.
std::map<std::string, std::string> LateSave() {
  std::map<std::string, std::string> save = {
      {"levelBossHp", "400"},      {"levelNormal", "400"},      {"doingQuestIndex", "150"},
      {"isShowTutLevel1", "True"}, {"isSkillAuto", "True"},     {"ATTACK", "6000"},
      {"HEALTH", "6000"},          {"HEALTH_REGEN", "4000"},    {"ATTACK_SPEED", "199"},
      {"CRITICAL_CHANCE", "500"},  {"CRITICAL_DAMAGE", "3000"}, {"DOUBLE_SHOT", "1000"},
      {"TRIPLE_SHOT", "349"},      {"ADVANCED_ATK", "150"}};
  for (int slot = 0; slot < kSkills; ++slot) {
    save[fmt::format("skillSlotState_{}", slot)] = "1";
    save[fmt::format("skillEquippedSlot_{}", slot)] = std::to_string(slot);
    save[fmt::format("skillLevel_{}", slot)] = "20";
    save[fmt::format("skillFragment_{}", slot)] = "1";
  }
  for (int slot = 0; slot < kPets; ++slot) {
    save[fmt::format("companionSlotState_{}", slot)] = "1";
    save[fmt::format("companionEquippedSlot_{}", slot)] = std::to_string(slot);
    save[fmt::format("companionLevel_{}", slot)] = "20";
    save[fmt::format("companionFragment_{}", slot)] = "1";
  }
  for (int group = 0; group < kRelicGroups; ++group) {
    save[fmt::format("statsMissionRelic{}", group * kRelicsPerGroup)] = "Selected";
    save[fmt::format("levelSkillRelic{}", group * kRelicsPerGroup)] = "10";
  }
  return save;
}

// Closes whatever stands over the battle as a returning player does (the login calendar, a tip, a
// banner), so that the battle is seen whole and the sheet the stretch opens is within reach.
void ClearPopups(Driver& driver) {
  lf::playtest::FrontPopup popup;
  for (int tries = 0; tries < 40; ++tries) {
    const lf::playtest::View view = driver.Look();
    if (!popup.See(view)) return;
    if (!popup.Press(driver, view, "btnClose", 2) && !popup.TapToClose(driver, view)) {
      driver.Down({540, 700});
      driver.Up();
    }
    driver.Run(0.5);
  }
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time this thread has had, in milliseconds: unlike the wall clock, it leaves out the time
// that other programs of a busy machine had the processor. The helpers that rasterise pictures several at
// a time are not counted; the wall clock counts the wait for them.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Times the system has taken this thread off the processor while it could run.
long Preemptions() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the live nodes belong to: each node counts for the nearest template it was built from, or for the
// scene root that holds it when no template did.
struct Owner {
  std::size_t nodes = 0;
  std::size_t instances = 0;
  std::size_t hidden = 0;  // instances switched off, as a pool keeps them
};
using Census = std::map<std::string, Owner>;

void CountOwners(const lf::Node& node, const std::string& owner, Census& census) {
  std::string key = owner;
  if (const lf::Template* origin = node.origin()) {
    key = origin->path();
    ++census[key].instances;
    if (!node.activeSelf()) ++census[key].hidden;
  }
  ++census[key].nodes;
  for (std::size_t i = 0; i < node.childCount(); ++i) CountOwners(node.child(i), key, census);
}

Census TakeCensus(Driver& driver) {
  Census census;
  lf::playtest::ScreenIndex::ForEachRoot(driver.app().runtime(), [&](lf::Node& root) {
    CountOwners(root, root.origin() ? std::string() : "(root " + root.name() + ")", census);
  });
  return census;
}

// The owners whose nodes changed after the first hour, with their nodes and instances at every hour.
void PrintGrowth(const std::vector<Census>& hours) {
  if (hours.size() < 2) return;
  std::set<std::string> changed;
  for (const Census& hour : hours)
    for (const auto& [owner, count] : hour) {
      const auto first = hours.front().find(owner);
      if (first == hours.front().end() || first->second.nodes != count.nodes) changed.insert(owner);
    }
  for (const auto& [owner, count] : hours.front())
    if (!hours.back().contains(owner)) changed.insert(owner);
  std::printf("  nodes (instances, hidden) of what changed after hour 1, by hour:\n");
  for (const std::string& owner : changed) {
    std::printf("    %s\n     ", owner.c_str());
    for (const Census& hour : hours) {
      const auto at = hour.find(owner);
      const Owner count = at == hour.end() ? Owner{} : at->second;
      std::printf(" %5zu (%zu, %zu)", count.nodes, count.instances, count.hidden);
    }
    std::printf("\n");
  }
}

double FrameSeconds() { return 1.0 / std::max(1, lf::Time::Get().targetFrameRate); }

// The centre of the control NAME names, if a finger can reach it now.
std::optional<glm::vec2> CentreOf(Driver& driver, std::string_view name) {
  for (const auto& control : driver.Look().controls) {
    const std::string_view path = control.path;
    if (path == name ||
        (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/'))
      return glm::vec2{control.rect.x + control.rect.width / 2, control.rect.y + control.rect.height / 2};
  }
  return std::nullopt;
}

// Frame costs of a stretch of play: each frame's own time, and with its draw lists built as the window
// would build them every `renderFrameInterval` frames, and the draw calls of each frame drawn.
struct Stretch {
  std::vector<double> step;
  std::vector<double> withLists;
  std::vector<double> withListsProcessor;  // the same frames in this thread's processor time
  std::vector<double> drawCalls;
  // Frames in which the system gave the processor to another task: on a busy machine they are the slowest.
  int preempted = 0;
  double gameSeconds = 0;

  // The cost of a second of game time at the median frame: a machine busy with other work stretches a
  // few frames, which the mean would take for the game's own cost.
  double TypicalSecond() const {
    return gameSeconds > 0 ? Percentile(withLists, 0.5) * static_cast<double>(withLists.size()) / gameSeconds
                           : 0;
  }
};

class Bench {
 public:
  explicit Bench(Driver& driver) : driver_(driver) {}

  // One frame: `advance` plays it (a run of one frame, or a finger's move).
  template <class Advance>
  void Frame(Stretch& stretch, Advance advance) {
    const long preemptionsBefore = Preemptions();
    const auto began = Clock::now();
    const double processorBegan = ThreadMilliseconds();
    advance();
    const auto stepped = Clock::now();
    double lists = 0;
    if (frame_++ % lf::render::Graphics::Get().renderFrameInterval() == 0) {
      lf::render::Graphics& graphics = lf::render::Graphics::Get();
      if (graphics.BuildFrame()) {
        lists = Milliseconds(Clock::now() - stepped);
        stretch.drawCalls.push_back(graphics.BuiltDrawCalls());
      }
    }
    const double step = Milliseconds(stepped - began);
    stretch.step.push_back(step);
    stretch.withLists.push_back(step + lists);
    stretch.withListsProcessor.push_back(ThreadMilliseconds() - processorBegan);
    stretch.gameSeconds += FrameSeconds();
    if (Preemptions() > preemptionsBefore) ++stretch.preempted;
  }

  void Play(Stretch& stretch, double seconds) {
    const double until = stretch.gameSeconds + seconds;
    while (stretch.gameSeconds < until) Frame(stretch, [&] { driver_.Run(FrameSeconds()); });
  }

  // A press and a release on a control, a frame each; nothing when no finger reaches it.
  void Press(Stretch& stretch, std::string_view name) {
    const std::optional<glm::vec2> at = CentreOf(driver_, name);
    if (!at) return;
    Frame(stretch, [&] { driver_.Down(*at); });
    Frame(stretch, [&] { driver_.Up(); });
  }

 private:
  Driver& driver_;
  long frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  double hours = 8;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--hours") hours = std::atof(argv[i + 1]);

  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / fmt::format("lanternfall-late-battle-{}", getpid());
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);

  int status = 0;
  try {
    lf::playtest::DriverOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.size = {1080, 1920};
    options.load = LateSave();
    options.start = lf::StartGame;

    const auto launched = Clock::now();
    Driver driver(std::move(options));
    driver.Run(FrameSeconds());
    driver.TakeCosts();  // draws the first frame
    const double firstFrame = Milliseconds(Clock::now() - launched);

    lf::playtest::PlayPastTheSplash(driver, 3);
    // The lead-in is drawn as a window draws it, so that the stretch finds the battle's pictures and
    // letters where a player who has watched it for a few seconds would.
    Bench bench(driver);
    Stretch leadIn;
    bench.Play(leadIn, 17);
    ClearPopups(driver);

    // Awake: the battle, with a sheet opened and closed in the middle.
    Stretch awake;
    bench.Play(awake, 20);
    bench.Press(awake, "tabHero");
    bench.Play(awake, 3);
    const std::vector<std::string> sheets = driver.Look().sheets;
    const std::string sheetOpened = sheets.empty() ? std::string("none") : sheets.back();
    bench.Press(awake, "tabBattle");
    bench.Play(awake, 20);
    const lf::playtest::FrameCosts drawn = driver.TakeCosts();

    // Asleep: no touch until the sleep screen comes, then the same stretch of game time.
    driver.Run(200);
    Stretch asleep;
    bench.Play(asleep, 43);
    const double awakePerSecond = awake.TypicalSecond();
    const double asleepPerSecond = asleep.TypicalSecond();
    driver.Run(1);

    std::printf("late battle (six skills, five pets, seven relics) at 1080x1920\n");
    std::printf("  first frame after launch       %8.1f ms\n", firstFrame);
    std::printf("  frame without drawing, median  %8.3f ms  (%.0f times real time)\n",
                Percentile(awake.step, 0.5), 1000.0 / 60.0 / std::max(1e-6, Percentile(awake.step, 0.5)));
    std::printf("  frame with draw lists, median  %8.3f ms\n", Percentile(awake.withLists, 0.5));
    std::printf("  frame with draw lists, p99     %8.3f ms  (opening a sheet included: %s)\n",
                Percentile(awake.withLists, 0.99), sheetOpened.c_str());
    std::printf("  p99 in processor time          %8.3f ms  (median %.3f; %d frames preempted)\n",
                Percentile(awake.withListsProcessor, 0.99), Percentile(awake.withListsProcessor, 0.5),
                awake.preempted);
    std::printf("  draw calls, busiest frame      %8.0f  (median %.0f of %zu frames)\n",
                awake.drawCalls.empty() ? 0.0 : std::ranges::max(awake.drawCalls),
                Percentile(awake.drawCalls, 0.5), awake.drawCalls.size());
    std::printf("  textures                       %8.1f MB\n", drawn.textureMegabytes);
    std::printf("  asleep, cost of a second       %8.3f ms  (%.0f%% of awake %.3f ms)\n", asleepPerSecond,
                100.0 * asleepPerSecond / std::max(1e-6, awakePerSecond), awakePerSecond);

    // Drift: hours of play with a touch every minute so that the game stays awake. The live nodes of an
    // hour are the median of its minutes: at any one moment they rise and fall with the enemies and numbers
    // on the field.
    if (hours > 0) {
      double firstNodes = 0;
      double firstMemory = 0;
      std::vector<Census> censuses;
      std::vector<double> hourNodes;
      for (int minute = 1; minute <= static_cast<int>(hours * 60); ++minute) {
        driver.Run(59.5);
        if (const auto centre = CentreOf(driver, "tabBattle")) {
          driver.Down(*centre);
          driver.Up();
        }
        hourNodes.push_back(static_cast<double>(driver.TakeCosts().nodes));
        if (minute % 60 == 0) {
          const double nodes = Percentile(hourNodes, 0.5);
          hourNodes.clear();
          const double memory = ResidentMegabytes();
          if (minute == 60) {
            firstNodes = nodes;
            firstMemory = memory;
          }
          std::printf("  hour %2d: %6.0f live nodes (%+5.1f%%), %7.1f MB resident (%+5.1f%%)\n", minute / 60,
                      nodes, firstNodes > 0 ? 100.0 * (nodes / firstNodes - 1) : 0.0, memory,
                      firstMemory > 0 ? 100.0 * (memory / firstMemory - 1) : 0.0);
          std::fflush(stdout);
          censuses.push_back(TakeCensus(driver));
        }
      }
      PrintGrowth(censuses);
    }
    const lf::playtest::View end = driver.Look();
    std::printf("  errors logged                  %8d\n", end.errors);
    driver.Quit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "late_battle: %s\n", e.what());
    status = 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  return status;
}
