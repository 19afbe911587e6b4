#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

// A damage number that pops out of a hit fighter: it pops 0.6, 1.25, 1 in 0.12 s, drifts aside and rises
// 0.75 world units while it fades by 0.7 s, then goes back to the object pool. Spawned by the fighters'
// damage entry; runs on scaled time.
class HpAttackNormal : public Behaviour {
 public:
  static constexpr float kPopSeconds = 0.12f;
  static constexpr float kLifeSeconds = 0.7f;
  static constexpr float kRise = 0.75f;  // 70 canvas units at the battle camera's normal size
  static constexpr float kPopFrom = 0.6f;
  static constexpr float kPopPeak = 1.25f;
  static constexpr float kDriftMin = 0.2f;
  static constexpr float kDriftMax = 0.8f;

  Ref<render::WorldText> text;
  Ref<render::SpriteRenderer> backdrop;  // a burst behind the number, faded with it

  // Shows `value` (the damage, already multiplied by the attack count) and starts the flight.
  void Animation(const std::string& value, int attackCount);
  virtual void SetText(const std::string& value, int attackCount);

  void OnCreate() override;

 private:
  glm::vec3 restScale_{1.0f};
  render::Color restColor_;
  render::Color restOutline_;
  render::Color restShadow_;
};

// The critical number: the same flight, with a "x2" or "x3" mark for a double or triple shot.
class HpAttackCrit : public HpAttackNormal {
 public:
  Ref<Node> x2;
  Ref<Node> x3;

  void SetText(const std::string& value, int attackCount) override;
};

// Sends a pooled effect back to the pool `timerHide` seconds of game time after each time it is shown.
class HideMe : public Behaviour {
 public:
  float timerHide = 1.0f;

  void OnEnable() override;

 private:
  Routine HideLater(float seconds);
};

}  // namespace lf
