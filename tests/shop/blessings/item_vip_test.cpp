#include "shop/blessings/item_vip.h"

#include <gtest/gtest.h>

#include "data/profile_fixture.h"

namespace lf {
namespace {

// The VIP cell over a table of ranks that need 5, 10, 20 ... views, each giving 1 percent more attack
// and 2 more health than the last.
class ItemVipTest : public testing::ProfileTest {
 protected:
  ItemVipTest() {
    StartGame();
    for (int row = 0; row < 11; ++row)
      table.push_back({.ads = 5 << row, .attack = 0.01f * row, .health = 0.02f * row});
  }

  ItemVip& MakeCell() {
    Node& node = scene->AddRoot("vip");
    node.SetActive(false);
    auto& cell = node.Add<ItemVip>();
    cell.dataBlessingVipSo = &table;
    cell.txtLevel = node.AddChild("level").Add<ui::Label>();
    cell.txtPercentOwnedAtk = node.AddChild("attack").Add<ui::Label>();
    cell.txtPercentOwnedHp = node.AddChild("health").Add<ui::Label>();
    node.SetActive(true);
    return cell;
  }
  LargeNumber Attack() { return roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Blessing); }

  std::vector<VipBlessingItem> table;
};

TEST_F(ItemVipTest, TheRankFollowsTheWatchedViewsAndItsBonusIsTheNextRowsOnce) {
  ItemVip& cell = MakeCell();
  EXPECT_EQ(cell.level, -1);
  EXPECT_EQ(cell.txtLevel->text(), "Vip 0");
  EXPECT_EQ(Attack(), LargeNumber::Zero());

  profile->SetWatchAdsCount(5);
  EXPECT_EQ(cell.level, 0);
  EXPECT_EQ(cell.txtLevel->text(), "Vip 1");
  EXPECT_EQ(Attack(), LargeNumber(1));

  // Past several ranks at once: straight to the highest, its row's bonus in force.
  profile->SetWatchAdsCount(45);
  EXPECT_EQ(cell.level, 3);
  EXPECT_EQ(Attack().ToString(), LargeNumber(4).ToString());
  EXPECT_EQ(SecurePlayerPrefs::GetInt("levelBlessingVipItem"), 3);
  EXPECT_EQ(errors, 0);
}

TEST_F(ItemVipTest, TheRankIsKeptAcrossARestartWithoutAddingItsBonusAgain) {
  profile->SetWatchAdsCount(10);
  MakeCell();
  const LargeNumber before = Attack();
  RestartGame();
  ItemVip& cell = MakeCell();
  EXPECT_EQ(cell.level, 1);
  EXPECT_EQ(Attack(), before);
}

}  // namespace
}  // namespace lf
