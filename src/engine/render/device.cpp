/*
 * Owns the window, its renderer and the atlas, and brackets the drawing of a frame. BeginFrame
 * refits the viewport, blackens the window and fills the game's area, then leaves the renderer's
 * viewport on that area, so that draw lists work in coordinates relative to it. Draw lists add to
 * the call counter until the next BeginFrame resets it. ReadPixels and SavePng look at what has
 * been drawn so far.
 */
#include "engine/render/device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include <fmt/format.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Under the address sanitizer the graphics driver is never unloaded: its blocks stay reachable from its own
// globals instead of showing as leaks of an unknown module.
extern "C" int dlclose(void*) { return 0; }
#endif
#endif

namespace lf::render {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

Device::Device(const DeviceOptions& options) : offscreen_(options.offscreen) {
  // The driver is chosen when the video subsystem starts, so the hint is of use only before that;
  // with video already running, its driver stays.
  if (options.offscreen && SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The software renderer is several times slower and draws jagged edges.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("video");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
  if (window_ == nullptr) {
    // The destructor does not run when a constructor throws, so what has been set up so far is
    // undone here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("window");
  }
  const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0u);
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  if (renderer_ == nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("renderer");
  }
  atlas_ = std::make_unique<Atlas>(renderer_);
  UpdateViewport();
}

Device::~Device() {
  // Textures belong to the renderer and the renderer to its window, so they go in the reverse
  // order of their making.
  atlas_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Device::UpdateViewport() {
  glm::ivec2 pixels{0, 0};
  SDL_GetRendererOutputSize(renderer_, &pixels.x, &pixels.y);
  const Viewport fitted = Viewport::Fit(pixels);
  // Compared before `viewport_` is replaced, as the old scale is needed. A resize that leaves the
  // scale alone keeps the atlas and its slots.
  if (fitted.PixelsPerCanvasUnit() != viewport_.PixelsPerCanvasUnit()) atlas_->Clear();
  viewport_ = fitted;
}

bool Device::BeginFrame(Color background) {
  drawCalls_ = 0;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // An offscreen window is created hidden, so without the first test none of its frames would be
  // drawn.
  if (!offscreen_ && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) return false;
  UpdateViewport();
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The bars beside the game in a wide window stay black.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect game{viewport_.origin.x, viewport_.origin.y, viewport_.size.x, viewport_.size.y};
  SDL_RenderSetViewport(renderer_, &game);
  // Alpha below 1 darkens the fill towards black, as the fill itself is opaque: white at alpha 0.5
  // gives 128 in each channel.
  const Rgba8 fill = Rgba8::Premultiplied(background);
  SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
  SDL_RenderFillRect(renderer_, nullptr);
  return true;
}

void Device::Present() { SDL_RenderPresent(renderer_); }

void Device::Resize(glm::ivec2 pixels) { SDL_SetWindowSize(window_, pixels.x, pixels.y); }

FrameStats Device::Stats() const { return {drawCalls_, atlas_->Megabytes()}; }

Bitmap Device::ReadPixels() const {
  Bitmap frame;
  SDL_GetRendererOutputSize(renderer_, &frame.size.x, &frame.size.y);
  frame.pixels.resize(static_cast<std::size_t>(frame.size.x) * static_cast<std::size_t>(frame.size.y));
  SDL_Rect viewport;
  // SDL reads the current viewport when given no rectangle, so it is widened to take in the bars
  // as well. It is put back before the result is checked, so a failed read still leaves the
  // renderer ready for more drawing.
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderSetViewport(renderer_, nullptr);
  const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                                        frame.size.x * 4);
  SDL_RenderSetViewport(renderer_, &viewport);
  if (read != 0) Fail("reading the frame");
  return frame;
}

void Device::SavePng(const std::filesystem::path& file) const {
  if (!ReadPixels().SaveOpaquePng(file)) Fail(file.string());
}

}  // namespace lf::render
