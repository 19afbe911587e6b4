#include "battle/fighters/state_machine.h"

#include <utility>

namespace lf {

void State::AddTransition(std::function<bool()> condition, State& nextState) {
  transitions_.push_back({std::move(condition), &nextState});
}

State* State::CheckTransitions() const {
  for (const Transition& transition : transitions_)
    if (transition.condition()) return transition.nextState;
  return nullptr;
}

void StateMachine::SetState(State* state) {
  if (current_) current_->Exit();
  current_ = state;
  if (current_) current_->Enter();
}

void StateMachine::Update() {
  if (!current_) return;
  current_->Execute();
  // Execute may have switched or cleared the state; the transitions are those of whatever is current now.
  State* const now = current_;
  if (!now) return;
  State* const next = now->CheckTransitions();
  if (next && next != now) SetState(next);
}

}  // namespace lf
