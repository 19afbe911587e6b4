/*
 * Keeps the register of active drawables and turns it into a picture in the runtime's Draw phase.
 * Components enter and leave the register through their enable and disable hooks, and a drawable
 * remembers its index there in `slot_`. DrawFrame decides whether this frame is due and calls
 * BuildFrame, which lets the shown drawables fill the world and overlay lists; then the world is
 * submitted before the overlay, so that the interface lies on top, and the result is presented.
 * Changes that affect the picture set `redraw_`, which a held frame waits for.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace lf::render {
namespace {

constexpr Color kDefaultBackground{0.06f, 0.05f, 0.1f, 1};

}  // namespace

// Asks through lookups that may return null, because a drawable can be destroyed when the runtime
// or its Graphics has already gone. A slot of -1 means there is nothing to undo.
Drawable::~Drawable() {
  if (slot_ >= 0) {
    if (Runtime* runtime = Runtime::TryCurrent()) {
      if (Graphics* graphics = runtime->FindService<Graphics>()) graphics->Remove(*this);
    }
  }
}

void Drawable::OnEnable() { Graphics::Get().Add(*this); }
void Drawable::OnDisable() { Graphics::Get().Remove(*this); }

SortKey Drawable::Key(int layer, int order) const {
  // Looking up the node's ancestors is skipped while no group is enabled anywhere.
  if (Graphics::Get().sortingGroups_ > 0) {
    if (const SortingGroup* group = node().GetInParent<SortingGroup>();
        group != nullptr && group->enabled()) {
      // The group's id index stands before the drawable's own layer and order, so two groups with
      // equal layer and order still get different keys. A disabled group leaves the drawable with
      // its own key.
      return {group->sortingLayer, group->sortingOrder, group->id().index, layer, order};
    }
  }
  return {layer, order};
}

// Enables and disables must balance: the count is what lets Key skip the ancestor lookup.
void SortingGroup::OnEnable() { ++Graphics::Get().sortingGroups_; }
void SortingGroup::OnDisable() { --Graphics::Get().sortingGroups_; }

Graphics::Graphics() : pictures_(LF_ASSET_DIR "/art") {
  Runtime::Current().OnPhase(FramePhase::Draw, [this] { DrawFrame(); });
}

Graphics::~Graphics() {
  // Drawables that outlive this object are marked as unregistered, so their destructors do not
  // call Remove.
  for (Drawable* drawable : drawables_) {
    if (drawable != nullptr) drawable->slot_ = -1;
  }
}

Graphics& Graphics::Get() { return Runtime::Current().Service<Graphics>(); }

Viewport Graphics::viewport() const { return device_ != nullptr ? device_->viewport() : Viewport{}; }

void Graphics::Add(Drawable& drawable) {
  if (drawable.slot_ >= 0) return;
  drawable.slot_ = static_cast<int>(drawables_.size());
  drawables_.push_back(&drawable);
  if (Shown(drawable)) redraw_ = true;
}

// Leaves a null in the list instead of erasing at once, so the slots of the others stay valid.
// With 5 entries the first two removals leave holes, and the third compacts, since 3 * 2 > 5.
void Graphics::Remove(Drawable& drawable) {
  if (drawable.slot_ < 0) return;
  if (Shown(drawable)) redraw_ = true;
  drawables_[static_cast<std::size_t>(drawable.slot_)] = nullptr;
  drawable.slot_ = -1;
  // Compacting keeps the order of the rest, so shapes of equal keys keep their sequence.
  if (++holes_ * 2 > static_cast<int>(drawables_.size())) {
    std::erase(drawables_, nullptr);
    holes_ = 0;
    // Erasing moved later entries down; a stale slot would make the next Remove clear another
    // drawable's entry.
    for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->slot_ = static_cast<int>(i);
  }
}

Camera* Graphics::mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

bool Graphics::Shown(const Drawable& drawable) const { return worldShown_ || !drawable.DrawsInWorld(); }

bool Graphics::BuildFrame() {
  if (frameHeld_) {
    // Asked every frame, whether or not another reason draws it, so that it sees every touch.
    const bool live = live_ && live_();
    if (!redraw_ && !live) return false;
  }
  Camera* camera = mainCamera();
  if (device_ == nullptr || !device_->BeginFrame(camera != nullptr ? camera->background : kDefaultBackground))
    return false;
  // Cleared after BeginFrame succeeds, so a request made without a window is kept, and before
  // anything draws, so a Redraw called while drawing counts for the next frame.
  redraw_ = false;
  Guarded("rasterising", [&] { pictures_.Refresh(*device_); });
  world_.Clear();
  overlay_.Clear();
  const Viewport& viewport = device_->viewport();
  world_.SetView(viewport.size);
  overlay_.SetView(viewport.size);
  // Without a camera the default one stands in: centred on the origin, 21 world units tall.
  const glm::mat3 worldToScreen =
      camera != nullptr ? camera->View().WorldToScreen(viewport) : OrthoCamera{}.WorldToScreen(viewport);
  DrawContext context{*device_,
                      pictures_,
                      text_,
                      world_,
                      overlay_,
                      viewport,
                      worldToScreen,
                      masks_,
                      Painter(world_, pictures_, *device_),
                      Painter(overlay_, pictures_, *device_)};
  // Indexing, not iterating: a drawable may be added while the frame is drawn.
  for (std::size_t i = 0; i < drawables_.size(); ++i) {
    Drawable* drawable = drawables_[i];
    if (drawable == nullptr || !Shown(*drawable)) continue;
    Guarded("drawing", [&] { drawable->Draw(context); });
  }
  world_.Build();
  overlay_.Build();
  return true;
}

void Graphics::DrawFrame() {
  // A screenshot waits for no skipped frame.
  const bool skipped = framesSeen_++ % static_cast<std::uint64_t>(renderFrameInterval_) != 0;
  const bool pictureAsked = screenshot_ || capture_;
  if (skipped && !pictureAsked) return;
  // Makes a held frame build too. If BuildFrame still fails, the request stays pending for a later
  // frame.
  if (pictureAsked) redraw_ = true;
  if (!BuildFrame()) return;
  world_.Submit(*device_);
  overlay_.Submit(*device_);
  if (screenshot_) {
    Guarded("screenshot", [&] { device_->SavePng(*screenshot_); });
    screenshot_.reset();
  }
  if (capture_) {
    // Emptied before the call, so `receive` can request another capture without it being wiped
    // afterwards.
    auto receive = std::exchange(capture_, nullptr);
    Guarded("capture", [&] { receive(device_->ReadPixels()); });
  }
  device_->Present();
}

std::vector<ClipRect> DrawContext::MaskClips(MaskInteraction interaction) const {
  std::vector<ClipRect> clips;
  for (const SpriteMask* mask : masks) {
    const ClipRect inside = mask->ScreenRect(worldToScreen);
    if (interaction == MaskInteraction::VisibleInside) {
      clips.push_back(inside);
      continue;
    }
    // Outside: the bands above and below the mask across the whole view, and those beside it.
    const glm::ivec2 view = viewport.size;
    // In a 100 by 200 view, a mask from (20, 50) to (60, 120) leaves bands of 100x50, 100x80,
    // 20x70 and 40x70, which do not overlap. Clamping makes a mask outside the view empty, and its
    // bands then cover the whole view.
    const glm::ivec2 low = glm::clamp(inside.origin, glm::ivec2(0), view);
    const glm::ivec2 high = glm::clamp(inside.origin + inside.size, glm::ivec2(0), view);
    clips.push_back({{0, 0}, {view.x, low.y}});
    clips.push_back({{0, high.y}, {view.x, view.y - high.y}});
    clips.push_back({{0, low.y}, {low.x, high.y - low.y}});
    clips.push_back({{high.x, low.y}, {view.x - high.x, high.y - low.y}});
  }
  return clips;
}

void SpriteMask::OnEnable() { Graphics::Get().masks_.push_back(this); }
void SpriteMask::OnDisable() { std::erase(Graphics::Get().masks_, this); }

ClipRect SpriteMask::ScreenRect(const glm::mat3& worldToScreen) const {
  const glm::mat3 toScreen = worldToScreen * Flatten(node().worldMatrix());
  glm::vec2 low{INFINITY, INFINITY};
  glm::vec2 high{-INFINITY, -INFINITY};
  // Takes the bounds of the four transformed corners, since a turn or the y flip changes which
  // corner is lowest. A turned mask therefore clips to its bounding box.
  for (const glm::vec2 corner : {glm::vec2{-1, -1}, glm::vec2{1, -1}, glm::vec2{1, 1}, glm::vec2{-1, 1}}) {
    const glm::vec2 p = glm::vec2(toScreen * glm::vec3(corner * size * 0.5f, 1));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // Rounds the edges, not the size: 10.4 to 20.6 gives origin 10 and size 11, and masks that share
  // an edge meet on the same pixel.
  const glm::ivec2 origin = glm::ivec2(glm::round(low));
  return {origin, glm::ivec2(glm::round(high)) - origin};
}

}  // namespace lf::render
