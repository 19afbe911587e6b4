#pragma once

#include <glm/glm.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/game_probe.h"

namespace lf {
class Application;
class ManualClock;
class PrefStore;
class Node;
namespace render {
class Device;
}
}  // namespace lf

namespace lf::playtest {

// A command the game could not carry out: no such control, one that no finger reaches, a game that quit.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An entry name or value as the game stores it, encrypted, and back: nullopt for a text written plain.
std::string EncryptText(std::string_view plain);
std::optional<std::string> DecryptText(std::string_view stored);
// Every entry of a store by name, encrypted ones decrypted, plain ones as they stand.
std::map<std::string, std::string> DecryptedEntries(const PrefStore& store);

struct DriverOptions {
  // The save's folder; required.
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  // Universal time when the game starts; the calendar clock moves with every frame from there.
  std::chrono::system_clock::time_point clock =
      std::chrono::sys_days{std::chrono::January / 7 / 2030} + std::chrono::hours(9);
  // The pretended window in pixels; the canvas is 1080 units across it.
  glm::ivec2 size{540, 960};
  // Plain entry names and texts, written to the save encrypted before the game starts.
  std::map<std::string, std::string> load;
  bool dev = false;
  // Registers and loads the game: StartGame for build/playtest, a test's own scene otherwise. Required.
  std::function<void(Application&)> start;
  // What `look` reads of the game's state; the game's own probe when empty.
  std::unique_ptr<GameProbe> probe;
};

// A rectangle in canvas units from the top left of the screen, y down.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct SeenControl {
  std::string path;
  ScreenRect rect;
  bool enabled = true;
};

struct SeenText {
  std::string path;
  std::string text;
  ScreenRect rect;
  bool clipped = false;
};

// What a player sees now.
struct View {
  std::optional<std::string> scene;
  std::optional<std::string> state;
  std::optional<std::string> mode;
  int errors = 0;
  std::vector<std::string> popups;
  // The shown sheets and mode screens, outermost first.
  std::vector<std::string> sheets;
  std::optional<std::string> spotlight;
  // Only what a finger can reach now: shown, on screen and not covered; back to front.
  std::vector<SeenControl> controls;
  // Texts shown on screen and not covered; back to front.
  std::vector<SeenText> texts;
};

struct FrameCosts {
  int frames = 0;
  std::size_t nodes = 0;
  int drawCalls = 0;
  float textureMegabytes = 0;
  double medianMilliseconds = 0;
  double p99Milliseconds = 0;
};

// The real game, without a window, on a virtual clock: each frame is 1/60 s (or the rate the game asks
// for) and moves the calendar clock by as much, so the same seed, clock, save and commands give the same
// game. It acts as a player does, by touch and keys at the frame's input step, and looks as a player
// does, at what is shown and reachable. Nothing is drawn unless a picture is asked for; then an offscreen
// device is made and the current frame is drawn without moving time. Coordinates are canvas units from
// the top left. Main thread; one driver at a time, as there is one runtime at a time.
class Driver {
 public:
  // Throws StoreError when the data folder cannot be used.
  explicit Driver(DriverOptions options);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Application& app() { return *app_; }
  bool quit() const { return quit_; }
  std::uint64_t seed() const { return options_.seed; }
  // Game time played by frames since launch; time spent away is not in it.
  double playedSeconds() const { return playedSeconds_; }
  // The calendar clock now, universal time.
  std::chrono::system_clock::time_point clockNow() const;
  // The screen in canvas units, 1080 across.
  glm::vec2 screenSize() const;

  // Plays frames until `seconds` have passed.
  void Run(double seconds);
  View Look();

  // Presses and releases the centre of the front control that NAME names, over a few frames.
  void Tap(std::string_view name);
  void Hold(std::string_view name, double seconds);
  // Drags the scroll view that holds the control until the control can be reached.
  void Reveal(std::string_view name);
  // One finger, one frame each.
  void Down(glm::vec2 at);
  void Move(glm::vec2 at);
  void Up();
  // Presses a key and lets it go after `seconds` (one frame for 0).
  void Key(std::string_view name, double seconds = 0);
  void Type(std::string_view text);
  // Pauses the game, moves the calendar clock (backwards for a negative time) and resumes it.
  void Away(double seconds);

  // Every save entry by name, encrypted ones decrypted, plain ones as they stand.
  std::map<std::string, std::string> Saved() const;
  void Shot(const std::filesystem::path& file);
  // The frames played since the last call, with the current frame's drawing cost.
  FrameCosts TakeCosts();
  // Quits as closing the window does.
  void Quit();

 private:
  void Frame();
  void Frames(int count);
  void CheckRunning() const;
  float ScreenHeight() const;
  glm::vec2 ToCanvas(glm::vec2 topLeft) const;
  ScreenRect ToScreen(const Node& node) const;
  // The control that NAME names, front first among those reachable; throws when there is none.
  Node& ReachableControl(std::string_view name);
  void DrawCurrentFrame();
  bool DragTowards(Node& target);

  DriverOptions options_;
  // Made for the first picture; it outlives the application, whose pictures live in its atlas.
  std::unique_ptr<render::Device> device_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<GameProbe> probe_;
  ManualClock* clock_ = nullptr;  // owned by the runtime
  std::chrono::system_clock::time_point start_;
  double clockSeconds_ = 0;
  double playedSeconds_ = 0;
  std::optional<glm::vec2> finger_;
  // Frame times since the last `stats`: every frame's until there are too many, then an even thinning.
  void RecordFrameTime(double milliseconds);
  int framesSinceCosts_ = 0;
  int sampleStride_ = 1;
  std::vector<double> frameMilliseconds_;
  bool quit_ = false;
};

}  // namespace lf::playtest
