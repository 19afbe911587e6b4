#pragma once

#include "core/popup.h"

namespace lf {

// Says in a few lines what the game keeps: the save in the data folder and the analytics lines in a
// local file, and that nothing leaves the device. Opened from the settings. Main thread.
class PopupPolicy : public Popup {
 public:
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
