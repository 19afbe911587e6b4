#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"

namespace lf {

// The battle mode: the campaign or one of the dungeons. Also indexes mode screens, saved levels and keys.
LF_NAMED_ENUM(StateSpamEnemy, int32_t, (Normal, 0), (DungeonGem, 1), (DungeonGold, 2), (DungeonRelic, 3),
              (DungeonTrait, 4), (DungeonRing, 5))

}  // namespace lf
