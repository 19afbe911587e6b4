#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/clip_player.h"
#include "engine/anim/figure.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace lf {

// Plays a clip graph on a figure: the animators of interface widgets (a calendar day's claim) and of
// effects. Switched on, it enters the graph's first state and forgets its triggers; switched off, it takes
// no triggers and leaves the figure holding what it played. It moves on inside the figure's animation step.
class FigureAnimator final : public Component {
 public:
  // Wired by the template. `figure` is a WorldFigure or CanvasFigure; left empty, the one on the same node.
  std::shared_ptr<const ClipGraph> graph;
  Ref<Component> figure;

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetFlag(std::string_view flag, bool value);
  // Enters the named state at once.
  void Play(std::string_view stateName);
  // The state now playing; empty while switched off.
  const std::string& CurrentState() const;

  // A state whose clip plays once has ended; receives the state's name.
  Signal<const std::string&> onStateEnd;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Figure& Target() const;

  std::optional<ClipPlayer> player_;
  Connection completions_;
};

}  // namespace lf
