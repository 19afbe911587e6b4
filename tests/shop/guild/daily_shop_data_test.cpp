/*
 * Checks how the daily shop list is drawn, written as text and read back. The draw takes one
 * candidate that the player's progress allows from each row and sorts the offers by item number;
 * choices go through functions passed in, so the tests can fix them. Text that cannot be trusted
 * as a whole list is refused with an error in the log.
 */
#include "shop/guild/daily_shop_data.h"

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using enum GenerateItemType;

// Always the first valid candidate and the first row of a range; the gold dungeon's key.
const DailyShopDraw kFirst{.pick = [](int32_t) { return 0; },
                           .randomKey = [] { return ItemType::GoldRushKey; }};

TEST(DailyShopData, DrawsOneValidOfferPerRowOrderedByItemKind) {
  const std::vector<GenerateData> rows = {
      {1, {{RelicStone, "20", 500}}},  // needs campaign level 64
      {2, {{WeaponSteel, "5", 400}}},  // a gear: rows 5 to 9
      {3, {{KeyDungeonRandom, "1", 300}, {Emerald, "50", 100}}},
      {4, {{ExpShard, "500", 150}}},
  };
  // At level 63 the relic row has no valid candidate and gives no offer, and with the dungeon
  // locked the third row falls through to Emerald, so four rows give three offers.
  const DataDailyShop early = DrawDailyShop(rows, {.dungeonOneUnlocked = false, .levelBossHp = 63}, kFirst);
  ASSERT_EQ(early.items.size(), 3u);
  EXPECT_EQ(early.items[0].itemType, ItemType::ExpShard);
  EXPECT_EQ(early.items[1].itemType, ItemType::Emerald);
  EXPECT_EQ(early.items[2].itemType, ItemType::None);
  // The id is the first row of the gear range 5 to 9, not the amount "5" written in the table.
  EXPECT_EQ(early.items[2].dataSummon.id, 5);
  EXPECT_EQ(early.items[2].dataSummon.dataSummonType, DataSummonType::Weapons);

  const DataDailyShop later = DrawDailyShop(rows, {.dungeonOneUnlocked = true, .levelBossHp = 64}, kFirst);
  // Now each row gives an offer, and the key comes before Emerald in its row, so the pick of 0
  // takes the key.
  ASSERT_EQ(later.items.size(), 4u);
  EXPECT_EQ(later.items[0].itemType, ItemType::RelicStone);
  EXPECT_EQ(later.items[3].itemType, ItemType::GoldRushKey);  // kinds in number order: None is 11
}

TEST(DailyShopData, TheSavedTextKeepsEveryMemberInItsOrder) {
  DataDailyShop data;
  data.items.push_back({.slot = 2,
                        .amount = "10",
                        .price = 200,
                        .itemType = ItemType::None,
                        .dataSummon = {3, DataSummonType::Skills},
                        .isSold = true});
  const std::string text = data.ToJson();
  // Kinds are saved as numbers, 11 for None and 3 for Skills, so renumbering either enum would
  // change what an existing save means.
  EXPECT_EQ(text, R"({"items":[{"slot":2,"amount":"10","price":200,"itemType":11,)"
                  R"("dataSummon":{"id":3,"dataSummonType":3},"isSold":true}]})");
  const auto back = DataDailyShop::FromJson(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->items.size(), 1u);
  EXPECT_TRUE(back->items[0].isSold);
  EXPECT_EQ(back->items[0].dataSummon.id, 3);
  // A text without items reads as an empty list and is not an error.
  EXPECT_TRUE(DataDailyShop::FromJson("{}")->items.empty());
}

class DailyShopTextTest : public testing::EngineTest {};

TEST_F(DailyShopTextTest, AListThatCannotBeReadOrNamesAnUnknownItemIsLoggedAndRefused) {
  // The error count is kept from before, so errors logged earlier do not matter.
  const int errors = log::ErrorCount();
  for (const char* text : {"not json", R"({"items":[{"slot":1}]})",
                           R"({"items":[{"slot":1,"amount":"5","price":1,"itemType":99,)"
                           R"("dataSummon":{"id":0,"dataSummonType":0},"isSold":false}]})",
                           R"({"items":[{"slot":1,"amount":"5","price":1,"itemType":11,)"
                           R"("dataSummon":{"id":0,"dataSummonType":7},"isSold":false}]})"}) {
    EXPECT_FALSE(DataDailyShop::FromJson(text)) << text;
  }
  // One error for each text: not JSON, an item with members left out, an unknown item type and an
  // unknown summon type.
  EXPECT_EQ(log::ErrorCount(), errors + 4);
}

}  // namespace
}  // namespace lf
