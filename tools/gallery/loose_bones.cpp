#include "tools/gallery/loose_bones.h"

#include <glm/glm.hpp>

#include <map>

namespace lf::gallery {
namespace {

// A joint may give a little (a shoulder that shrugs, a head that bobs); further than this, a gap shows.
constexpr float kJointSlackUnits = 10;

bool IsWithin(const Rig& rig, int bone, int ancestor) {
  for (; bone >= 0; bone = rig.bones[static_cast<std::size_t>(bone)].parent) {
    if (bone == ancestor) return true;
  }
  return false;
}

// Whether something drawn hangs on the bone's parent outside the bone's own branch: only then can the bone
// leave anything behind. Glows are additive and hold nothing.
bool IsHeld(const Rig& rig, int bone) {
  const int parent = rig.bones[static_cast<std::size_t>(bone)].parent;
  if (parent < 0) return false;
  const Skin& skin = rig.skins[static_cast<std::size_t>(rig.defaultSkin)];
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    const RigPart& part = rig.parts[i];
    if (part.additive || skin.partPictures[i] == kNoPicture) continue;
    if (IsWithin(rig, part.bone, parent) && !IsWithin(rig, part.bone, bone)) return true;
  }
  return false;
}

}  // namespace

std::vector<LooseBone> FindLooseBones(const Rig& rig) {
  std::vector<LooseBone> loose;
  for (const Clip& clip : rig.clips) {
    // Per bone, its slide at each key time of its x and y tracks.
    std::map<int, std::map<float, glm::vec2>> slides;
    for (const BoneTrack& track : clip.bones) {
      if (track.channel != BoneChannel::X && track.channel != BoneChannel::Y) continue;
      for (const RigKey& key : track.keys) {
        slides[track.bone][key.time][track.channel == BoneChannel::X ? 0 : 1] = key.value;
      }
    }
    for (const auto& [bone, keys] : slides) {
      if (!IsHeld(rig, bone)) continue;
      LooseBone widest{clip.name, rig.bones[static_cast<std::size_t>(bone)].name, 0, 0};
      for (const auto& [time, slide] : keys) {
        const float distance = glm::length(slide) * rig.scale;
        if (distance > widest.distance) {
          widest.time = time;
          widest.distance = distance;
        }
      }
      if (widest.distance > kJointSlackUnits) loose.push_back(widest);
    }
  }
  return loose;
}

}  // namespace lf::gallery
