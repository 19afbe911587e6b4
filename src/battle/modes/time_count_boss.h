#pragma once

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class CharacterControl;

// The time limit of a boss fight: a bar that runs down over the given seconds and, when it runs out, kills
// the hero, so that a timeout is a loss. Hiding the bar (the boss fell first) stops it and fills it again.
// Seconds of game time.
class TimeCountBoss : public Behaviour {
 public:
  Ref<ui::Image> imgTimeCount;
  Ref<ui::Label> txtTime;  // whole seconds left
  Ref<CharacterControl> hero;
  float valueEnd = 0.0f;

  void PlayTime(float seconds);

  void OnDisable() override;

 private:
  void TimeOut();
  Tween countdown_;
};

}  // namespace lf
