/*
 * Draws the guild shop's daily list and turns it into JSON text and back. DrawDailyShop asks each
 * generation row for a candidate and makes it either a wallet item or a random table row of a
 * gear, skill or companion. ToJson and FromJson must agree on field names, and both store the
 * enums as numbers, so renumbering a kind changes the meaning of lists already saved.
 */
#include "shop/guild/daily_shop_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "core/numbers/large_number.h"
#include "engine/scene/log.h"

namespace lf {

namespace {
// The rows a gear, skill or companion offer is drawn from, by the kind of the slot's candidate.
struct SummonRange {
  GenerateItemType kind;
  DataSummonType type;
  int32_t first, last;
};
// Both ends are inclusive, and a kind's normal and better ranges do not overlap. A kind that is
// neither here nor a wallet item yields no offer.
constexpr std::array<SummonRange, 8> kSummonRanges{{
    {GenerateItemType::WeaponNormal, DataSummonType::Weapons, 0, 4},
    {GenerateItemType::ArmorNormal, DataSummonType::Armors, 0, 4},
    {GenerateItemType::SkillNormal, DataSummonType::Skills, 0, 2},
    {GenerateItemType::CompanionNormal, DataSummonType::Companions, 0, 5},
    {GenerateItemType::WeaponSteel, DataSummonType::Weapons, 5, 9},
    {GenerateItemType::ArmorSteel, DataSummonType::Armors, 5, 9},
    {GenerateItemType::SkillUncommon, DataSummonType::Skills, 3, 5},
    {GenerateItemType::CompanionUncommon, DataSummonType::Companions, 6, 11},
}};
}  // namespace

std::string DataDailyShop::ToJson() const {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ItemDataDailyShop& item : items) {
    nlohmann::ordered_json offer;
    offer["slot"] = item.slot;
    offer["amount"] = item.amount;
    offer["price"] = item.price;
    offer["itemType"] = static_cast<int32_t>(item.itemType);
    offer["dataSummon"] = {{"id", item.dataSummon.id},
                           {"dataSummonType", static_cast<int32_t>(item.dataSummon.dataSummonType)}};
    offer["isSold"] = item.isSold;
    list.push_back(std::move(offer));
  }
  root["items"] = std::move(list);
  return root.dump();
}

// All or nothing: one bad offer rejects the whole list. A missing field or wrong type makes the
// JSON library throw, which ends in the catch below.
std::optional<DataDailyShop> DataDailyShop::FromJson(const std::string& text) {
  try {
    const nlohmann::json root = nlohmann::json::parse(text);
    DataDailyShop data;
    // Not a failure: "{}" gives an empty list, which differs from nullopt although nothing is
    // logged in this case.
    if (!root.is_object() || !root.contains("items")) return data;
    for (const nlohmann::json& offer : root.at("items")) {
      ItemDataDailyShop item;
      item.slot = offer.at("slot").get<int32_t>();
      item.amount = offer.at("amount").get<std::string>();
      item.price = offer.at("price").get<int32_t>();
      const auto type = offer.at("itemType").get<int32_t>();
      if (ToString(static_cast<ItemType>(type)).empty()) {
        log::Error("The daily shop names an unknown item: {}", type);
        return std::nullopt;
      }
      item.itemType = static_cast<ItemType>(type);
      const nlohmann::json& summon = offer.at("dataSummon");
      item.dataSummon.id = summon.at("id").get<int32_t>();
      const auto summonType = summon.at("dataSummonType").get<int32_t>();
      // The bounds are the first and last values of DataSummonType and must move with the enum.
      if (summonType < 0 || summonType > 3) {
        log::Error("Unknown DataSummonType: {}", summonType);
        return std::nullopt;
      }
      item.dataSummon.dataSummonType = static_cast<DataSummonType>(summonType);
      item.isSold = offer.at("isSold").get<bool>();
      // The result is dropped because the offer keeps its amount as text. The call is a trial: if
      // it throws, the list is refused now and not later, when a view parses the same text.
      LargeNumber::Parse(item.amount);
      data.items.push_back(std::move(item));
    }
    return data;
  } catch (const std::exception& error) {
    log::Error("The daily shop's list cannot be read: {}", error.what());
    return std::nullopt;
  }
}

DataDailyShop DrawDailyShop(const std::vector<GenerateData>& rows, const GuildContext& context,
                            const DailyShopDraw& draw) {
  DataDailyShop data;
  for (const GenerateData& row : rows) {
    const GenerateItem* candidate = row.GetRandomGenerateItem(context, draw.pick);
    // A row without a fitting candidate leaves its slot out, so the list can be shorter than the
    // table.
    if (!candidate) continue;
    ItemDataDailyShop offer{.slot = row.slot,
                            .amount = candidate->amount,
                            .price = candidate->price,
                            .itemType = ItemType::None,
                            .dataSummon = {},
                            .isSold = false};
    // The two enums are matched by name, so a wallet kind must be spelled alike in both. The
    // random key is settled here, which keeps the saved offer on one particular dungeon key.
    if (const auto wallet = FromString<ItemType>(ToString(candidate->item))) {
      offer.itemType = *wallet == ItemType::KeyDungeonRandom ? draw.randomKey() : *wallet;
    } else {
      const auto range = std::ranges::find(kSummonRanges, candidate->item, &SummonRange::kind);
      if (range == kSummonRanges.end()) continue;
      offer.itemType = ItemType::None;
      // The +1 makes the last row reachable: for WeaponSteel, pick(5) gives 0 to 4, hence rows 5
      // to 9.
      offer.dataSummon = {range->first + draw.pick(range->last - range->first + 1), range->type};
    }
    data.items.push_back(std::move(offer));
  }
  // The slot breaks ties between offers of one kind, as std::sort does not keep equal elements in
  // order. Views report sales by position in this sorted list, so it must not be reordered after
  // the views are built.
  std::ranges::sort(data.items, [](const ItemDataDailyShop& a, const ItemDataDailyShop& b) {
    return std::pair(a.itemType, a.slot) < std::pair(b.itemType, b.slot);
  });
  return data;
}

}  // namespace lf
