#pragma once

#include <cstdint>

#include "core/numbers/named_enum.h"

namespace lf {

// The saved state shared by heroes, mastery slots, research items and calendar entries. For heroes: Lock
// is not owned, Unlock owned, Selected owned and in use.
LF_NAMED_ENUM(StatsMission, int32_t, (Unlocked, 0), (Lock, 1), (Unlock, 2), (Selected, 3), (InProgress, 4),
              (None, 5))

// A hero's rank, saved by member name.
LF_NAMED_ENUM(HeroRarityType, int32_t, (D, 0), (C, 1), (B, 2), (A, 3), (S, 4), (SS, 5))

// A summon kind; member names are parts of saved keys.
LF_NAMED_ENUM(SummonType, int32_t, (Gears, 0), (Skills, 1), (Companions, 2))

LF_NAMED_ENUM(ObtainHeroType, int32_t, (Login7days, 0), (Purchase, 1), (Stater, 2), (Watch3Ads, 3),
              (PremiumPass, 4), (InAppPurchase, 5))

}  // namespace lf
