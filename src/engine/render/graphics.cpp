#include "engine/render/graphics.h"

#include "engine/scene/runtime.h"

namespace lf::render {

Graphics::Graphics()
    : pictures_(std::make_unique<Pictures>(std::filesystem::path(LF_ASSET_DIR) / "art")),
      fonts_(std::make_unique<Fonts>()),
      text_(std::make_unique<TextEngine>(*fonts_)) {}

Graphics& Graphics::Get() { return Runtime::Current().Service<Graphics>(); }

void Graphics::SetArtFolder(const std::filesystem::path& folder) {
  pictures_ = std::make_unique<Pictures>(folder);
}

Device& Graphics::OpenDevice(const DeviceOptions& options) {
  device_ = std::make_unique<Device>(options);
  return *device_;
}

}  // namespace lf::render
