/*
 * Turns the clips on an AnimationState's tracks into a list of parts ready to paint. Evaluate
 * starts from the rig's rest pose and the skin's pictures, lets each track overwrite what its clip
 * animates, chains the bones from parent to child and then places the visible parts. Pins replace
 * a bone's computed transform and are kept apart from the buffers that each evaluation refills.
 */
#include "engine/anim/figure_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// The last key at or before `time`, or the first key when `time` comes before every key.
template <typename Key>
std::size_t KeyBefore(std::span<const Key> keys, float time) {
  // This finds the first key later than `time`: with keys at 0, 1 and 2, time 1 finds the key at
  // 2, and the result is index 1.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// Values are relative to the rest pose, not to what an earlier track left, so the last track to
// write a channel wins. With a rest x of 10, values 5 and then 2 give 12, not 17.
void ApplyChannel(BonePose& pose, const BonePose& rest, BoneChannel channel, float value) {
  switch (channel) {
    case BoneChannel::X:
      pose.x = rest.x + value;
      break;
    case BoneChannel::Y:
      pose.y = rest.y + value;
      break;
    case BoneChannel::Angle:
      pose.angle = rest.angle + value;
      break;
    case BoneChannel::ScaleX:
      pose.scaleX = rest.scaleX * value;
      break;
    case BoneChannel::ScaleY:
      pose.scaleY = rest.scaleY * value;
      break;
  }
}

}  // namespace

Affine Affine::Of(const BonePose& pose) {
  const float radians = pose.angle * kRadiansPerDegree;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Scale applies first, then rotation, then the move: at 90 degrees with scaleX 2, the point (1,
  // 0) lands at (0, 2) from the bone's origin.
  return {
      cosine * pose.scaleX, sine * pose.scaleX, -sine * pose.scaleY, cosine * pose.scaleY, pose.x, pose.y};
}

float Sample(std::span<const RigKey> keys, float time) {
  const std::size_t before = KeyBefore(keys, time);
  // Outside the keys the nearest value holds. There must be at least one key. Past this line
  // from.time < time < to.time, so the division below cannot be by zero.
  if (before + 1 >= keys.size() || time <= keys[before].time) return keys[before].value;
  const RigKey& from = keys[before];
  const RigKey& to = keys[before + 1];
  const float progress = (time - from.time) / (to.time - from.time);
  return from.value + (to.value - from.value) * Evaluate(to.ease, progress);
}

void FigurePose::Pin(int bone, const Affine& rigSpace) {
  const auto index = static_cast<std::size_t>(bone);
  if (pins_.size() <= index) {
    pins_.resize(index + 1);
    pinned_.resize(index + 1, 0);
  }
  pins_[index] = rigSpace;
  pinned_[index] = 1;
}

void FigurePose::ReleasePins() {
  pins_.clear();
  pinned_.clear();
}

void FigurePose::Evaluate(const AnimationState& state) {
  const Rig& rig = state.GetRig();
  const Skin& skin = state.CurrentSkin();
  local_.resize(rig.bones.size());
  for (std::size_t i = 0; i < rig.bones.size(); ++i) local_[i] = rig.bones[i].rest;
  pictures_.assign(skin.partPictures.begin(), skin.partPictures.end());
  alphas_.resize(rig.parts.size());
  for (std::size_t i = 0; i < rig.parts.size(); ++i) alphas_[i] = rig.parts[i].alpha;

  for (int track = 0; track < AnimationState::kTrackCount; ++track) {
    const AnimationState::PoseSource source = state.PoseOf(track);
    if (source.clip == nullptr) continue;
    for (const BoneTrack& boneTrack : source.clip->bones) {
      const auto bone = static_cast<std::size_t>(boneTrack.bone);
      ApplyChannel(local_[bone], rig.bones[bone].rest, boneTrack.channel,
                   Sample(boneTrack.keys, source.time));
    }
    // Without `parts` a track moves bones only and leaves opacities and pictures to the others.
    if (!source.parts) continue;
    for (const AlphaTrack& alphaTrack : source.clip->alphas) {
      alphas_[static_cast<std::size_t>(alphaTrack.part)] = Sample(alphaTrack.keys, source.time);
    }
    for (const PictureTrack& pictureTrack : source.clip->pictures) {
      // Until its first key a picture track leaves the part as the skin dresses it.
      const std::span<const PictureKey> keys = pictureTrack.keys;
      if (source.time < keys.front().time) continue;
      pictures_[static_cast<std::size_t>(pictureTrack.part)] = keys[KeyBefore(keys, source.time)].picture;
    }
  }

  bones_.resize(rig.bones.size());
  const Affine root = Affine::Of({0, 0, 0, rig.scale, rig.scale});
  // Only pinned_ is brought to the bone count; pins_ may be shorter, as it is read just where Pin
  // has stored an entry.
  pinned_.resize(rig.bones.size(), 0);
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const int parent = rig.bones[i].parent;
    // Parents come first in the rig, so theirs is already done. A pin skips the root as well and
    // must therefore include the rig's scale.
    bones_[i] = pinned_[i] != 0
                    ? pins_[i]
                    : (parent < 0 ? root : bones_[static_cast<std::size_t>(parent)]) * Affine::Of(local_[i]);
  }

  parts_.clear();
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    const RigPart& part = rig.parts[i];
    if (pictures_[i] == kNoPicture || alphas_[i] <= 0) continue;
    // The pointer leads into the skin's own array, so the parts are valid only as long as that
    // skin; Figure also derives the picture's index from it.
    parts_.push_back({&skin.pictures[static_cast<std::size_t>(pictures_[i])],
                      bones_[static_cast<std::size_t>(part.bone)] * Affine::Of(part.offset),
                      std::min(alphas_[i], 1.0f), part.tint, part.additive});
  }
}

}  // namespace lf
