/*
 * Runs the game without a window, one frame at a time on a clock set by hand, and plays it through
 * a simulated finger and keys. The constructor sets up application, seed, clock, screen and save
 * before it starts the game. Each input goes to the shared event system and is followed by frames,
 * as the game answers only while frames run; Look reads the screen between frames and moves no
 * time. Drawing needs a device, which is made when a picture or the costs are first asked for.
 * Once the game has quit, commands that need it running throw.
 */
#include "tools/playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/platform/application.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_cipher.h"
#include "engine/time/frame_runner.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "tools/playtest/screen_index.h"

namespace lf::playtest {
namespace {

// The driver's finger; the mouse is pointer 0 and real fingers count from 1.
constexpr int kFinger = 1;
// A tap holds the finger down for this many frames, then lets the game answer for as many.
constexpr int kTapFrames = 2;
// A reveal moves the list at most this share of its viewport per drag, over this many moves.
constexpr float kRevealDragShare = 0.4f;
constexpr int kRevealMoves = 6;
// Frames the finger rests before it lifts, so the list keeps no speed to coast on, and frames to settle.
constexpr int kRevealRestFrames = 12;
constexpr int kRevealSettleFrames = 20;
// At 0.4 of a viewport a drag, 60 drags cover about 24 viewports; a target farther off than that
// is given up.
constexpr int kRevealMaxDrags = 60;
// Frame times kept for `stats`: an hour of play at 60 frames a second, thinned evenly beyond.
constexpr std::size_t kTimedFramesKept = 216'000;

// Counts the node itself and everything below it.
std::size_t CountNodes(const Node& node) {
  std::size_t count = 1;
  for (std::size_t i = 0; i < node.childCount(); ++i) count += CountNodes(node.child(i));
  return count;
}

// Takes the values by copy because nth_element reorders them. It picks by nearest rank: the median
// of 5 values is at ceil(2.5) - 1 = 2, the third smallest, and of 4 values it is the lower of the
// middle two.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::min(at, values.size() - 1));
  std::nth_element(values.begin(), nth, values.end());
  return *nth;
}

// An endless time must be refused, as Run would never come to its end. Only Away accepts a
// negative one.
void CheckSeconds(double seconds, bool mayBeNegative) {
  if (!std::isfinite(seconds) || (!mayBeNegative && seconds < 0))
    throw PlaytestError("the time must be a number of seconds" +
                        std::string(mayBeNegative ? "" : " at or above zero"));
}

// The product of the canvas groups' alphas above and at `node`, and its own colour's.
float ShownAlpha(const Node& node, const ui::Graphic& graphic) {
  float alpha = graphic.color.a;
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* group = n->Get<ui::CanvasGroup>()) alpha *= group->alpha;
  return alpha;
}

// Starts at the parent, so a clip on the node itself does not count. Each clipping ancestor must
// hold the point, not just the nearest.
bool InsideClips(const Node& node, glm::vec2 point) {
  for (const Node* n = node.parent(); n; n = n->parent())
    if (n->Get<ui::RectClip>())
      if (const auto* rect = n->Get<ui::RectTransform>(); rect && !rect->Contains(point)) return false;
  return true;
}

ui::Rect CanvasRectOf(const Node& node) {
  const auto* rect = node.Get<ui::RectTransform>();
  return rect ? rect->CanvasRect() : ui::Rect{};
}

// Before its first layout, or squeezed to nothing, a rectangle shows nothing and takes no touch.
bool HasArea(const Node& node) {
  const glm::vec2 size = CanvasRectOf(node).Size();
  return size.x > 0 && size.y > 0;
}

// A text with something to show, on the screen, inside its clips and not covered: covered when what a
// finger would touch at its centre is painted over it and is not part of it.
bool TextSeen(const ScreenIndex& index, const Node& node, const ui::Label& label) {
  if (label.text().empty() || !HasArea(node) || ShownAlpha(node, label) <= 0) return false;
  // Only the centre is judged: a text half scrolled away is seen as long as its middle is.
  const glm::vec2 centre = CanvasRectOf(node).Centre();
  const glm::vec2 screen = ui::Screen::Get().size;
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
  if (!InsideClips(node, centre)) return false;
  const Node* hit = ui::EventSystem::Get().Raycast(centre);
  return !hit || hit == &node || hit->IsDescendantOf(node) || index.OrderOf(*hit) < index.OrderOf(node);
}

}  // namespace

