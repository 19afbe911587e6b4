#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/device.h"
#include "engine/render/fonts.h"
#include "engine/render/pictures.h"
#include "engine/render/text_engine.h"

namespace lf::render {

// The runtime's drawing resources: its pictures, fonts and text engine, and the device once there is a
// window or an offscreen target. Runs without drawing have no device; pictures and text still measure.
class Graphics {
 public:
  Graphics();

  static Graphics& Get();

  Pictures& pictures() { return *pictures_; }
  Fonts& fonts() { return *fonts_; }
  TextEngine& text() { return *text_; }
  Device* device() const { return device_.get(); }

  // Reads pictures from another folder (tests).
  void SetArtFolder(const std::filesystem::path& folder);
  // Opens the window or the offscreen target.
  Device& OpenDevice(const DeviceOptions& options);
  void CloseDevice() { device_.reset(); }

 private:
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<TextEngine> text_;
  std::unique_ptr<Device> device_;
};

}  // namespace lf::render
