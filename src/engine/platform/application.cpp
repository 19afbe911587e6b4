/*
 * Drives a game session: the constructor builds the services, Run repeats event pumping, one frame
 * and a sleep, and Shutdown ends the session. Events act through a few flags: paused_ and
 * minimised_ hold back frames, while a quit event or signal is only noted and acted on when the
 * loop next checks. Pause and Shutdown also commit the store, after the game has been told, so
 * what it writes on hearing the notice is saved too.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <chrono>
#include <csignal>

#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/store/device.h"
#include "engine/store/pref_store.h"
#include "engine/time/frame_runner.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/pointer.h"

namespace lf {
namespace {

Application* gCurrent = nullptr;
// The type a signal handler may write portably; volatile makes the loop read it afresh at each
// check.
volatile std::sig_atomic_t gSignalled = 0;

void OnSignal(int) { gSignalled = 1; }

// While minimised the game is paused and the loop only waits for the window to come back.
constexpr int kMinimisedWaitMilliseconds = 250;
// Fingers are numbered from 1, so the mouse never shares a pointer with one.
constexpr int kMousePointer = 0;

// Window pixels to canvas units: a wide window shows the game in its middle, so the bars come off first.
glm::vec2 ToCanvas(glm::vec2 windowPixel) {
  const render::Viewport viewport = render::Graphics::Get().viewport();
  return viewport.ScreenToCanvas(viewport.FromWindow(windowPixel));
}

}  // namespace

Application::Application(const AppOptions& options) : options_(options) {
  runtime_ = std::make_unique<Runtime>();
  gCurrent = this;
  // A fixed seed such as 42 starts the shared source in the same state on each run; 0 makes runs
  // differ.
  const std::uint64_t seed =
      options.seed != 0
          ? options.seed
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::Shared().Seed(seed);
  const std::filesystem::path dataDir =
      options.dataDir.empty() ? device::DefaultDataFolder() : options.dataDir;
  store_ = &PrefStore::OpenForRuntime(dataDir);
  frames_ = std::make_unique<FrameRunner>(*runtime_);
  // With neither option set, device_ stays null and no device is attached to Graphics.
  if (options.window || options.offscreen) {
    render::DeviceOptions deviceOptions;
    deviceOptions.size = options.size;
    deviceOptions.offscreen = options.offscreen || !options.window;
    device_ = std::make_unique<render::Device>(deviceOptions);
    render::Graphics::Get().Attach(device_.get());
  }
  if (options.window) {
    // SDL would otherwise also turn touches into mouse events, and one finger would reach the
    // interface twice: as itself and as the mouse pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StartTextInput();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
  }
}

Application::~Application() {
  Shutdown();
  // The members' own destruction order would take device_ before runtime_, so the resets are
  // spelled out. The frame runner goes first because it was built on the runtime.
  frames_.reset();
  runtime_.reset();  // scenes and services go while the device still exists
  device_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() { return gCurrent; }

bool Application::quitRequested() const { return quitRequested_ || gSignalled != 0; }

// Repeated calls with the same value do nothing, so a window that reports both minimised and
// hidden sends the game one notice.
void Application::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  runtime_->SendPause(paused);
  if (paused) store_->Commit();
}

// Runs once: Run calls it at the end and the destructor calls it again. If the game is already
// paused, Pause does nothing here, and the commit below still saves what the quit notice changed.
void Application::Shutdown() {
  if (shutDown_ || !runtime_) return;
  shutDown_ = true;
  Pause(true);
  runtime_->SendQuit();
  if (!store_->Commit()) log::Error("the last save could not be written");
  render::Graphics::Get().Attach(nullptr);
}

void Application::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    ui::EventSystem& input = ui::EventSystem::Get();
    switch (event.type) {
      case SDL_QUIT:
        quitRequested_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.PointerDown(kMousePointer, ToCanvas({event.button.x, event.button.y}));
        break;
      case SDL_MOUSEMOTION:
        input.PointerMove(kMousePointer, ToCanvas({event.motion.x, event.motion.y}));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.PointerUp(kMousePointer, ToCanvas({event.button.x, event.button.y}));
        break;
      // The wheel position is asked from the mouse state. A scroll of half a notch, preciseY 0.5,
      // is passed on as 60.
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        input.Wheel(ToCanvas({x, y}), {event.wheel.preciseX * 120.0f, event.wheel.preciseY * 120.0f});
        break;
      }
      // SDL gives finger positions as fractions of the window, so they are scaled to pixels first:
      // x 0.5 in a window 540 wide becomes 270.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(event.tfinger.windowID), &w, &h);
        const glm::vec2 at =
            ToCanvas({event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h)});
        // The low 16 bits of the finger id plus 1 give pointers 1 to 65536, so finger 0 becomes
        // pointer 1.
        const int pointer = 1 + static_cast<int>(event.tfinger.fingerId & 0xffff);
        if (event.type == SDL_FINGERDOWN) input.PointerDown(pointer, at);
        if (event.type == SDL_FINGERMOTION) input.PointerMove(pointer, at);
        if (event.type == SDL_FINGERUP) input.PointerUp(pointer, at);
        break;
      }
      case SDL_TEXTINPUT:
        input.TextInput(event.text.text);
        break;
      // Names come from the key's symbol, which follows the keyboard layout, not from its physical
      // place.
      case SDL_KEYDOWN:
        // A held key repeats; it went down once.
        if (!event.key.repeat) input.Key(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            Pause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            // paused_ is a flag and not a count, so the window coming back also ends a pause that
            // was begun elsewhere.
            minimised_ = false;
            Pause(false);
            render::Graphics::Get().Redraw();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A held picture may be gone from the window, or no longer fit it.
            render::Graphics::Get().Redraw();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime_->SendFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime_->SendFocus(false);
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        render::Graphics::Get().Redraw();
        break;
      // A mobile system may end the app in the background without further notice, so the commit
      // made by Pause matters here.
      case SDL_APP_WILLENTERBACKGROUND:
        Pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Pause(false);
        break;
      default:
        break;
    }
  }
}

void Application::Pace(std::uint64_t frameStartTicks) {
  // A rate of zero or less counts as 1, which keeps the division below valid.
  const int rate = std::max(1, Time::Get().targetFrameRate);
  const double frameSeconds = 1.0 / rate;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStartTicks) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  // At 60 frames a second a frame has 16.67 ms; after 10 ms of work the remaining 6.67 is cut to a
  // delay of 6. A frame that ran over does not sleep.
  if (spent < frameSeconds) SDL_Delay(static_cast<std::uint32_t>((frameSeconds - spent) * 1000.0));
}

int Application::Run() {
  // Starts the clock here, so that time spent on setup is not counted into the first frame.
  lastTicks_ = SDL_GetPerformanceCounter();
  while (!quitRequested()) {
    PumpEvents();
    // Checked again so that a quit found while pumping ends the loop without one more frame.
    if (quitRequested()) break;
    // The wait is given no event to fill, so whatever wakes it stays queued for PumpEvents.
    if (minimised_ || paused_) {
      // A hidden window draws nothing and never spins.
      SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
      // Moves the clock along while waiting; otherwise the first frame after a pause would be
      // given the whole pause as its length.
      lastTicks_ = SDL_GetPerformanceCounter();
      continue;
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - lastTicks_) /
                                             static_cast<double>(SDL_GetPerformanceFrequency()));
    lastTicks_ = now;
    frames_->Frame(seconds, true);
    Pace(now);
  }
  Shutdown();
  return 0;
}

}  // namespace lf
