#pragma once

#include <functional>

#include "engine/time/routine.h"

namespace lf {

// Small timed-action routines; the caller starts them on a component (StartRoutine), so they end with it.
class CommonIEnumerator {
 public:
  // Waits `seconds` of scaled game time, then runs the action.
  static Routine WaitForSeconds(float seconds, std::function<void()> action);
  // Waits `frames` frames (0 runs the action on the first step), then runs it.
  static Routine WaitForFrames(int frames, std::function<void()> action);
  // Checks once a frame until the condition holds (at once when it already does), then runs the action.
  static Routine WaitUntil(std::function<bool()> condition, std::function<void()> action);
};

}  // namespace lf
