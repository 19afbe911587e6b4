#pragma once

#include "engine/time/routine.h"

namespace lf {

// The waits that routines await for a number of seconds. Waits are plain values here, so nothing is made
// per request; the cache's two kinds stay as names.
class WaitForSecondsCache {
 public:
  static WaitSeconds Get(float seconds) { return WaitSeconds{seconds}; }
  // Unscaled time: goes on while the game's time scale is 0.
  static WaitRealSeconds GetRealTime(float seconds) { return WaitRealSeconds{seconds}; }
};

}  // namespace lf
