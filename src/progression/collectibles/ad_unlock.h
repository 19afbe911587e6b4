#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace lf {

// Advertisement unlocks of skills, companions and gear: the completed views counted toward an item, saved
// under "skillAdsCount_" with the item's source ("Skills", "Companions", "Weapon", "Armor") and id.
// Main thread.
namespace ad_unlock {

// The views counted so far; a missing entry reads 0 and is not written.
int32_t Watched(std::string_view source, int32_t id);
// Asks for a rewarded video; only after a completed view does the count grow by one, saved at once, and
// `onCounted` receive it.
void Watch(std::string_view source, int32_t id, std::function<void(int32_t count)> onCounted);

}  // namespace ad_unlock
}  // namespace lf
