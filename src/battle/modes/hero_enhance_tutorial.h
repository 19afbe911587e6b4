#pragma once

#include "engine/time/behaviour.h"

namespace lf {

// The first hero-enhance tutorial, due once the player holds an experience shard: a frame after the battle
// is set up, and five more later, its page opens; closing it marks it shown and points the tutorial hand
// at the hero tab. Runs once, when the battle scene starts.
class HeroEnhanceTutorialCheck : public Behaviour {
 public:
  static constexpr int kFramesBeforeCheck = 1;
  static constexpr int kFramesBeforePage = 5;

  void OnBegin() override;

 private:
  Routine Check();
};

}  // namespace lf
