/*
 * Plays a rig, keeps its pose and paints it. Once a frame Figures steps the listed figures; each
 * advances its AnimationState, whose notices go out as signals, and marks its pose stale. Painting
 * asks for the pose, which is worked out then if needed, and turns each part's picture into a
 * handle cached for the current skin. Listing goes through slot_, which holds a figure's index in
 * active_, or -1 when it is not listed.
 */
#include "engine/anim/figure.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/anim/rig_library.h"
#include "engine/render/painter.h"
#include "engine/render/picture_info.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

namespace lf {
namespace {

// Marks a picture that could not be found, so that it is reported once and then left out.
constexpr render::PictureId kMissingPicture{render::PictureId::kNone - 1};

}  // namespace

// A figure destroyed without being disabled first must not stay in the stepped list.
Figure::~Figure() { Unlist(); }

void Figure::SetRig(std::string_view rigName, std::string_view skinName) {
  SetRig(RigLibrary::Shared().Get(rigName), skinName);
}

void Figure::SetRig(std::shared_ptr<const Rig> rig, std::string_view skinName) {
  if (state_) {
    // The state outlives a change of rig, so the listener is hooked up only once, when the state
    // is created.
    state_->SetRig(std::move(rig), skinName);
  } else {
    state_.emplace(std::move(rig));
    if (!skinName.empty()) state_->ChangeSkin(skinName);
    Listen();
  }
  // Pins are kept by bone index, which means nothing in another rig.
  pose_.ReleasePins();
  poseStale_ = true;
  // The cache is recognised by the skin's address, and a new skin could lie where a freed one lay,
  // so it is dropped outright.
  pictureSkin_ = nullptr;
}

AnimationState& Figure::State() {
  if (!state_) throw std::logic_error("a figure was used before it was given a rig");
  return *state_;
}

const AnimationState& Figure::State() const { return const_cast<Figure*>(this)->State(); }

const FigurePose& Figure::Pose() {
  const AnimationState& state = State();
  // The flag covers steps, pins and a new rig; the revision covers changes made directly on the
  // state through State().
  if (poseStale_ || poseRevision_ != state.Revision()) {
    pose_.Evaluate(state);
    poseStale_ = false;
    poseRevision_ = state.Revision();
  }
  return pose_;
}

void Figure::PinBone(int bone, const Affine& rigSpace) {
  const Rig& rig = State().GetRig();
  // Pin grows its buffers to fit the index and checks nothing, and a negative bone would turn into
  // a huge size there.
  if (bone < 0 || bone >= static_cast<int>(rig.bones.size())) {
    throw std::out_of_range(fmt::format("rig {} has no bone {}", rig.name, bone));
  }
  pose_.Pin(bone, rigSpace);
  poseStale_ = true;
}

void Figure::ReleaseBones() {
  pose_.ReleasePins();
  poseStale_ = true;
}

void Figure::Listen() {
  // A failing listener ends its own call only; the clip goes on and so do the other listeners' turns.
  AnimationListener listener;
  // The callbacks hold `this`, which stays valid because a figure owns its state and cannot be
  // copied.
  listener.onEvent = [this](int track, const Clip& clip, const ClipEvent& event) {
    Guarded("animation event", [&] { onEvent.Emit(AnimationEvent{track, &clip, event.name, event.time}); });
  };
  listener.onComplete = [this](int track, const Clip& clip) {
    Guarded("animation complete", [&] { onComplete.Emit(track, clip); });
  };
  listener.onEnd = [this](int track, const Clip& clip) {
    Guarded("animation end", [&] { onEnd.Emit(track, clip); });
  };
  state_->SetListener(std::move(listener));
}

void Figure::Enlist() { Figures::Get().Add(*this); }

void Figure::Unlist() {
  Runtime* runtime = Runtime::TryCurrent();
  // The destructor comes here too, when the runtime or its service may be absent; then there is no
  // list to leave.
  if (Figures* figures = runtime ? runtime->FindService<Figures>() : nullptr) figures->Remove(*this);
}

void Figure::Step(float seconds) {
  if (!state_) return;
  state_->Step(seconds);
  poseStale_ = true;
}

render::PictureId Figure::PictureOf(render::Pictures& pictures, const PosedPart& part) {
  const Skin& skin = state_->CurrentSkin();
  if (pictureSkin_ != &skin) {
    pictureIds_.assign(skin.pictures.size(), render::PictureId{});
    pictureSkin_ = &skin;
  }
  // The index is the distance from the start of the skin's pictures, so the part must come from a
  // pose of the skin now worn.
  render::PictureId& id = pictureIds_[static_cast<std::size_t>(part.picture - skin.pictures.data())];
  if (!id) {
    try {
      id = pictures.Find(part.picture->path,
                         render::Recolor(part.picture->recolor.begin(), part.picture->recolor.end()));
    } catch (const render::AssetError& error) {
      log::Error("rig {}: {}", state_->GetRig().name, error.what());
      // The marker is stored in the cache like a found handle, so the lookup is not repeated for
      // each frame.
      id = kMissingPicture;
    }
  }
  return id;
}

bool Figure::Knows(const PosedPart& part) const {
  const Skin& skin = state_->CurrentSkin();
  // The skin is compared first, because pictureIds_ has the right length only for pictureSkin_. A
  // missing picture counts as known and so does not cause another Prepare.
  return pictureSkin_ == &skin && pictureIds_[static_cast<std::size_t>(part.picture - skin.pictures.data())];
}

void Figure::Paint(render::Painter& painter, render::Pictures& pictures, const glm::mat3& rigToScreen,
                   render::SortKey key, const render::Color& color) {
  if (!state_) return;
  const std::span<const PosedPart> parts = Pose().Parts();
  // A figure seen for the first time, such as the enemy of a new wave, has its parts rasterised together,
  // several at a time, rather than one by one as they are painted.
  if (!std::ranges::all_of(parts, [this](const PosedPart& part) { return Knows(part); })) {
    std::vector<render::PictureId> ids;
    for (const PosedPart& part : parts) {
      if (const render::PictureId id = PictureOf(pictures, part); id != kMissingPicture) ids.push_back(id);
    }
    painter.Prepare(ids);
  }
  for (const PosedPart& part : parts) {
    const render::PictureId id = PictureOf(pictures, part);
    if (id == kMissingPicture) continue;
    // Opacities multiply: a tint of 1, a part alpha of 0.5 and a colour alpha of 0.5 paint at
    // 0.25.
    const render::Color tint{part.tint.r * color.r, part.tint.g * color.g, part.tint.b * color.b,
                             part.tint.a * part.alpha * color.a};
    painter.Picture(id, rigToScreen * MatrixOf(part.transform), key, {tint, part.additive});
  }
}

Figures::Figures() {
  Runtime::Current().OnPhase(FramePhase::Animation, [this] { Step(); });
}

Figures& Figures::Get() { return Runtime::Current().Service<Figures>(); }

// The figure must not be listed already: a second Add would overwrite slot_, and Remove could no
// longer reach the first entry.
void Figures::Add(Figure& figure) {
  figure.slot_ = static_cast<int>(active_.size());
  active_.push_back(&figure);
}

void Figures::Remove(Figure& figure) {
  if (figure.slot_ < 0) return;
  // During a step the entry is only blanked, since erasing it would shift later figures under the
  // running index and one would miss its turn.
  active_[static_cast<std::size_t>(figure.slot_)] = nullptr;
  figure.slot_ = -1;
  if (!stepping_) Compact();
}

void Figures::Compact() {
  std::erase(active_, nullptr);
  // Slots must match the new places: when slot 1 of three leaves, the figure in slot 2 moves to
  // slot 1.
  for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->slot_ = static_cast<int>(i);
}

void Figures::Step() {
  const float seconds = Time::Get().deltaTime;
  stepping_ = true;
  // A figure enabled by a listener during the step first moves in the next frame.
  const std::size_t count = active_.size();
  // An index is used because a listener may enable a figure, and the push_back may move the array.
  // The list does not shrink while stepping_ is set, so `count` stays in range.
  for (std::size_t i = 0; i < count; ++i) {
    if (Figure* figure = active_[i]) Guarded("animation", [&] { figure->Step(seconds); });
  }
  stepping_ = false;
  if (std::ranges::find(active_, nullptr) != active_.end()) Compact();
}

}  // namespace lf
