// What one frame of a busy scene costs: 40 animated figures in the world, 200 interface images, 30 labels
// of which 10 change every frame, and 5,000 nodes that are switched off. Timed once without drawing and
// once with the frame drawn into an offscreen device, with the draw calls that drawing took.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/world_figure.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {
namespace {

constexpr int kFigures = 40;
constexpr int kImages = 200;
constexpr int kLabels = 30;
constexpr int kChangingLabels = 10;
constexpr int kInactiveNodes = 5000;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The cat's rig: ten limbs and a tail.
constexpr const char* kFigureRig = "bodies/cat";

// Writes a new number into its labels every frame, as a counter of coins does.
class Counters : public Component {
 public:
  std::vector<ui::Label*> labels;
  void Update() override {
    ++count_;
    for (ui::Label* label : labels) label->SetText(std::to_string(count_));
  }

 private:
  long count_ = 0;
};

// Stays off, so its Update must never be reached.
class Dormant : public Component {
 public:
  void Update() override { benchmark::DoNotOptimize(this); }
};

void BuildWorld(Scene& scene) {
  scene.AddRoot("Camera").Add<render::Camera>();
  for (int i = 0; i < kFigures; ++i) {
    Node& node = scene.AddRoot("Figure");
    node.SetLocalPosition(
        {-4.5f + static_cast<float>(i % 8) * 1.3f, -8.0f + static_cast<float>(i / 8) * 3.5f, 0});
    auto& figure = node.Add<WorldFigure>();
    figure.SetRig(kFigureRig);
    figure.State().SetClip(0, "idle", true);
    figure.sortingOrder = i;
  }
}

void BuildInterface(Scene& scene) {
  Node& canvas = scene.AddRoot("Canvas");
  canvas.Add<ui::RectTransform>();
  canvas.Add<ui::Canvas>();
  for (int i = 0; i < kImages; ++i) {
    Node& node = canvas.AddChild("Image");
    node.Add<ui::RectTransform>().Place(
        {0, 0}, {20.0f + static_cast<float>(i % 10) * 105, 20.0f + static_cast<float>(i / 10) * 60},
        {96, 48});
    node.Add<ui::Image>().SetPicture("ui/button-green");
  }
  auto& counters = canvas.Add<Counters>();
  for (int i = 0; i < kLabels; ++i) {
    Node& node = canvas.AddChild("Label");
    node.Add<ui::RectTransform>().Place(
        {0, 1}, {40.0f + static_cast<float>(i % 3) * 340, -60.0f - static_cast<float>(i / 3) * 60},
        {320, 56});
    auto& label = node.Add<ui::Label>();
    label.SetText("12,345");
    if (i < kChangingLabels) counters.labels.push_back(&label);
  }
  Node& dormant = scene.AddRoot("Dormant");
  dormant.SetActive(false);
  for (int i = 0; i < kInactiveNodes; ++i) {
    Node& node = dormant.AddChild("Sleeper");
    node.Add<ui::RectTransform>();
    node.Add<Dormant>();
  }
}

// One runtime with the scene loaded and an offscreen device to draw into, warmed up so that every
// picture and glyph is rasterised before the timing starts.
class BusyScene {
 public:
  BusyScene() {
    render::DeviceOptions options;
    options.offscreen = true;
    options.vsync = false;
    device_ = std::make_unique<render::Device>(options);
    render::Graphics::Get().Attach(device_.get());
    runner_ = std::make_unique<FrameRunner>(runtime_);
    runtime_.scenes().Register("Busy", [](Scene& scene) {
      BuildWorld(scene);
      BuildInterface(scene);
    });
    runtime_.scenes().Load("Busy");
    for (int i = 0; i < 30; ++i) runner_->Frame(kFrameSeconds, true);
  }
  ~BusyScene() {
    render::Graphics::Get().Attach(nullptr);
    runtime_.scenes().Clear();
  }

  void Frame(bool draw) { runner_->Frame(kFrameSeconds, draw); }
  int drawCalls() const { return device_->Stats().drawCalls; }

 private:
  Runtime runtime_;
  std::unique_ptr<render::Device> device_;
  std::unique_ptr<FrameRunner> runner_;
};

void FrameWithoutDrawing(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) scene.Frame(false);
}
BENCHMARK(FrameWithoutDrawing)->Unit(benchmark::kMillisecond);

void FrameDrawn(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) scene.Frame(true);
  state.counters["draw_calls"] = scene.drawCalls();
}
BENCHMARK(FrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lf

BENCHMARK_MAIN();