// The order matters: the game starts last, so that it finds the seed, the clock, the screen and
// the loaded entries in place from its first step.
Driver::Driver(DriverOptions options) : options_(std::move(options)), start_(options_.clock) {
  if (!options_.start) throw std::invalid_argument("the driver needs a game to start");
  AppOptions appOptions;
  appOptions.dataDir = options_.dataDir;
  appOptions.size = options_.size;
  appOptions.window = false;
  appOptions.dev = options_.dev;
  appOptions.seed = options_.seed;
  app_ = std::make_unique<Application>(appOptions);
  probe_ = options_.probe ? std::move(options_.probe) : MakeGameProbe();
  // Any seed, 0 too, repeats: the application would take 0 as a wish for a seed from the clock.
  Random::Shared().Seed(options_.seed);
  // CalendarClock takes ownership; the plain pointer is kept to move the clock and holds only
  // while this clock stays the one in use.
  auto clock = std::make_unique<ManualClock>(start_);
  clock_ = clock.get();
  CalendarClock::Set(std::move(clock));

  // Without a device the screen is what the run says; a device made later for a picture agrees.
  const render::Viewport viewport = render::Viewport::Fit(options_.size);
  ui::Screen& screen = ui::Screen::Get();
  screen.size = {render::Viewport::kCanvasWidth, viewport.CanvasHeight()};
  screen.safeArea = ui::Rect{{0, 0}, screen.size};
  screen.pixelsPerUnit = viewport.PixelsPerCanvasUnit();

  if (!options_.load.empty()) {
    PrefStore& store = app_->store();
    // Names are enciphered as well as values, the form that DecryptedEntries turns back.
    for (const auto& [name, value] : options_.load) store.SetString(EncryptText(name), EncryptText(value));
    if (!store.Commit()) throw PlaytestError("the loaded entries could not be saved");
  }
  options_.start(*app_);
}

// Stands here, where Application and the device are complete types, which unique_ptr needs to
// delete them.
Driver::~Driver() = default;

void Driver::CheckRunning() const {
  if (quit_) throw PlaytestError("the game has quit");
}

// Moves the clock first, so the game sees the new moment during the frame. Two counts grow:
// clockSeconds_ also takes the gaps of Away, while playedSeconds_ counts frames only.
void Driver::Frame() {
  CheckRunning();
  // Read again for each frame, as the game may change its rate; a rate of zero or below counts as
  // 1 and cannot divide by zero.
  const int rate = std::max(1, Time::Get().targetFrameRate);
  clockSeconds_ += 1.0 / rate;
  playedSeconds_ += 1.0 / rate;
  // Set from the start and the running total, so rounding does not pile up: at 60 frames a second,
  // adding a rounded 16,667 microseconds each time would gain 20 microseconds every second.
  clock_->SetNow(start_ +
                 std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(clockSeconds_)));
  // This is real time, for the cost of the frame, and has no bearing on game time.
  const auto began = std::chrono::steady_clock::now();
  app_->frames().Frame(1.0f / static_cast<float>(rate), false);
  RecordFrameTime(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  if (app_->quitRequested()) {
    app_->Shutdown();
    quit_ = true;
  }
}

// framesSinceCosts_ counts each frame, timed or not. When 216,000 times are kept, those at even
// places stay, 108,000 of them, and the stride becomes 2; the next frame has number 216,000, a
// multiple of 2, so the spacing goes on unbroken.
void Driver::RecordFrameTime(double milliseconds) {
  if (framesSinceCosts_++ % sampleStride_ != 0) return;
  frameMilliseconds_.push_back(milliseconds);
  if (frameMilliseconds_.size() < kTimedFramesKept) return;
  // Every other sample goes, and from now on every other frame is timed: the spread stays even.
  for (std::size_t i = 0; i < frameMilliseconds_.size() / 2; ++i)
    frameMilliseconds_[i] = frameMilliseconds_[2 * i];
  frameMilliseconds_.resize(frameMilliseconds_.size() / 2);
  sampleStride_ *= 2;
}

// Stops quietly when the game quits on the way, so callers look at quit_ before they go on.
void Driver::Frames(int count) {
  for (int i = 0; i < count && !quit_; ++i) Frame();
}

void Driver::Run(double seconds) {
  CheckSeconds(seconds, false);
  CheckRunning();
  double done = 0;
  while (!quit_) {
    const double frame = 1.0 / std::max(1, Time::Get().targetFrameRate);
    // Half a frame of tolerance rounds to the nearest number of frames and absorbs the error of
    // the sum. At 60 frames a second 0.25 runs 15 frames, 0.01 runs one and 0.005 none.
    if (done + frame * 0.5 >= seconds) break;
    Frame();
    done += frame;
  }
}

std::chrono::system_clock::time_point Driver::clockNow() const {
  return start_ + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(clockSeconds_));
}

