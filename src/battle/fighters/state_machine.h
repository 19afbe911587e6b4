#pragma once

#include <functional>
#include <vector>

namespace lf {

class State;

// A way out of a state: when `condition` holds at the end of a tick, the machine moves to `nextState`.
struct Transition {
  std::function<bool()> condition;
  State* nextState = nullptr;
};

// One behaviour of a fighter (idle, move, attack...): entered, executed once per battle tick, left.
// States are owned by their fighter and live as long as it does; transitions only point at them.
class State {
 public:
  virtual ~State() = default;

  virtual void Enter() {}
  virtual void Execute() {}
  virtual void Exit() {}

  void AddTransition(std::function<bool()> condition, State& nextState);
  // The next state of the first transition whose condition holds, in the order they were added; later
  // conditions are not evaluated.
  State* CheckTransitions() const;

 private:
  std::vector<Transition> transitions_;
};

// The small finite state machine of a fighter: one current state (none when built, which leaves the fighter
// inert), advanced once per fixed step by the battle tick.
class StateMachine {
 public:
  State* CurrentState() const { return current_; }

  // Leaves the current state and enters `state` (none stops the fighter). Setting the current state again
  // leaves and enters it again.
  void SetState(State* state);
  // Executes the current state, then takes at most one transition of the state that is current after it.
  void Update();

 private:
  State* current_ = nullptr;
};

}  // namespace lf
