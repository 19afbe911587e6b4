#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"

namespace lf {

// The main tutorial's steps; the interface event carries the current one for every screen to read.
LF_NAMED_ENUM(TutMainType, int32_t, (Quest12, 0), (Quest25, 1), (TutUpgradeExpHero, 2), (Quest36, 3),
              (Quest43, 4), (Quest44, 5), (UpRankHero, 6), (Quest73, 7), (Quest72, 8), (Quest92, 9),
              (TutRelic, 10), (Quest93, 11), (Quest108, 12), (TutTrait, 13), (None, 14))

}  // namespace lf
