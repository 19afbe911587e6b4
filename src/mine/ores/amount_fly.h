#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

namespace ui {
class Image;
class Label;
}  // namespace ui

// A floating amount over a payout: its icon and "+30" (the bonus above it in yellow) rise from where the
// payout came out and fade away within a second. Canvas units; made for every payout in the mine.
class AmountFly : public Behaviour {
 public:
  static constexpr float kSeconds = 1.1f;
  static constexpr float kRise = 150.0f;

  Ref<ui::Image> icon;
  Ref<ui::Label> text;

  // A new floating amount under the layer, centred at a canvas point.
  static AmountFly& Spawn(Node& layer, glm::vec2 canvasPoint, std::string_view picture,
                          std::string_view amount);
  void Update() override;

 private:
  float age_ = 0;
  float startY_ = 0;
};

}  // namespace lf
