#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/anim/animation_state.h"

namespace lf {

// A 2D affine transform: a point p goes to (a p.x + c p.y + tx, b p.x + d p.y + ty).
struct Affine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  glm::vec2 Apply(glm::vec2 point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
  }
  static Affine Of(const BonePose& pose);
};

inline glm::mat3 MatrixOf(const Affine& affine) {
  return {{affine.a, affine.b, 0}, {affine.c, affine.d, 0}, {affine.tx, affine.ty, 1}};
}
inline Affine AffineOf(const glm::mat3& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]}; }

// One visible part of a posed figure, back to front, in rig space scaled by the rig's scale.
struct PosedPart {
  const RigPicture* picture = nullptr;
  Affine transform;
  float alpha = 1;
  RigColor tint;
  bool additive = false;
};

// The pose of a figure at its tracks' current times: where each bone is and which parts show, how. Worked
// out only when the figure is drawn; the buffers are kept between frames so posing allocates nothing.
class FigurePose {
 public:
  void Evaluate(const AnimationState& state);

  std::span<const PosedPart> Parts() const { return parts_; }
  // The bone's transform in rig space (its origin is where the bone sits).
  const Affine& Bone(int bone) const { return bones_[static_cast<std::size_t>(bone)]; }

  // Holds a bone where something else puts it (a ragdoll's limb), in rig space; the bones below it ride
  // on it. Pins outlast evaluations until they are released.
  void Pin(int bone, const Affine& rigSpace);
  void ReleasePins();

 private:
  std::vector<Affine> pins_;
  std::vector<char> pinned_;  // per bone
  std::vector<BonePose> local_;
  std::vector<Affine> bones_;
  std::vector<int> pictures_;
  std::vector<float> alphas_;
  std::vector<PosedPart> parts_;
};

// The value of a track at `time` seconds: each key's ease shapes the way to it.
float Sample(std::span<const RigKey> keys, float time);

}  // namespace lf
