#pragma once

#include <cstdint>
#include <string>

namespace lf {

// One item that an enhance-all raised: its icon, its level before and the levels it gained.
struct EnhanceResult {
  std::string Icon;
  int32_t PrevLevel = 0;
  int32_t IncreasedLevel = 0;
  int32_t NewLevel() const { return PrevLevel + IncreasedLevel; }
};

}  // namespace lf