glm::vec2 Driver::screenSize() const { return ui::Screen::Get().size; }

float Driver::ScreenHeight() const { return ui::Screen::Get().size.y; }

// The canvas counts y upwards from the bottom, commands count it down from the top: on a canvas
// 1000 high, 100 from the top is y 900.
glm::vec2 Driver::ToCanvas(glm::vec2 topLeft) const { return {topLeft.x, ScreenHeight() - topLeft.y}; }

// The upper edge on the screen is the greatest y on the canvas, hence max.y.
ScreenRect Driver::ToScreen(const Node& node) const {
  const ui::Rect rect = CanvasRectOf(node);
  const glm::vec2 size = rect.Size();
  return {rect.min.x, ScreenHeight() - rect.max.y, size.x, size.y};
}

View Driver::Look() {
  View view;
  Runtime& runtime = app_->runtime();
  if (const Scene* active = runtime.scenes().active()) view.scene = active->name();
  view.errors = log::ErrorCount();
  // After the game has quit, only the scene and the error count are filled in.
  if (quit_) return view;
  view.state = probe_->State();
  view.mode = probe_->Mode();
  view.popups = probe_->Popups();
  view.sheets = probe_->Sheets();
  // Built anew for each look, as frames may add, move or destroy nodes.
  const ScreenIndex index(runtime);
  if (const Node* spotlit = probe_->Spotlight())
    if (std::string path = index.PathOf(*spotlit); !path.empty()) view.spotlight = std::move(path);
  const ui::EventSystem& input = ui::EventSystem::Get();
  for (Node* control : index.controls()) {
    // What no finger can reach is left out altogether, while a reachable control that is switched
    // off is listed with enabled false.
    if (!HasArea(*control) || !input.Reachable(*control)) continue;
    const auto* selectable = control->Get<ui::Selectable>();
    const bool enabled =
        (selectable == nullptr || selectable->IsInteractable()) && probe_->Pressable(*control);
    view.controls.push_back({index.PathOf(*control), ToScreen(*control), enabled});
  }
  for (Node* node : index.labels()) {
    auto& label = *node->Get<ui::Label>();
    if (TextSeen(index, *node, label))
      view.texts.push_back({index.PathOf(*node), label.text(), ToScreen(*node), label.clipped()});
  }
  return view;
}

// Several controls may share a name; the first that can be reached wins, so a covered one does not
// hide an open one. The reference should not be used after another frame has run, as that may
// destroy the node.
Node& Driver::ReachableControl(std::string_view name) {
  CheckRunning();
  const ScreenIndex index(app_->runtime());
  const std::vector<Node*> found = index.Matching(name, index.controls());
  if (found.empty()) throw PlaytestError(fmt::format("no control is named {}", name));
  const ui::EventSystem& input = ui::EventSystem::Get();
  for (Node* control : found)
    if (HasArea(*control) && input.Reachable(*control)) return *control;
  throw PlaytestError(fmt::format("no finger can reach {}: it is covered or off the screen", name));
}

void Driver::Tap(std::string_view name) {
  // Only the point is kept, not the control: the frames below may move or destroy it, and the
  // finger lifts where it went down.
  const glm::vec2 centre = CanvasRectOf(ReachableControl(name)).Centre();
  ui::EventSystem& input = ui::EventSystem::Get();
  input.PointerDown(kFinger, centre);
  Frames(kTapFrames);
  if (quit_) return;
  input.PointerUp(kFinger, centre);
  Frames(kTapFrames);
}

void Driver::Hold(std::string_view name, double seconds) {
  // Both the time and the control are checked before the finger goes down, so a refused hold
  // leaves no finger on the screen.
  CheckSeconds(seconds, false);
  const glm::vec2 centre = CanvasRectOf(ReachableControl(name)).Centre();
  ui::EventSystem& input = ui::EventSystem::Get();
  input.PointerDown(kFinger, centre);
  Run(seconds);
  if (quit_) return;
  input.PointerUp(kFinger, centre);
  Frame();
}

void Driver::Reveal(std::string_view name) {
  CheckRunning();
  // A Ref can be tested for a node that has gone, which the frames of a drag may bring about; the
  // index goes out of scope before any of them runs.
  Ref<Node> target;
  {
    const ScreenIndex index(app_->runtime());
    const std::vector<Node*> found = index.Matching(name, index.controls());
    if (found.empty()) throw PlaytestError(fmt::format("no control is named {}", name));
    // Takes the first match even if it is out of reach, unlike ReachableControl.
    target = found.front();
  }
  const ui::EventSystem& input = ui::EventSystem::Get();
  if (input.Reachable(*target)) return;
  // The search starts at the parent, so a target that is a scroll view itself does not count.
  // DragTowards uses the result of the same search without testing it and relies on this check.
  if (!target->parent() || !target->parent()->GetInParent<ui::ScrollView>())
    throw PlaytestError(fmt::format("{} is not in a scroll view", name));
  for (int drag = 0; drag < kRevealMaxDrags && target && !quit_; ++drag) {
    // No movement means that more drags would not help, as when the target is in view but covered;
    // it ends in the error below.
    if (!DragTowards(*target)) break;
    if (target && input.Reachable(*target)) return;
  }
  throw PlaytestError(fmt::format("{} could not be scrolled within reach", name));
}

