#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace lf {

class Runtime;
class FrameRunner;
class PrefStore;
namespace render {
class Device;
}

struct AppOptions {
  // Where save.db lives; the user's own game folder when empty.
  std::filesystem::path dataDir;
  // The window's size in pixels (portrait).
  glm::ivec2 size{540, 960};
  // Without a window nothing is drawn unless asked; with `offscreen` frames can be drawn for pictures.
  bool window = true;
  bool offscreen = false;
  // Developer options: the cheat panel and the developer keys.
  bool dev = false;
  // Seeds the shared random source; 0 takes one from the clock.
  std::uint64_t seed = 0;
};

// One run of the game: the runtime, the save store, the frame runner and, with a window, the event loop
// that feeds touches, the wheel and the keyboard to the interface, tells the game when it is paused,
// loses focus or quits, and paces frames. Closing the window, SIGINT and SIGTERM all quit in order:
// the game hears that it pauses and quits, the store commits, then everything ends with the runtime.
class Application {
 public:
  // Throws StoreError (with a one-line message) when the data folder cannot be used.
  explicit Application(const AppOptions& options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  Runtime& runtime() { return *runtime_; }
  FrameRunner& frames() { return *frames_; }
  PrefStore& store() { return *store_; }
  const AppOptions& options() const { return options_; }
  render::Device* device() const { return device_.get(); }

  // Plays frames until the game quits; the window's event loop.
  int Run();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const;

  // Tells the game it is paused (true) or back (false), and commits the save when it pauses.
  void Pause(bool paused);
  // Ends the run in order: pause and quit notices, a last commit.
  void Shutdown();

 private:
  void PumpEvents();
  void Pace(std::uint64_t frameStartTicks);

  AppOptions options_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<render::Device> device_;
  PrefStore* store_ = nullptr;
  std::unique_ptr<FrameRunner> frames_;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool minimised_ = false;
  bool shutDown_ = false;
  std::uint64_t lastTicks_ = 0;
};

}  // namespace lf
