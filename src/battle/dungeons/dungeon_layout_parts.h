#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "core/button_base.h"
#include "core/kit/kit.h"

// Layout pieces that the dungeon popups and screens share.
namespace lf::dungeon_layout {

// A kit button of a tone whose label shows a text key, with the game's press rule and a cover shown while
// it cannot be pressed.
ButtonBase& GameButton(Node& parent, std::string name, kit::Tone tone, std::string_view textKey,
                       glm::vec2 size);

// A row that lays its children side by side, centred, each at its own size.
Node& CentredRow(Node& parent, std::string name, glm::vec2 size, float spacing = 16);

// An icon and a value label in a row, as the key and reward lines show them.
struct IconValue {
  ui::Image* icon;
  ui::Label* value;
};
IconValue MakeIconValue(Node& parent, std::string name, std::string_view icon, glm::vec2 size,
                        float iconSize = 72);

}  // namespace lf::dungeon_layout
