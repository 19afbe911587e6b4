#pragma once

#include <cstdint>

#include "core/kinds_from_data.h"

namespace lf {

// An item kind with a whole amount, as reward animations and cost displays pass it.
struct ItemValue {
  ItemType item{};
  std::int32_t value = 0;
};

}  // namespace lf
