/*
 * Exercises two shop tabs on a test profile. The daily shop tab reads its saved list when it
 * opens, shows the offers it can resolve, and writes the sold mark back into that list; the
 * exchange tab turns pieces of one hero into pieces of another. Both are checked through the
 * profile after a press, since that is where the goods and the saved list end up.
 */
#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "data/profile_fixture.h"
#include "shop/guild/sheet_collector_guild.h"
#include "shop/rewards/reward_popup_shop.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// The daily shop tab over a saved list, without the gear, skill and companion tables: a summon offer
// then has no row and is skipped.
class SheetItemTest : public testing::ProfileTest {
 protected:
  SheetItemTest() {
    StartGame();
    runtime->templates().RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
    testing::MakePopupLayer(*scene);
    Node& node = scene->AddRoot("SheetItem");
    sheet = &node.Add<SheetItem>();
    sheet->Build(node);
    Frames(2);
  }
  // Has to run before the tab is opened, which is when the list is read.
  void Save(const DataDailyShop& data) { profile->SetDataJsonDailyShop(data.ToJson()); }

  SheetItem* sheet = nullptr;
};

TEST_F(SheetItemTest, TheOfferBoughtIsTheOneMarkedSoldWhenAnEarlierOneWasSkipped) {
  DataDailyShop data;
  data.items.push_back({.slot = 1,
                        .amount = "5",
                        .price = 10,
                        .itemType = ItemType::None,
                        .dataSummon = {3, DataSummonType::Skills},
                        .isSold = false});
  data.items.push_back(
      {.slot = 2, .amount = "50", .price = 10, .itemType = ItemType::Emerald, .isSold = false});
  Save(data);
  sheet->Open();
  Frames(30);
  // Two offers are saved but one cell is shown, so from here on a cell's index and its index in
  // the save differ.
  ASSERT_EQ(sheet->itemList().size(), 1u);
  sheet->itemList()[0]->btnBuy->InvokeOnClick();
  EXPECT_EQ(profile->GetEmerald(), LargeNumber(50));
  const auto saved = DataDailyShop::FromJson(profile->GetDataJsonDailyShop());
  ASSERT_TRUE(saved);
  // Cell 0 belongs to saved offer 1. Marking by the cell's index would mark the skipped summon
  // offer as sold and leave the emeralds for sale.
  EXPECT_FALSE(saved->items[0].isSold);
  EXPECT_TRUE(saved->items[1].isSold);
  // A second press of a sold offer grants nothing more.
  sheet->itemList()[0]->btnBuy->InvokeOnClick();
  EXPECT_EQ(profile->GetEmerald(), LargeNumber(50));
}

TEST_F(SheetItemTest, AnUnreadableListIsDrawnAnewAndSaved) {
  // One row with one candidate makes the new draw certain, whatever is rolled.
  std::vector<GenerateData> rows = {{1, {{GenerateItemType::Emerald, "50", 100}}}};
  sheet->collectorGuildGenerateDataSo = &rows;
  profile->SetDataJsonDailyShop("{broken");
  sheet->Open();
  // Read from the profile and not from the tab, to show that the new list has replaced the broken
  // text.
  const auto saved = DataDailyShop::FromJson(profile->GetDataJsonDailyShop());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->items.size(), 1u);
  EXPECT_EQ(saved->items[0].itemType, ItemType::Emerald);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

// The exchange tab, which gives one piece of the chosen hero for two pieces of another.
class SheetExchangeTest : public testing::ProfileTest {
 protected:
  SheetExchangeTest() {
    // Each hero with its own pieces, as the hero table has them, since the tab lists what is owned.
    const ItemType pieces[] = {ItemType::PiecesVashrel, ItemType::PiecesTorvik, ItemType::PiecesPellune};
    // Stops at the shorter of the two lists, so a hero table of another size is not read past its
    // end.
    for (std::size_t i = 0; i < heroTable.heroes.size() && i < std::size(pieces); ++i)
      heroTable.heroes[i].itemTypePiece = pieces[i];
    // The hero table is changed before the game starts, so the game starts with the pieces in
    // place.
    StartGame();
    runtime->templates().RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
    testing::MakePopupLayer(*scene);
    Node& node = scene->AddRoot("SheetExchange");
    // The tab is built while inactive and switched on once its parts exist.
    node.SetActive(false);
    sheet = &node.Add<SheetExchange>();
    sheet->Build(node);
    node.SetActive(true);
    Frames(2);
    sheet->Open();
  }
  SheetExchange* sheet = nullptr;
};

TEST_F(SheetExchangeTest, SevenPiecesGiveAtMostThreeAndLeaveOne) {
  profile->SetValue(ItemType::PiecesBrakka, LargeNumber(7));
  sheet->SetUpGroupCollectPiece(ItemType::PiecesTorvik, 0);
  sheet->SetUpGroupChangePiece(ItemType::PiecesBrakka, 7);
  // 7 / 2 = 3 exchanges, with one piece left over; the number to swap starts at 1.
  EXPECT_EQ(sheet->valueSwapMax, 3);
  EXPECT_EQ(sheet->numberSwap, 1);
  sheet->btnMax->onClick.Emit();
  EXPECT_EQ(sheet->numberSwap, 3);
  sheet->btnRight->onClick.Emit();
  // The step to the right stops at the maximum and does not go on to 4.
  EXPECT_EQ(sheet->numberSwap, 3);
  sheet->OnClickExchange();
  Frames(10);
  // Three exchanges cost six of the seven pieces.
  EXPECT_EQ(profile->GetValue(ItemType::PiecesBrakka), LargeNumber(1));
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber(3));
  // The exchange also clears the chosen hero, so the next one begins with a new choice.
  EXPECT_EQ(sheet->btnCollect.itemType, ItemType::None);
}

TEST_F(SheetExchangeTest, OnePieceCannotBeExchanged) {
  profile->SetValue(ItemType::PiecesBrakka, LargeNumber(1));
  sheet->SetUpGroupCollectPiece(ItemType::PiecesTorvik, 0);
  sheet->SetUpGroupChangePiece(ItemType::PiecesBrakka, 1);
  // One piece makes 1 / 2 = 0 exchanges, so the button is off.
  EXPECT_FALSE(sheet->btnExchange->Interactable());
  // Called directly, past the disabled button, to show that the method itself refuses as well.
  sheet->OnClickExchange();
  EXPECT_EQ(profile->GetValue(ItemType::PiecesBrakka), LargeNumber(1));
}

}  // namespace
}  // namespace lf
