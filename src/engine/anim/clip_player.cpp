/*
 * Walks a figure through a clip graph by keeping the index of the current state. Start, Play and
 * each way that is taken lead to Enter, which puts the state's clip on track 0 and at once looks
 * for a way out, so one call can pass through several states before it returns. Triggers and flags
 * wait in two lists that FollowTriggers reads.
 */
#include "engine/anim/clip_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace lf {
namespace {

const std::string kNoState;

}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipGraph> graph) : graph_(std::move(graph)) {
  if (!graph_ || graph_->states.empty()) throw std::invalid_argument("a clip graph needs a state");
}

void ClipPlayer::Start(AnimationState& state) {
  // Both lists are emptied before Enter, which would otherwise follow leftovers straight out of
  // the first state.
  triggers_.clear();
  flags_.clear();
  Enter(state, 0);
}

void ClipPlayer::Play(AnimationState& state, std::string_view stateName) {
  const auto found = std::ranges::find(graph_->states, stateName, &ClipGraph::State::name);
  if (found == graph_->states.end())
    throw std::out_of_range(fmt::format("no animator state \"{}\"", stateName));
  Enter(state, static_cast<std::size_t>(found - graph_->states.begin()));
}

void ClipPlayer::SetTrigger(AnimationState& state, std::string_view trigger) {
  if (std::ranges::find(triggers_, trigger) == triggers_.end()) triggers_.emplace_back(trigger);
  if (started_) FollowTriggers(state);
}

void ClipPlayer::ResetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

void ClipPlayer::SetFlag(AnimationState& state, std::string_view flag, bool value) {
  std::erase(flags_, flag);
  if (value) flags_.emplace_back(flag);
  if (started_) FollowTriggers(state);
}

const std::string& ClipPlayer::CurrentState() const {
  return started_ ? graph_->states[current_].name : kNoState;
}

void ClipPlayer::Enter(AnimationState& state, std::size_t stateIndex) {
  started_ = true;
  current_ = stateIndex;
  const ClipGraph::State& entered = graph_->states[stateIndex];
  state.SetClip(0, entered.clip, entered.loop);
  FollowTriggers(state);
}

void ClipPlayer::FollowTriggers(AnimationState& state) {
  const std::string& here = graph_->states[current_].name;
  for (const ClipGraph::Transition& way : graph_->transitions) {
    if (!way.from.empty() && way.from != here) continue;
    const auto trigger = std::ranges::find(triggers_, way.trigger);
    if (trigger == triggers_.end()) continue;
    // The trigger is erased before Play, since Play comes back into FollowTriggers and could take
    // the same way again.
    triggers_.erase(trigger);
    Play(state, way.to);
    return;
  }
  for (const ClipGraph::FlagTransition& way : graph_->flagTransitions) {
    // A flag that holds in the state it leads to would enter that state again and again.
    if ((!way.from.empty() && way.from != here) || way.to == here) continue;
    // A flag that was never set counts as false, so a way whose value is false is open from the
    // start.
    if ((std::ranges::find(flags_, way.flag) != flags_.end()) != way.value) continue;
    Play(state, way.to);
    return;
  }
}

void ClipPlayer::OnComplete(AnimationState& state, int track, const Clip& clip) {
  if (!started_ || track != 0) return;
  const ClipGraph::State& playing = graph_->states[current_];
  // A notice about a clip that has already left track 0 must not move the state on.
  if (playing.loop || state.Current(0) != &clip) return;
  const std::string ended = playing.name;
  if (!playing.next.empty()) Play(state, playing.next);
  // This runs after Play, so with a next state CurrentState() has already moved on while `ended`
  // names the old one.
  if (onStateEnd) onStateEnd(ended);
}

}  // namespace lf
