#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"

namespace lf {

// The states of an animated widget and the ways between them, written once in code for each kind of widget
// and shared by all of them. Each state plays one clip of the figure's rig on track 0.
struct ClipGraph {
  struct State {
    std::string name;
    std::string clip;
    bool loop = false;
    std::string next = {};  // entered when the clip, played once, ends; empty: the state holds its last frame
  };
  // Taken when its trigger is set, which it uses up.
  struct Transition {
    std::string from;  // empty: from any state
    std::string trigger;
    std::string to;
  };
  // Taken while its flag has `value`.
  struct FlagTransition {
    std::string from;  // empty: from any state
    std::string flag;
    bool value = true;
    std::string to;
  };
  std::vector<State> states;  // the first is entered on start
  std::vector<Transition> transitions = {};
  std::vector<FlagTransition> flagTransitions = {};  // looked at after the triggers
};

// Runs a `ClipGraph` over a figure's playing state: named triggers and flags move it from state to state,
// and the end of a state's clip moves it on and is told to `onStateEnd`. It keeps no time of its own: the
// figure's clock drives it through `OnComplete`.
class ClipPlayer {
 public:
  explicit ClipPlayer(std::shared_ptr<const ClipGraph> graph);

  // Enters the first state and forgets every trigger and flag, as a widget does whenever it is switched on.
  void Start(AnimationState& state);
  // Enters the named state at once. Throws std::out_of_range for an unknown name.
  void Play(AnimationState& state, std::string_view stateName);
  // Sets the trigger; it stays set until a transition from the current state or a later one takes it.
  void SetTrigger(AnimationState& state, std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  // Flags stay as set; a way that waits on one is taken as soon as the flag holds its value.
  void SetFlag(AnimationState& state, std::string_view flag, bool value);

  // The figure tells it that a pass of `clip` ended on `track`.
  void OnComplete(AnimationState& state, int track, const Clip& clip);

  // The state now playing; empty before `Start`.
  const std::string& CurrentState() const;

  // A state whose clip plays once has ended; receives the state's name.
  std::function<void(const std::string& stateName)> onStateEnd;

 private:
  void Enter(AnimationState& state, std::size_t stateIndex);
  // Takes the first way out of the current state whose trigger and flag hold.
  void FollowTriggers(AnimationState& state);

  std::shared_ptr<const ClipGraph> graph_;
  std::vector<std::string> triggers_;
  std::vector<std::string> flags_;  // those set to true
  std::size_t current_ = 0;
  bool started_ = false;
};

}  // namespace lf
