#pragma once

#include <string>

#include "core/numbers/level.h"

namespace lf {

// A campaign position as the player reads it: the difficulty's name in the current language (key
// "difficulty_<Name>"), then chapter and level, "Very Hard 3 - 5", with the difficulty's colour when it has
// one.
std::string ShownLevel(const Level& level);

}  // namespace lf
