#pragma once

#include <glm/glm.hpp>

#include "core/numbers/named_enum.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace lf {

// The scale that keeps a picture filling a screen of any shape: 1.5 on the 9:16 design, more on a taller
// or a squarer screen, by how far the screen's shape is from the design's.
float ScreenRatioScale(glm::vec2 screenPixels, glm::vec2 referenceResolution);

// Scales its rectangle once, when it starts, by the screen's shape (backgrounds that must cover it).
class BaseRectScale : public Component {
 public:
  glm::vec2 referenceResolution{1080, 1920};
  void OnBegin() override { AdjustScale(); }
  void AdjustScale();
};

// Tells a tablet from a phone by the screen's size in inches and its shape. The viewport already keeps the
// whole design height on a wide screen, which is what a tablet's canvas needs; nothing else changes.
class BaseCanvasAdjuster : public Component {
 public:
  enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };
  static constexpr float kTabletFromInches = 6.5f;

  static float DeviceDiagonalSizeInInches(glm::vec2 screenPixels, float dotsPerInch);
  // A tablet is over 6.5 inches across and less than twice as long as it is wide.
  static ENUM_Device_Type GetDeviceType(glm::vec2 screenPixels, float dotsPerInch);
};

// Turns its node about the view axis at `value` degrees a second (clockwise for a positive value), each
// fixed step; back to no turn when disabled.
class BaseRotate : public Component {
 public:
  float value = 0;
  void FixedStep() override;
  void OnDisable() override;

 private:
  float angle_ = 0;
};

// Lays out the interface under it at once whenever it is enabled, so what it shows is placed this frame.
class BaseForceBuildLayout : public Component {
 public:
  Ref<ui::RectTransform> rectTransform;
  void OnEnable() override;
};

// Shows or hides its own node, for animation events and control bindings.
class BaseSetActiveGameObject : public Component {
 public:
  void SetActiveTrue();
  void SetActiveFalse();
};

}  // namespace lf
