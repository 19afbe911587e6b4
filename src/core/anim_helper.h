#pragma once

#include <string>
#include <string_view>

#include "engine/anim/canvas_figure.h"
#include "engine/anim/world_figure.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lf {

// Plays a figure's clips on its first track, for characters and interface pictures that animate by name.
// `Target` is the figure it drives: a world figure or a canvas figure. Speeds ride on the game's time
// scale, as every figure is stepped on game time. Main thread.
template <class Target>
class AnimHelperOf : public Component {
 public:
  static constexpr int kTrack = 0;
  Ref<Target> skeletonAnimation;
  // The clip last started by ShowAnim.
  std::string lastID;

  virtual void PlayAnimation(std::string_view id) { Figure().State().SetClip(kTrack, id, false); }
  virtual void LoopAnimation(std::string_view id) { Figure().State().SetClip(kTrack, id, true); }
  // Starts the clip only when the figure has it and it is not the one ShowAnim last started.
  void ShowAnim(std::string_view id, bool isLoop) {
    AnimationState& state = Figure().State();
    if (!state.HasClip(id) || id == lastID) return;
    state.SetClip(kTrack, id, isLoop);
    lastID = id;
  }
  void ResetState() {
    Figure().State().ClearAll();
    lastID.clear();
  }
  void SetTimeScale(float scale) { Figure().State().SetSpeed(scale); }
  float GetTimeScale() const { return Figure().State().Speed(); }
  float GetDuration(std::string_view id) const { return Figure().State().Duration(id); }
  bool IsPlayDone() const {
    const AnimationState& state = Figure().State();
    return !state.Current(kTrack) || state.IsDone(kTrack);
  }
  // Wears another rig in the given skin.
  void SetSkeletonDataAsset(std::string_view rig, std::string_view skin = "default") {
    Figure().SetRig(rig, skin);
  }
  // The skin, shown at once in the setup pose.
  void SetCharSkin(std::string_view skin) {
    Figure().State().SetSkin(skin);
    Figure().State().SetToSetupPose();
  }
  void ChangeSkin(std::string_view skin) { Figure().State().ChangeSkin(skin); }

  void OnCreate() override {
    if (!skeletonAnimation)
      if (auto* own = node().template Get<Target>()) skeletonAnimation = *own;
  }

 protected:
  Target& Figure() const { return *skeletonAnimation; }
};

// A world character's clips.
class AnimHelper : public AnimHelperOf<WorldFigure> {
 public:
  float GetCurrentAnimDuration() const;
  // Figures sort by their own layer; kept for callers that lowered a renderer's order.
  void SetOder(int) {}
};

// An interface picture's clips.
class AnimHelperUi : public AnimHelperOf<CanvasFigure> {
 public:
  // Starts the clip and holds it on its first frame.
  void SetAnimation(std::string_view id);
  // Clears the track and shows the setup pose.
  void StopAnimationAndResetPose();
};

// Two characters kept in step, such as a figure and its overlay.
class AnimHelperDouble : public AnimHelper {
 public:
  Ref<AnimHelper> animHelperTwo;
  void PlayAnimation(std::string_view id) override;
  void LoopAnimation(std::string_view id) override;
};

class AnimHelperDoubleUI : public AnimHelperUi {
 public:
  Ref<AnimHelperUi> animHelperTwo;
  void PlayAnimation(std::string_view id) override;
  void LoopAnimation(std::string_view id) override;
};

}  // namespace lf
