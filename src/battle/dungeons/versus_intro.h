#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

namespace ui {
class Image;
}

// The versus intro of a dungeon run, played each time it is shown: the band opens across the field, the
// hero slides in from the left and the boss from the right, then "VS" slams down over a burst that keeps
// turning and pulsing until the intro is hidden. Unscaled seconds, so a paused battle does not hold it.
class VersusIntro : public Behaviour {
 public:
  static constexpr float kOpenSeconds = 0.25f;
  static constexpr float kSlideSeconds = 0.45f;
  static constexpr float kSlideDelay = 0.1f;
  static constexpr float kSlamDelay = 0.5f;
  static constexpr float kSlamSeconds = 0.3f;
  static constexpr float kSlideDistance = 640;  // canvas units the fighters come from

  Ref<Node> background;  // the band; it opens from a thin line
  Ref<Node> hero;
  Ref<Node> boss;
  Ref<Node> versus;  // the "VS" over its burst
  Ref<Node> burst;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play();
  void Settle();

  // Where the fighters stand once they have come in: the layout's places.
  glm::vec2 heroRest{0, 0};
  glm::vec2 bossRest{0, 0};
  bool restKnown_ = false;
};

}  // namespace lf
