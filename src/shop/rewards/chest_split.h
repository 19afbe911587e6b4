#pragma once

#include <cstdint>
#include <optional>

#include "data/tables/item_type.h"

namespace lf {

// How a chest's pulls fall among the three summon kinds. Skills take what is left and can come out
// negative, in which case no skill is pulled.
struct ChestSplit {
  int32_t gears = 0;
  int32_t companions = 0;
  int32_t skills = 0;
};

// Pulls per unit of a summon chest (wooden 15, green 35, king's 105); none for any other reward.
std::optional<int32_t> PullsPerChest(RewardType type);

// Splits n pulls by two uniform draws in [0, 1]: the smaller one cuts the gears' share, the larger one the
// companions' from the other end. Products are in single precision and round half to even.
ChestSplit SplitChestPulls(int32_t pulls, float first, float second);

}  // namespace lf