// One drag from the middle of the viewport. False when the target needs no move, has gone or
// hardly moved, or when the game quit.
bool Driver::DragTowards(Node& target) {
  ui::ScrollView& view = *target.parent()->GetInParent<ui::ScrollView>();
  const Ref<Node> kept(target);
  const ui::Rect port = view.viewport ? view.viewport->CanvasRect() : CanvasRectOf(view.node());
  const ui::Rect item = CanvasRectOf(target);
  glm::vec2 shift{0, 0};
  // As the scroll view's own Reveal would move it, a finger's drag at a time.
  if (view.vertical) {
    // With a port from 100 to 500 and an item from 40 to 80, the shift is 100 - 40 = 60 upwards,
    // within the limit of 0.4 * 400 = 160 a drag. An item that overlaps both ends is aligned by
    // its top.
    if (item.max.y > port.max.y)
      shift.y = port.max.y - item.max.y;
    else if (item.min.y < port.min.y)
      shift.y = port.min.y - item.min.y;
  }
  if (view.horizontal) {
    if (item.min.x < port.min.x)
      shift.x = port.min.x - item.min.x;
    else if (item.max.x > port.max.x)
      shift.x = port.max.x - item.max.x;
  }
  shift = glm::clamp(shift, -port.Size() * kRevealDragShare, port.Size() * kRevealDragShare);
  // Besides ending a needless drag, this keeps normalize below from dividing by a length of zero.
  if (glm::length(shift) < 0.5f) return false;

  ui::EventSystem& input = ui::EventSystem::Get();
  const glm::vec2 from = port.Centre();
  // The first move only crosses the drag threshold; the list follows the finger from there.
  const glm::vec2 begin = from + glm::normalize(shift) * input.dragThreshold;
  input.PointerDown(kFinger, from);
  Frame();
  glm::vec2 at = begin;
  // Step 0 only puts the finger at `begin`; the six steps after it carry the list over the whole
  // shift.
  for (int step = 0; step <= kRevealMoves && !quit_; ++step) {
    at = begin + shift * (static_cast<float>(step) / kRevealMoves);
    input.PointerMove(kFinger, at);
    Frame();
  }
  for (int rest = 0; rest < kRevealRestFrames && !quit_; ++rest) {
    input.PointerMove(kFinger, at);
    Frame();
  }
  if (quit_) return false;
  input.PointerUp(kFinger, at);
  Frames(kRevealSettleFrames);
  if (!kept) return false;
  // A list at its end, or one that springs back, leaves the target where it was, and Reveal then
  // stops instead of repeating the drag.
  const glm::vec2 moved = CanvasRectOf(*kept).Centre() - item.Centre();
  return glm::length(moved) >= 0.5f;
}

// The finger stays down between commands; finger_ remembers where, and being set is what allows
// Move and Up.
void Driver::Down(glm::vec2 at) {
  CheckRunning();
  finger_ = ToCanvas(at);
  ui::EventSystem::Get().PointerDown(kFinger, *finger_);
  Frame();
}

void Driver::Move(glm::vec2 at) {
  CheckRunning();
  if (!finger_) throw PlaytestError("no finger is down");
  finger_ = ToCanvas(at);
  ui::EventSystem::Get().PointerMove(kFinger, *finger_);
  Frame();
}

void Driver::Up() {
  CheckRunning();
  if (!finger_) throw PlaytestError("no finger is down");
  // Lifts at the last place it was moved to, as `up` brings no point of its own.
  ui::EventSystem::Get().PointerUp(kFinger, *finger_);
  finger_.reset();
  Frame();
}

void Driver::Key(std::string_view name, double seconds) {
  CheckSeconds(seconds, false);
  CheckRunning();
  ui::EventSystem& input = ui::EventSystem::Get();
  input.Key(name);
  // Even without a time one frame runs between press and release, so the game has a frame in which
  // the key is down.
  if (seconds > 0)
    Run(seconds);
  else
    Frame();
  if (quit_) return;
  input.KeyUp(name);
  Frame();
}

