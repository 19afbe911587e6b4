#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "progression/traits/sheet_trait.h"

// Builders that the trait sheet and its save slots share: a trait row (with its lock toggle on the sheet)
// and a set effect's badge. Canvas units.
namespace lf::trait_layout {

std::string Lower(std::string_view name);
ItemTrait& BuildRow(Node& parent, int32_t index, bool withLock);
ItemTraitEffect& BuildBadge(Node& parent, TraitHitEffectType type);

}  // namespace lf::trait_layout
