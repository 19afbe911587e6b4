/*
 * Turns counts, levels and table rows into the texts, keys and id lists that collectible screens
 * show. The functions keep no state; GearFullName joins the words of the two key functions, and
 * the others stand alone.
 */
#include "progression/collectibles/collectible_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace lf::collectible_rules {

// Only the fill is clamped: 7 fragments against 5 read "7/5" with a fill of 1. A cost of 0 skips
// the division.
FragmentBar Fragments(int32_t have, int32_t cost) {
  const float fill =
      cost > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(cost), 0.0f, 1.0f) : 0;
  return {fmt::format("{}/{}", have, cost), fill, have >= cost};
}

float RoundHalfEven2(float value) {
  // Under the default rounding mode 0.125 becomes 12.5, then 12, giving 0.12, while 0.375 gives
  // 0.38.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

std::string ShortFloat(float value) {
  // Two fixed decimals guarantee a point, where the stripping stops: "10.00" becomes "10." and
  // then "10", never "1".
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string BoostedLine(std::string_view shown, std::string_view base, std::string_view boost, bool boosted) {
  std::string line = fmt::format("{} ", shown);
  if (boosted) {
    line +=
        fmt::format("<color=white>({}</color><color=#63d74a>+{}</color><color=white>)</color>", base, boost);
  }
  return line;
}

std::string GearKindKey(const GearData& gear) { return "weapon_Name_" + gear.type; }

std::string GearRarityKey(GearRarity rarity) {
  std::string name(ToString(rarity));
  // OfDarkness gives "weaponRarity_of Darkness", with the space inside the key.
  if (name.starts_with("Of")) name = "of " + name.substr(2);
  return "weaponRarity_" + name;
}

std::string GearFullName(const GearData& gear, const std::function<std::string(std::string_view)>& localize) {
  const std::string kind = localize(GearKindKey(gear));
  const std::string rarity = localize(GearRarityKey(gear.rarity));
  const bool after = gear.rarity == GearRarity::OfArchangel || gear.rarity == GearRarity::OfDarkness;
  return after ? kind + " " + rarity : rarity + " " + kind;
}

std::string AdsCountKey(std::string_view source, int32_t id) {
  return fmt::format("skillAdsCount_{}{}", source, id);
}

std::vector<int32_t> LastOwned(const std::vector<bool>& owned, int32_t count) {
  std::vector<int32_t> ids;
  for (int32_t id = 0; id < static_cast<int32_t>(owned.size()); ++id) {
    if (owned[id]) ids.push_back(id);
  }
  // Drops from the front: owned ids 0, 2, 3, 5 with a count of 2 leave 3, 5.
  if (static_cast<int32_t>(ids.size()) > count) ids.erase(ids.begin(), ids.end() - count);
  return ids;
}

}  // namespace lf::collectible_rules
