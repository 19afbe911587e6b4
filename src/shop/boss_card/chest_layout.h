#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/anim_helper.h"
#include "core/popup.h"

namespace lf::boss_card {

// The boss cards' popups cover the screen: a dimmed backdrop, a body that opens and closes, and behind
// everything on it a clear close button over `closeArea` (the whole body when empty), so that a tap there
// closes once closing is allowed.
Node& MakeTapAnywhereBody(Popup& popup, Node& root, std::optional<glm::vec4> closeArea = std::nullopt);
// The chest that opens, an interface figure at `position` from the body's centre.
AnimHelperUi& MakeChest(Node& body, glm::vec2 position);

}  // namespace lf::boss_card
