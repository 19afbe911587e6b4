/*
 * Ties a ClipPlayer to a figure for as long as the component is enabled. Enabling connects the
 * figure's completions to the player and starts it; requests then go to the player together with
 * the figure's state, and ended states come back as a signal.
 */
#include "engine/anim/figure_animator.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/node.h"

namespace lf {
namespace {

const std::string kNoState;

}  // namespace

void FigureAnimator::OnCreate() {
  // Figure is not itself a Component, so the cast goes across through the object's full type.
  if (!figure) figure = dynamic_cast<Component*>(node().Get<Figure>());
  player_.emplace(graph);
  player_->onStateEnd = [this](const std::string& stateName) { onStateEnd.Emit(stateName); };
}

void FigureAnimator::OnEnable() {
  if (!player_) throw std::logic_error(fmt::format("the animator on {} has no clip graph", node().name()));
  completions_ = Target().onComplete.Connect(
      this, [this](int track, const Clip& clip) { player_->OnComplete(Target().State(), track, clip); });
  // The figure needs its rig by now, as State() throws without one.
  player_->Start(Target().State());
}

void FigureAnimator::OnDisable() {
  if (auto* target = dynamic_cast<Figure*>(figure.get())) target->onComplete.Disconnect(completions_);
}

void FigureAnimator::SetTrigger(std::string_view trigger) {
  // While switched off, a trigger is dropped rather than kept for later.
  if (player_ && isActiveAndEnabled()) player_->SetTrigger(Target().State(), trigger);
}

void FigureAnimator::SetFlag(std::string_view flag, bool value) {
  if (player_ && isActiveAndEnabled()) player_->SetFlag(Target().State(), flag, value);
}

void FigureAnimator::ResetTrigger(std::string_view trigger) {
  if (player_) player_->ResetTrigger(trigger);
}

void FigureAnimator::Play(std::string_view stateName) {
  if (player_ && isActiveAndEnabled()) player_->Play(Target().State(), stateName);
}

Figure& FigureAnimator::Target() const {
  auto* target = dynamic_cast<Figure*>(&*figure);
  if (target == nullptr)
    throw std::logic_error(fmt::format("the animator on {} has no figure", node().name()));
  return *target;
}

const std::string& FigureAnimator::CurrentState() const {
  // The player remembers its last state after switching off, hence the check.
  return player_ && isActiveAndEnabled() ? player_->CurrentState() : kNoState;
}

}  // namespace lf
