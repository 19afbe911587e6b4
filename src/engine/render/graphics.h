#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/render/text_engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/component.h"

namespace lf::render {

class Camera;
class Device;
class SpriteMask;

// How a world renderer meets the sprite masks: drawn everywhere, only inside them, or only outside them.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

// What a drawable gets in the draw phase: the frame's two lists (the world under the main camera, then the
// interface over it), painters for each, and the transforms to viewport pixels.
struct DrawContext {
  Device& device;
  Pictures& pictures;
  TextEngine& text;
  DrawList& world;
  DrawList& overlay;
  const Viewport& viewport;
  glm::mat3 worldToScreen;
  std::span<SpriteMask* const> masks;
  Painter worldPainter;
  Painter overlayPainter;

  // Runs `emit` once for each clip rectangle that `interaction` asks of the world list.
  template <class F>
  void Masked(MaskInteraction interaction, F&& emit);

 private:
  std::vector<ClipRect> MaskClips(MaskInteraction interaction) const;
};

// A component that draws. It takes part in the draw phase while its node is active and it is enabled, and
// costs nothing otherwise. A type that overrides OnEnable or OnDisable calls these first.
class Drawable : public Component {
 public:
  ~Drawable() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Draw(DrawContext& context) = 0;
  // Whether it draws into the world's list, under the main camera; the screen's interface does not.
  virtual bool DrawsInWorld() const { return true; }

 protected:
  // The sort key of a shape of this drawable: its own layer and order, or inside its sorting group.
  SortKey Key(int layer, int order) const;

 private:
  friend class Graphics;
  int slot_ = -1;
};

// Makes every drawable below its node sort as one: by the group's layer and order against the rest of the
// frame, and by their own among themselves. A cut-out figure carries one so that its parts stay together.
class SortingGroup : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;
};

// The drawing state of the current runtime: the window it draws into (none in runs without drawing), the
// picture library, fonts and text, and the cameras, masks and drawables that are active. Its Draw phase
// builds the frame from them, submits it and presents it.
class Graphics {
 public:
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  static Graphics& Get();

  // The window to draw into from now on; nullptr for none.
  void Attach(Device* device) { device_ = device; }
  Device* device() const { return device_; }
  // The device's viewport, or the upright design screen without one.
  Viewport viewport() const;

  Pictures& pictures() { return pictures_; }
  Fonts& fonts() { return fonts_; }
  TextEngine& text() { return text_; }

  // The first camera enabled and still active, or nullptr.
  Camera* mainCamera() const;
  std::size_t drawableCount() const { return drawables_.size() - static_cast<std::size_t>(holes_); }

  // The drawing quality, from 0 (the least work: particles are not drawn) to kFullQuality.
  static constexpr int kFullQuality = 2;
  int qualityLevel() const { return qualityLevel_; }
  void SetQualityLevel(int level) { qualityLevel_ = std::clamp(level, 0, kFullQuality); }
  // Whether the world is drawn: off, only screen canvases are (a battery saver over a running world), and
  // what draws into the world is not asked to.
  bool worldShown() const { return worldShown_; }
  void SetWorldShown(bool shown) {
    if (shown != worldShown_) redraw_ = true;
    worldShown_ = shown;
  }

  // Holding the frame: the screen keeps the picture last drawn, and a frame is only built again once
  // something asks for it (Redraw), a screen drawable comes or goes, a picture is requested, or on the
  // frames when `live` says so (a finger on the screen). For a still screen over a running game, such
  // as the battery saver's.
  bool frameHeld() const { return frameHeld_; }
  void HoldFrame(bool held, std::function<bool()> live = {}) {
    frameHeld_ = held;
    live_ = held ? std::move(live) : nullptr;
    redraw_ = true;
  }
  void Redraw() { redraw_ = true; }

  // A frame is drawn once in this many; 1 draws every frame.
  int renderFrameInterval() const { return renderFrameInterval_; }
  void SetRenderFrameInterval(int frames) { renderFrameInterval_ = std::max(1, frames); }

  // Saves the next drawn frame as a PNG, or hands its pixels over.
  void RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
  void RequestCapture(std::function<void(Bitmap)> receive) { capture_ = std::move(receive); }

  // The draw phase: one frame, when there is a window to show it.
  void DrawFrame();
  // The frame's draw lists, filled, sorted and merged but not sent; false without a window to show them
  // or while the frame is held and nothing asked for a new one.
  bool BuildFrame();
  // The draw calls that the lists of the last frame built take, whether or not they were sent.
  int BuiltDrawCalls() const { return world_.DrawCalls() + overlay_.DrawCalls(); }

 private:
  friend class Drawable;
  friend class Camera;
  friend class SpriteMask;
  friend class SortingGroup;

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  // Whether the drawable takes part in the frame: what draws into the world does only while it is shown.
  bool Shown(const Drawable& drawable) const;

  Device* device_ = nullptr;
  Pictures pictures_;
  Fonts fonts_;
  TextEngine text_{fonts_};
  DrawList world_;
  DrawList overlay_;
  std::vector<Drawable*> drawables_;  // in the order they were enabled; holes until compacted
  int holes_ = 0;
  std::vector<Camera*> cameras_;
  bool worldShown_ = true;
  bool frameHeld_ = false;
  std::function<bool()> live_;
  bool redraw_ = true;
  std::vector<SpriteMask*> masks_;
  int sortingGroups_ = 0;
  int qualityLevel_ = kFullQuality;
  int renderFrameInterval_ = 1;
  std::uint64_t framesSeen_ = 0;
  std::optional<std::filesystem::path> screenshot_;
  std::function<void(Bitmap)> capture_;
};

template <class F>
void DrawContext::Masked(MaskInteraction interaction, F&& emit) {
  if (interaction == MaskInteraction::None) {
    emit();
    return;
  }
  for (const ClipRect& clip : MaskClips(interaction)) {
    world.PushClip(clip);
    emit();
    world.PopClip();
  }
}

}  // namespace lf::render
