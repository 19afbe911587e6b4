/*
 * Checks when the wallet's counters redraw and how a price is coloured against the balance. Place
 * wires a counter of a given kind to a label, and Set changes the balance in the profile. The
 * tests then raise events by hand, or let the profile raise them, and read the label's text to see
 * which counter reacted.
 */
#include "core/wallet/resource_amount_display.h"

#include <gtest/gtest.h>

#include "core/kit/kit.h"

#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "engine/scene/node.h"

namespace lf {
namespace {

class Counters : public testing::SaveTest {
 protected:
  Counters() {
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
  }
  // A counter of kind T on a new node with its label.
  template <class T>
  T& Place(Ref<ui::Label> T::* text) {
    Node& node = scene->AddRoot("counter");
    node.SetActive(false);  // wired before it wakes, as a template is
    node.Add<ui::RectTransform>();
    auto& label = node.Add<ui::Label>();
    T& counter = node.Add<T>();
    // The label field is passed as a pointer to member, so one helper can wire counter types that
    // have no common field to rely on.
    counter.*text = label;
    node.SetActive(true);
    return counter;
  }
  void Set(ItemType type, float amount) { profile->SetValue(type, LargeNumber(amount)); }
  PlayerData* profile;
};

TEST_F(Counters, EachCounterRefreshesOnlyOnItsOwnEvents) {
  Set(ItemType::Coin, 10);
  Set(ItemType::Gem, 5);
  ItemCoin& coins = Place<ItemCoin>(&ItemCoin::txtAmount);
  ItemGem& gems = Place<ItemGem>(&ItemGem::txtAmount);
  TextItem& shards = Place<TextItem>(&TextItem::txtAmount);
  shards.itemType = ItemType::ExpShard;
  Frames(1);
  EXPECT_EQ(coins.txtAmount->text(), "10");
  EXPECT_EQ(gems.txtAmount->text(), "5");

  Set(ItemType::Gem, 7);
  // The gem change is raised by hand here, unlike the coin change further down, which comes from
  // setting the value.
  InGameEvent::TriggerChangeItemType(ItemType::Gem);
  EXPECT_EQ(gems.txtAmount->text(), "7");
  EXPECT_EQ(coins.txtAmount->text(), "10");
  Set(ItemType::Coin, 12);  // raises the coin change itself
  EXPECT_EQ(coins.txtAmount->text(), "12");
  EXPECT_EQ(gems.txtAmount->text(), "7");

  Set(ItemType::ExpShard, 40);
  InGameEvent::TriggerChangeItemType(ItemType::ExpShard);
  EXPECT_EQ(shards.txtAmount->text(), "") << "a text item waits for its icons to land";
  UiGameEvent::TriggerFlyItem(ItemType::ExpShard);
  EXPECT_EQ(shards.txtAmount->text(), "40");
}

TEST_F(Counters, AnAmountTheWalletCannotCoverIsRed) {
  Set(ItemType::Gem, 100);
  Node& node = scene->AddRoot("price");
  node.Add<ui::RectTransform>();
  auto& item = node.Add<BaseItemValue>();
  item.text = node.Add<ui::Label>();
  // The price equals the balance of 100, which still counts as affordable; 101 is the first amount
  // that does not.
  item.SetItem(ItemType::Gem, LargeNumber(100));
  EXPECT_EQ(item.text->color, kit::palette::kText);
  item.SetItem(ItemType::Gem, LargeNumber(101));
  EXPECT_EQ(item.text->color, kit::palette::kUnaffordable);
  // A known colour is put in place first, so that any recolouring by the next call would show. The
  // 500 asked for is well over the 100 owned, yet SetItemNormal only writes the text.
  item.text->color = render::kWhite;
  item.SetItemNormal(ItemType::Gem, LargeNumber(500));
  EXPECT_EQ(item.text->text(), "500");
  EXPECT_EQ(item.text->color, render::kWhite);
}

}  // namespace
}  // namespace lf
