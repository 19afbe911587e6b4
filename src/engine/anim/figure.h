#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/figure_pose.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/pictures.h"
#include "engine/scene/signal.h"

namespace lf {

// A named moment of a clip, as listeners receive it.
struct AnimationEvent {
  int track = 0;
  const Clip* clip = nullptr;
  std::string_view name;
  float time = 0;  // seconds into the clip's pass
};

// A rig playing on a node: what `WorldFigure` and `CanvasFigure` share. While its component is enabled on
// an active node, its clips advance by the frame's scaled seconds in the frame's animation step, whether or
// not it is drawn, and its events, completions and ends are sent as signals from there. Its pose is worked
// out only when something asks for it, normally the drawing.
class Figure {
 public:
  virtual ~Figure();
  Figure(const Figure&) = delete;
  Figure& operator=(const Figure&) = delete;

  // Wears the rig, read once through the runtime's rig library, in `skinName` or the rig's own choice.
  // Whatever played stops without notices.
  void SetRig(std::string_view rigName, std::string_view skinName = {});
  void SetRig(std::shared_ptr<const Rig> rig, std::string_view skinName = {});
  bool HasRig() const { return state_.has_value(); }

  // The playing state: clips, tracks, speed and skin. Throws std::logic_error before a rig is set.
  AnimationState& State();
  const AnimationState& State() const;

  // The pose at the tracks' current times, worked out again only after they changed.
  const FigurePose& Pose();

  // Holds a bone in rig space (a ragdoll's limb); the bones below it ride on it. Throws before a rig is set.
  void PinBone(int bone, const Affine& rigSpace);
  void ReleaseBones();

  Signal<const AnimationEvent&> onEvent;
  // A pass of a clip ended (every pass of a loop); the track and the clip.
  Signal<int, const Clip&> onComplete;
  // A clip left its track: replaced, cleared or followed by a queued clip.
  Signal<int, const Clip&> onEnd;

 protected:
  Figure() = default;

  // The component's OnEnable and OnDisable call these: only listed figures move.
  void Enlist();
  void Unlist();

  // Paints the posed parts back to front; `rigToScreen` maps rig space (SVG units, y down) to pixels, and
  // `color` multiplies every part's tint.
  void Paint(render::Painter& painter, render::Pictures& pictures, const glm::mat3& rigToScreen,
             render::SortKey key, const render::Color& color);

 private:
  friend class Figures;

  void Step(float seconds);
  void Listen();
  render::PictureId PictureOf(render::Pictures& pictures, const PosedPart& part);
  // Whether the part's picture has been looked up for the skin being worn.
  bool Knows(const PosedPart& part) const;

  std::optional<AnimationState> state_;
  FigurePose pose_;
  bool poseStale_ = true;
  std::uint32_t poseRevision_ = 0;
  // Picture handles of the skin being worn, found on first drawing.
  std::vector<render::PictureId> pictureIds_;
  const Skin* pictureSkin_ = nullptr;
  int slot_ = -1;  // place among the stepped figures while enabled
};

// The figures of the current runtime whose components are enabled on active nodes: steps them in the
// frame's animation step, in the order they were enabled.
class Figures {
 public:
  Figures();
  static Figures& Get();

 private:
  friend class Figure;

  void Add(Figure& figure);
  void Remove(Figure& figure);
  void Compact();
  void Step();

  std::vector<Figure*> active_;  // null where a figure left during a step
  bool stepping_ = false;
};

}  // namespace lf
