/*
 * Decides which relic a find gives, where promotions block enhancing and what a relic window
 * offers. The functions keep no game state: ownership, randomness and affordability come in as
 * arguments, and the caller saves the outcome. OfferFor builds on GateIndex, while PromotionKey
 * names the saved record of a bought gate.
 */
#include "progression/relics/relic_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>

#include <fmt/format.h>

namespace lf::relic_rules {

// `level` counts from 0, hence the + 1: index 99 is shown as 100 and gives gate 0, index 100 gives
// -1.
int32_t GateIndex(int32_t level) {
  const auto* at = std::ranges::find(kPromotionLevels, level + 1);
  return at == kPromotionLevels.end() ? -1 : static_cast<int32_t>(at - kPromotionLevels.begin());
}

// The two numbers have no separator: relic 12 with gate 3 gives "isPromotion123". Keys stay
// distinct because a gate is one digit; more than ten gates would make them collide.
std::string PromotionKey(int32_t relicId, int32_t gate) {
  return fmt::format("isPromotion{}{}", relicId, gate);
}

std::optional<std::string> UnitOfX(std::string_view description) {
  static const std::regex x(R"(\bX\b(%|\s+seconds\b)?)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(description.begin(), description.end(), match, x)) return std::nullopt;
  if (!match[1].matched) return "";
  return match[1].str() == "%" ? "%" : "s";
}

float ShownY(float y) { return std::trunc(y); }

int32_t DrawUnownedRelic(const std::vector<int32_t>& typeRates, int32_t relicCount,
                         const std::function<bool(int32_t)>& isOwned,
                         const std::function<int(int, int)>& randomInt) {
  const auto types = std::min(static_cast<int32_t>(typeRates.size()), relicCount / kRelicsPerType);
  std::vector<std::vector<int32_t>> left(static_cast<std::size_t>(std::max(types, 0)));
  for (int32_t type = 0; type < types; ++type) {
    for (int32_t slot = 0; slot < kRelicsPerType; ++slot) {
      const int32_t id = type * kRelicsPerType + slot;
      if (!isOwned(id)) left[type].push_back(id);
    }
  }
  std::vector<int32_t> open;
  for (int32_t type = 0; type < types; ++type) {
    if (!left[type].empty()) open.push_back(type);
  }
  if (open.empty()) return -1;
  const int32_t total = std::accumulate(open.begin(), open.end(), 0, [&typeRates](int32_t sum, int32_t type) {
    return sum + std::max(typeRates[type], 0);
  });
  int32_t chosen = open[randomInt(0, static_cast<int>(open.size()))];
  if (total > 0) {
    // Walks the open types, taking each rate off the roll until it drops below zero. With open
    // rates 30 and 20, a roll of 35 leaves 5, then -15, so the second type wins. Negative rates
    // count as zero, and complete types take no share.
    int32_t roll = randomInt(0, total);
    for (const int32_t type : open) {
      roll -= std::max(typeRates[type], 0);
      if (roll < 0) {
        chosen = type;
        break;
      }
    }
  }
  const std::vector<int32_t>& relics = left[chosen];
  return relics[randomInt(0, static_cast<int>(relics.size()))];
}

// The order of the checks matters: an unowned relic offers nothing, the maximum level comes before
// any gate, and an unbought gate hides both ways to enhance.
Offer OfferFor(StatsMission state, int32_t level, bool gateBought, bool adLeft, bool affordable) {
  Offer offer;
  if (state != StatsMission::Unlock && state != StatsMission::Selected) {
    offer.unowned = true;
    return offer;
  }
  offer.equip = true;
  offer.equipPressable = state == StatsMission::Unlock;
  if (level >= kMaxLevelIndex) {
    offer.maxLevel = true;
    return offer;
  }
  if (GateIndex(level) >= 0 && !gateBought) {
    offer.promotion = true;
    return offer;
  }
  const bool ad = adLeft && !affordable;
  offer.enhance = !ad;
  offer.adEnhance = ad;
  return offer;
}

}  // namespace lf::relic_rules
