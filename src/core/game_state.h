#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"

namespace lf {

// The battle's global state: the fixed-step tick is skipped while Tutorial.
LF_NAMED_ENUM(GameState, int32_t, (Play, 0), (Win, 1), (Lose, 2), (ZoomCamera, 3), (ChangeScreen, 4),
              (Tutorial, 5))

}  // namespace lf
