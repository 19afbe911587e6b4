#pragma once

#include <cstdint>
#include <optional>

#include "core/shell/unlock_feature_button.h"
#include "data/tables/quest_tables.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

// The parts of a row of slots that the skill and companion sheets share.
namespace lf::slot_parts {

// The quest and campaign gauges that open slots, from the player's progress.
UnlockProgress ReadProgress();

// A lock over a slot: a padlock with the short requirement ("Quest 25", "3-10") that tells the full one when
// tapped and opens by itself once it is met.
UnlockFeatureButton& AddLock(Node& slot, const UnlockData& requirement);

// A slot's disc of `size` canvas units with its picture, its plus and the highlight shown while the player
// picks a slot.
struct Disc {
  ui::Image* back;
  ui::Image* icon;
  Node* plus;
  Node* selecting;
};
Disc BuildDisc(Node& root, float size);
// The disc's back: the rim of the held item's rarity (0 common to 6 exotic), or the empty slot's.
void ShowDiscBack(ui::Image& back, std::optional<int32_t> rarity);

}  // namespace lf::slot_parts