void Driver::Type(std::string_view text) {
  CheckRunning();
  ui::EventSystem::Get().TextInput(text);
  Frame();
}

// The clock jumps between pausing and resuming, so the game finds the gap when it comes back. No
// frames run for the time away, and a negative time sets the clock back.
void Driver::Away(double seconds) {
  CheckSeconds(seconds, true);
  CheckRunning();
  app_->Pause(true);
  clockSeconds_ += seconds;
  clock_->SetNow(start_ +
                 std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(clockSeconds_)));
  app_->Pause(false);
  Frame();
}

std::string EncryptText(std::string_view plain) {
  return save_cipher::Base64Encode(save_cipher::Encrypt(plain, save_cipher::BuildKey()));
}

std::optional<std::string> DecryptText(std::string_view stored) {
  // The players read the whole save every second, and most of it has not changed since: each stored text
  // is deciphered once. The memo is dropped when it grows large, as values that changed pile up in it.
  constexpr std::size_t kRemembered = 1 << 16;
  // One memo for each thread, so no lock is needed. Failures are remembered too, as nullopt, and a
  // text that cannot be deciphered is not tried again each second.
  static thread_local std::unordered_map<std::string, std::optional<std::string>> deciphered;
  if (const auto known = deciphered.find(std::string(stored)); known != deciphered.end())
    return known->second;
  if (deciphered.size() >= kRemembered) deciphered.clear();
  std::optional<std::string> plain;
  try {
    plain = save_cipher::Decrypt(save_cipher::Base64Decode(stored), save_cipher::BuildKey());
  } catch (const CipherError&) {
  }
  deciphered.emplace(stored, plain);
  return plain;
}

std::map<std::string, std::string> Driver::Saved() const { return DecryptedEntries(app_->store()); }

std::map<std::string, std::string> DecryptedEntries(const PrefStore& store) {
  std::map<std::string, std::string> entries;
  for (const std::string& stored : store.Keys()) {
    const std::string value = store.GetString(stored);
    // An entry whose name cannot be deciphered is kept just as stored. If only its value fails,
    // the stored value stands under the plain name.
    if (std::optional<std::string> name = DecryptText(stored))
      entries[*name] = DecryptText(value).value_or(value);
    else
      entries[stored] = value;
  }
  return entries;
}

void Driver::DrawCurrentFrame() {
  CheckRunning();
  // The device is made once and then kept, so a run that never draws needs none.
  if (!device_) {
    render::DeviceOptions deviceOptions;
    deviceOptions.size = options_.size;
    deviceOptions.offscreen = true;
    deviceOptions.vsync = false;
    device_ = std::make_unique<render::Device>(deviceOptions);
    render::Graphics::Get().Attach(device_.get());
  }
  // The frame as the last one left it: drawing moves no time.
  app_->runtime().RunPhase(FramePhase::Draw);
}

void Driver::Shot(const std::filesystem::path& file) {
  CheckRunning();
  std::error_code ignored;
  // An older picture must go first, or the test for the file below would pass on it although
  // nothing was written.
  std::filesystem::remove(file, ignored);
  render::Graphics::Get().RequestScreenshot(file);
  const int errorsBefore = log::ErrorCount();
  DrawCurrentFrame();
  if (log::ErrorCount() != errorsBefore || !std::filesystem::exists(file))
    throw PlaytestError(fmt::format("the picture could not be written to {}", file.string()));
}

// Covers the frames since the last call, then starts the count afresh.
FrameCosts Driver::TakeCosts() {
  CheckRunning();
  FrameCosts costs;
  costs.frames = framesSinceCosts_;
  ScreenIndex::ForEachRoot(app_->runtime(), [&](Node& root) { costs.nodes += CountNodes(root); });
  costs.medianMilliseconds = Percentile(frameMilliseconds_, 0.5);
  costs.p99Milliseconds = Percentile(frameMilliseconds_, 0.99);
  frameMilliseconds_.clear();
  framesSinceCosts_ = 0;
  // Goes back to 1 together with the count, or the next stretch would be thinned from its first
  // frame.
  sampleStride_ = 1;
  // Also makes sure that device_ exists before its figures are read.
  DrawCurrentFrame();
  const render::FrameStats drawn = device_->Stats();
  costs.drawCalls = drawn.drawCalls;
  costs.textureMegabytes = drawn.textureMegabytes;
  return costs;
}

// A second call does nothing, nor does one after the game has quit by itself, so Shutdown is not
// run twice.
void Driver::Quit() {
  if (quit_) return;
  app_->Shutdown();
  quit_ = true;
}

}  // namespace lf::playtest
