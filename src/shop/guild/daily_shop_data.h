#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/named_enum.h"
#include "data/tables/item_type.h"
#include "data/tables/reward_tables.h"

namespace lf {

LF_NAMED_ENUM(DataSummonType, int32_t, (Companions, 0), (Armors, 1), (Weapons, 2), (Skills, 3))

// A gear, skill or companion by its row in the table of its kind.
struct DataSummonObj {
  int32_t id = 0;
  DataSummonType dataSummonType = DataSummonType::Companions;
};

// One offer of the guild's daily shop as it is saved: the slot that drew it, its amount as large-number
// text, its gem price, the wallet kind (None for a gear, skill or companion) and whether it was bought.
struct ItemDataDailyShop {
  int32_t slot = 0;
  std::string amount;
  int32_t price = 0;
  ItemType itemType = ItemType::None;
  DataSummonObj dataSummon;
  bool isSold = false;
};

// The day's list, saved whole under "dataJsonDailyShop" at every change; "{}" starts a new day.
struct DataDailyShop {
  std::vector<ItemDataDailyShop> items;

  std::string ToJson() const;
  // The list a saved text holds; nothing, with the reason logged, when the text cannot be read or names
  // an item kind, a summon kind or an amount that the game does not know, so that the caller draws anew.
  static std::optional<DataDailyShop> FromJson(const std::string& text);
};

// How the day's list is drawn: a uniform index below n, and a key of an unlocked dungeon.
struct DailyShopDraw {
  std::function<int32_t(int32_t n)> pick;
  std::function<ItemType()> randomKey;
};

// One offer per generation row whose candidates include a valid one, ordered by wallet kind.
DataDailyShop DrawDailyShop(const std::vector<GenerateData>& rows, const GuildContext& context,
                            const DailyShopDraw& draw);

}  // namespace lf
