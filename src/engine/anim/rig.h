#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/ease.h"

namespace lf {

// A rig that cannot be read. The message names the file and the field: "rigs/heroes/vashrel.json:
// clips.attack.bones.neck.angle[2]: expected a number".
class RigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The five pose fields of a bone or of a part's offset, in the parent's space (SVG units, y down, degrees
// clockwise).
struct BonePose {
  float x = 0;
  float y = 0;
  float angle = 0;
  float scaleX = 1;
  float scaleY = 1;
};

struct RigColor {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

struct RigBone {
  std::string name;
  int parent = -1;  // always below the bone's own index
  BonePose rest;
};

// A picture as a skin wears it: its path below art/ and the colours that the skin swaps in it (upper-case
// "#RRGGBB" pairs).
struct RigPicture {
  std::string path;
  std::vector<std::pair<std::string, std::string>> recolor;
};

inline constexpr int kNoPicture = -1;

struct RigPart {
  std::string name;
  int bone = 0;
  int picture = kNoPicture;  // index of the rig's picture names
  BonePose offset;
  float alpha = 1;
  RigColor tint;
  bool additive = false;
};

enum class BoneChannel : std::uint8_t { X, Y, Angle, ScaleX, ScaleY };

struct RigKey {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;  // the way to this key
};

struct PictureKey {
  float time = 0;
  int picture = kNoPicture;
};

struct BoneTrack {
  int bone = 0;
  BoneChannel channel = BoneChannel::X;
  std::vector<RigKey> keys;
};

struct AlphaTrack {
  int part = 0;
  std::vector<RigKey> keys;
};

struct PictureTrack {
  int part = 0;
  std::vector<PictureKey> keys;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

// A named clip. Keys and events are sorted by time and lie within [0, duration].
struct Clip {
  std::string name;
  float duration = 0;
  std::vector<BoneTrack> bones;
  std::vector<AlphaTrack> alphas;
  std::vector<PictureTrack> pictures;
  std::vector<ClipEvent> events;
};

struct Skin {
  std::string name;
  std::vector<int> partPictures;     // per part: the picture it wears when no clip says otherwise
  std::vector<RigPicture> pictures;  // per picture name, as this skin shows it
};

// A cut-out figure or effect, read once from assets/rigs/ and shared, read-only, by every figure that shows
// it. Its space is that of SVG: y runs down, angles are degrees clockwise, the figure stands on (0, 0).
struct Rig {
  std::string name;  // "heroes/vashrel"
  float scale = 1;
  std::vector<RigBone> bones;  // parents first
  std::vector<RigPart> parts;  // back to front
  std::vector<std::string> pictureNames;
  std::vector<Skin> skins;
  int defaultSkin = 0;
  std::vector<Clip> clips;
  std::vector<int> ragdoll;  // bones that become limbs when the figure falls

  const Clip* FindClip(std::string_view clipName) const;
  int FindSkin(std::string_view skinName) const;  // -1 when there is none
  int FindBone(std::string_view boneName) const;  // -1 when there is none
  int FindPart(std::string_view partName) const;  // -1 when there is none
  // Every picture that some skin, part or clip can show, each once.
  std::vector<std::string> PicturePaths() const;
};

}  // namespace lf
