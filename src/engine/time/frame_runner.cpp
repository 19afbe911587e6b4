/*
 * Drives one frame from start to end: it moves the clocks first, then runs the phases in a fixed
 * order, so that code in every phase sees the new time. Fixed steps come before Update, and time
 * too short for a whole step is carried to the next frame.
 */
#include "engine/time/frame_runner.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {

FrameRunner::FrameRunner(Runtime& runtime) : runtime_(runtime) {
  // The time services hook into the frame when they are first made; make them before the first frame.
  runtime_.Service<Time>();
  Scheduler::Get();
  Tweens::Get();
}

void FrameRunner::Frame(float realSeconds, bool draw) {
  Time& time = Time::Get();
  // The upper limit keeps one long stall from owing a flood of fixed steps; a negative length
  // counts as 0.
  const float real = std::clamp(realSeconds, 0.0f, time.maximumDeltaTime);
  ++time.frameCount;
  time.unscaledDeltaTime = real;
  time.unscaledTime += real;
  time.deltaTime = real * time.timeScale;
  time.time += time.deltaTime;

  runtime_.RunPhase(FramePhase::Input);
  runtime_.RunPhase(FramePhase::Begin);
  fixedOwed_ += time.deltaTime;
  time.inFixedStep = true;
  // With 0.05 s owed and steps of 0.02 s, two steps run and about 0.01 s stays owed. A step length
  // of 0 would never end the loop, hence the second test.
  while (fixedOwed_ >= time.fixedDeltaTime && time.fixedDeltaTime > 0.0f) {
    fixedOwed_ -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    runtime_.RunPhase(FramePhase::Fixed);
  }
  time.inFixedStep = false;
  for (FramePhase phase : {FramePhase::Update, FramePhase::Routines, FramePhase::Tweens,
                           FramePhase::Animation, FramePhase::LateUpdate, FramePhase::Layout,
                           FramePhase::EndOfFrame, FramePhase::Destroy, FramePhase::Save})
    runtime_.RunPhase(phase);
  if (draw) runtime_.RunPhase(FramePhase::Draw);
}

void FrameRunner::Run(float seconds, bool draw) {
  const Time& time = Time::Get();
  const float frame = 1.0f / static_cast<float>(std::max(1, time.targetFrameRate));
  // The half-frame margin absorbs rounding in the sum: one second at 60 frames per second plays 60
  // frames, not 61.
  for (float done = 0.0f; done + frame * 0.5f < seconds; done += frame) Frame(frame, draw);
}

}  // namespace lf
