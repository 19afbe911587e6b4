#pragma once

#include "engine/scene/component.h"

namespace lf {

// Tells the player when the game cannot save, most often for want of room on the device: a message when
// saving first fails, and again every few minutes while it goes on. Progress is kept meanwhile and saved
// once the store can be written again. Lives for the whole run, on the managers' node.
class SaveWarning : public Component {
 public:
  static constexpr double kRepeatSeconds = 5 * 60;

  void Update() override;

 private:
  bool warned_ = false;
  double warnedAt_ = 0;
};

}  // namespace lf
