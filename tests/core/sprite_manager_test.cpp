/*
 * Checks how picture names are looked up in a SpriteManager, both one parsed from JSON text and
 * the game's own instance. The lookup tests read a small registry that the fixture parses from
 * kTable anew for each test. The test of the shared instance instead ties the loaded names to real
 * drawings under the asset folder. Failure tests parse their own bad texts and read the error
 * count and log lines kept by the engine fixture.
 */
#include "core/sprite_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/state_spam_enemy.h"
#include "data/tables/attribute_type.h"
#include "data/tables/item_type.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// Coin is listed twice, and Gem stands in both the item and the reward list with different
// pictures, so a lookup that picked the wrong row would return a visibly different name.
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
  EXPECT_EQ((registry->GetSpriteReward(RewardType::Gem)), "icons/items/gem")
      << "even though the reward list has its own entry";
  EXPECT_EQ((registry->GetSpriteReward(RewardType::WoodenChest)), "icons/rewards/wooden-chest");
  // Amethyst has no row in either list, and the result is an empty name rather than a failure.
  EXPECT_EQ((registry->GetSpriteReward(RewardType::Amethyst)), "");
  EXPECT_EQ((SpriteManager::ConvertEnum<ItemType>(RewardType::Coin)), ItemType::Coin);
  // A reward with no item of the same kind converts to nullopt, which is why the chest's picture
  // comes from the reward list.
  EXPECT_EQ((SpriteManager::ConvertEnum<ItemType>(RewardType::WoodenChest)), std::nullopt);
}

TEST_F(SpriteManagerTest, TheFirstEntryWinsAndAMissingOneGivesNoPicture) {
  EXPECT_EQ(registry->GetSpriteItemData(ItemType::Coin), "icons/items/coin");
  EXPECT_EQ(registry->GetSpriteItemData(ItemType::SunStone), "");
  EXPECT_EQ(registry->GetSpriteStatsUpgradeOther(AttributeType::ATTACK), "icons/stats-other/attack");
  EXPECT_EQ(registry->GetSpriteStatsUpgrade(AttributeType::EVA), "");
  EXPECT_EQ(registry->GetIconMasterySpriteData(AttributeType::HEALTH, true), "icons/mastery/health-on");
  EXPECT_EQ(registry->GetIconMasterySpriteData(AttributeType::HEALTH, false), "icons/mastery/health-off");
  EXPECT_THAT(registry->GetSpriteDungeonBannerData(StateSpamEnemy::DungeonGem), ::testing::SizeIs(2));
  EXPECT_TRUE(registry->GetSpriteDungeonBannerData(StateSpamEnemy::Normal).empty());
  EXPECT_EQ(registry->GetSpriteDungeonDataOtherKey(StateSpamEnemy::DungeonGem), "icons/items/evil-hunt-key");
}

TEST_F(SpriteManagerTest, TheGamesRegistryLoadsOnceAndNamesPicturesThatExist) {
  SpriteManager* game = SpriteManager::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(SpriteManager::Instance(), game);
  EXPECT_EQ(errors, 0);
  const auto art = std::filesystem::path(LF_ASSET_DIR) / "art";
  const auto pictures = game->AllPictures();
  EXPECT_GT(pictures.size(), 200u);
  // Names are paths relative to the art folder without an extension, so ".svg" is added before the
  // check.
  for (const std::string& name : pictures)
    EXPECT_TRUE(std::filesystem::exists(art / (name + ".svg"))) << name;
  EXPECT_EQ(game->GetSpriteItemData(ItemType::Gem), "icons/items/gem");
}

TEST_F(SpriteManagerTest, AnUnreadableTableGivesNoRegistry) {
  EXPECT_EQ(SpriteManager::FromJson("{ not json", "broken"), nullptr);
  EXPECT_EQ(errors, 1);
  // The result is dropped on purpose: this case is about the log, which must name both the bad
  // value and the list that holds it.
  SpriteManager::FromJson(R"({"itemDatas": [{"type": "Gems", "sprite": "icons/items/gem"}]})", "misspelt");
  EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("\"Gems\" of \"itemDatas\" is no kind")));
}

}  // namespace
}  // namespace lf
