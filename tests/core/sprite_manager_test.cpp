#include "core/sprite_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/engine_fixture.h"

namespace lf::sprites_test {

// Kinds shaped like the game's own, so that the lookups can be shown on a small table.
LF_NAMED_ENUM(Item, int32_t, (Gem, 0), (Coin, 2), (SunStone, 13))
LF_NAMED_ENUM(Reward, int32_t, (Gem, 0), (Coin, 1), (WoodenChest, 3), (Amethyst, 24))
LF_NAMED_ENUM(Attribute, int32_t, (ATTACK, 0), (HEALTH, 1), (EVA, 18))
LF_NAMED_ENUM(Dungeon, int32_t, (Normal, 0), (DungeonGem, 1))

constexpr std::string_view kTable = R"({
  "heroRaritySpriteDatas": [], "spriteTraitRankDatas": [], "spriteTraitEffectDatas": [],
  "iconPreviewItemDatas": [], "iconBlessingDatas": [], "iconRelicDatas": [],
  "itemDatas": [{"type": "Gem", "sprite": "icons/items/gem"}, {"type": "Coin", "sprite": "icons/items/coin"},
                {"type": "Coin", "sprite": "icons/items/second-coin"}],
  "rewardSpriteDatas": [{"rewardType": "Gem", "sprite": "icons/rewards/own-gem"},
                        {"rewardType": "WoodenChest", "sprite": "icons/rewards/wooden-chest"}],
  "statsUpgradeSpriteDatas": [{"type": "ATTACK", "sprite": "icons/stats/attack",
                               "spriteOtherIcStats": "icons/stats-other/attack"}],
  "masterySpriteDatas": [{"type": "HEALTH", "spriteOn": "icons/mastery/health-on",
                          "spriteOff": "icons/mastery/health-off"}],
  "dungeonDatas": [{"type": "DungeonGem", "spriteBanner": ["banners/dungeon-gem", "banners/dungeon-gem-left"],
                    "spriteOtherKey": "icons/items/evil-hunt-key"}]
})";

class SpriteManagerTest : public testing::EngineTest {
 protected:
  std::unique_ptr<SpriteManager> registry = SpriteManager::FromJson(kTable, "test");
};

TEST_F(SpriteManagerTest, RewardsThatAreItemsShowTheItemsPicture) {
  EXPECT_EQ((registry->GetSpriteReward<Reward, Item>(Reward::Gem)), "icons/items/gem")
      << "even though the reward list has its own entry";
  EXPECT_EQ((registry->GetSpriteReward<Reward, Item>(Reward::WoodenChest)), "icons/rewards/wooden-chest");
  EXPECT_EQ((registry->GetSpriteReward<Reward, Item>(Reward::Amethyst)), "");
  EXPECT_EQ((SpriteManager::ConvertEnum<Item>(Reward::Coin)), Item::Coin);
  EXPECT_EQ((SpriteManager::ConvertEnum<Item>(Reward::WoodenChest)), std::nullopt);
}

TEST_F(SpriteManagerTest, TheFirstEntryWinsAndAMissingOneGivesNoPicture) {
  EXPECT_EQ(registry->GetSpriteItemData(Item::Coin), "icons/items/coin");
  EXPECT_EQ(registry->GetSpriteItemData(Item::SunStone), "");
  EXPECT_EQ(registry->GetSpriteStatsUpgradeOther(Attribute::ATTACK), "icons/stats-other/attack");
  EXPECT_EQ(registry->GetSpriteStatsUpgrade(Attribute::EVA), "");
  EXPECT_EQ(registry->GetIconMasterySpriteData(Attribute::HEALTH, true), "icons/mastery/health-on");
  EXPECT_EQ(registry->GetIconMasterySpriteData(Attribute::HEALTH, false), "icons/mastery/health-off");
  EXPECT_THAT(registry->GetSpriteDungeonBannerData(Dungeon::DungeonGem), ::testing::SizeIs(2));
  EXPECT_TRUE(registry->GetSpriteDungeonBannerData(Dungeon::Normal).empty());
  EXPECT_EQ(registry->GetSpriteDungeonDataOtherKey(Dungeon::DungeonGem), "icons/items/evil-hunt-key");
}

TEST_F(SpriteManagerTest, TheGamesRegistryLoadsOnceAndNamesPicturesThatExist) {
  SpriteManager* game = SpriteManager::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(SpriteManager::Instance(), game);
  EXPECT_EQ(errors, 0);
  const auto art = std::filesystem::path(LF_ASSET_DIR) / "art";
  const auto pictures = game->AllPictures();
  EXPECT_GT(pictures.size(), 200u);
  for (const std::string& name : pictures)
    EXPECT_TRUE(std::filesystem::exists(art / (name + ".svg"))) << name;
  EXPECT_EQ(game->GetSpriteItemData(Item::Gem), "icons/items/gem");
}

TEST_F(SpriteManagerTest, AnUnreadableTableGivesNoRegistry) {
  EXPECT_EQ(SpriteManager::FromJson("{ not json", "broken"), nullptr);
  EXPECT_EQ(errors, 1);
}

}  // namespace lf::sprites_test
