#pragma once

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class CanvasFigure;
class CameraFollow;
struct AnimationEvent;

// The cloud transition at the end of a campaign stage: once the clouds cover the screen ("close") the
// camera eases back to its normal size; as they part ("open") the stage result goes to the modes 0.3 s of
// game time later and the battle plays again. The end-of-stage banner starts it. When the player has
// left for a dungeon meanwhile, the clouds only pass: the result is the campaign's, and no other mode's.
class Cloud : public Behaviour {
 public:
  static constexpr float kHandOverSeconds = 0.3f;

  Ref<CanvasFigure> animHelper;  // the full-screen clouds
  Ref<CameraFollow> cameraFollow;

  // For the stage that is ending in the mode the battle runs now.
  void StartAnimation();

  void OnBegin() override;

 private:
  void OnAnimationEvent(const AnimationEvent& event);
  Routine HandOver();
  bool StageLeft() const;

  int modeRun_ = 0;  // the battle's mode run when the stage ended
};

}  // namespace lf
