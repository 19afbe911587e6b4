#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/color.h"
#include "engine/render/viewport.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lf::render {

struct DeviceOptions {
  std::string title = "Lanternfall";
  glm::ivec2 size{540, 960};  // window pixels
  bool offscreen = false;     // draw into an invisible target (tests, the playtest driver)
  bool vsync = true;
};

// What the frame being drawn, or else the last one, cost the graphics driver.
struct FrameStats {
  int drawCalls = 0;
  float textureMegabytes = 0;
};

// The game's window and its renderer. Each frame: BeginFrame, fill and submit draw lists, optionally read
// the pixels back, Present. The upright game sits in the middle of a wide window; when the window's scale
// changes, the atlas is emptied so that every picture and glyph is rasterised again at the new size and
// stays sharp. Main thread only.
class Device {
 public:
  explicit Device(const DeviceOptions& options = {});
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // False for a hidden or minimised window: then nothing is drawn this frame.
  bool BeginFrame(Color background = kBlack);
  void Present();

  // Sets the window's size in pixels (the playtest driver's --size); the next frame fits to it.
  void Resize(glm::ivec2 pixels);

  // The frame drawn so far, the whole window; call before Present.
  Bitmap ReadPixels() const;
  void SavePng(const std::filesystem::path& file) const;

  const Viewport& viewport() const { return viewport_; }
  Atlas& atlas() { return *atlas_; }
  FrameStats Stats() const;

 private:
  friend class DrawList;

  void UpdateViewport();
  void CountDrawCall() { ++drawCalls_; }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Atlas> atlas_;
  Viewport viewport_;
  bool offscreen_;
  int drawCalls_ = 0;  // since the frame began
};

}  // namespace lf::render
