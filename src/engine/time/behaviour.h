#pragma once

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace lf {

// A component that runs coroutines: the base of the game's behaviours.
class Behaviour : public Component {
 public:
  // Runs the routine's first step now; it stops when this node leaves the active hierarchy.
  RoutineHandle StartRoutine(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }
  // Runs the task's first step now; it goes on while inactive and ends with this component.
  RoutineHandle StartTask(Task task) { return Scheduler::Get().Start(*this, std::move(task)); }
  void StopRoutine(RoutineHandle& handle) {
    Scheduler::Get().Stop(handle);
    handle = {};
  }
  void StopAllRoutines() { Scheduler::Get().StopAll(*this); }
};

}  // namespace lf
