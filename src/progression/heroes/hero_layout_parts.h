#pragma once

#include <string>
#include <string_view>

#include "core/kit/kit.h"
#include "engine/anim/canvas_figure.h"

// Pieces that the hero sheet and its popups share, built from the kit.
namespace lf::hero_layout {

// A label that shows the text of a key in the current language.
ui::Label& KeyedText(Node& parent, std::string name, kit::Role role, std::string_view key,
                     ui::Align align = ui::Align::Centre);
// A box whose children ignore any layout of the parent: placed by anchor and position.
Node& Free(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// The hero's banner figure (a card of its own) in a box of `size`, on a well when asked; `scale` sizes
// the figure. A card at scale 1 is about kBannerHeight tall.
inline constexpr float kBannerHeight = 500;
CanvasFigure& Banner(Node& parent, std::string name, glm::vec2 size, float scale, bool well = true);
// A row of a fixed height for a vertical layout.
Node& Row(Node& parent, std::string name, float height, float spacing = 16);

}  // namespace lf::hero_layout
