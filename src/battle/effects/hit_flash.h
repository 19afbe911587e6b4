#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

// A pooled burst where a hit lands: it pops from 0.6 to 1.2 of its size and fades within `lifeSeconds`,
// then goes back to the pool. Runs on scaled time each time it is shown.
class HitFlash : public Behaviour {
 public:
  static constexpr float kPopFrom = 0.6f;
  static constexpr float kPopTo = 1.2f;

  Ref<render::SpriteRenderer> sprite;
  float lifeSeconds = 0.25f;

  void OnEnable() override;
};

}  // namespace lf
