/*
 * Shows clips on a single track of a figure and passes play and loop calls on to an optional
 * partner helper.
 */
#include "core/anim_helper.h"

#include "engine/anim/rig.h"
#include "engine/scene/node.h"

namespace lf {

float AnimHelper::GetCurrentAnimDuration() const {
  const Clip* clip = Figure().State().Current(kTrack);
  // An empty track gives 0, the same as a clip of no length.
  return clip ? GetDuration(clip->name) : 0.0f;
}

void AnimHelperUi::SetAnimation(std::string_view id) {
  AnimationState& state = Figure().State();
  state.SetClip(kTrack, id, false);
  state.SetTrackSpeed(kTrack, 0);
}

void AnimHelperUi::StopAnimationAndResetPose() {
  AnimationState& state = Figure().State();
  state.Clear(kTrack);
  state.SetToSetupPose();
}

void AnimHelperDouble::PlayAnimation(std::string_view id) {
  AnimHelper::PlayAnimation(id);
  // The qualified call above avoids calling this override again. The partner's call is virtual, so
  // a doubled partner passes it on, and partners must not point back at each other.
  if (AnimHelper* two = animHelperTwo.get()) two->PlayAnimation(id);
}

void AnimHelperDouble::LoopAnimation(std::string_view id) {
  AnimHelper::LoopAnimation(id);
  if (AnimHelper* two = animHelperTwo.get()) two->LoopAnimation(id);
}

void AnimHelperDoubleUI::PlayAnimation(std::string_view id) {
  AnimHelperUi::PlayAnimation(id);
  if (AnimHelperUi* two = animHelperTwo.get()) two->PlayAnimation(id);
}

void AnimHelperDoubleUI::LoopAnimation(std::string_view id) {
  AnimHelperUi::LoopAnimation(id);
  if (AnimHelperUi* two = animHelperTwo.get()) two->LoopAnimation(id);
}

}  // namespace lf
