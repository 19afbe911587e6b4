/*
 * Checks the rules behind the collectible screens as plain functions, without a scene or a
 * profile: filling in descriptions, fragment bars, gear names, number rounding, picking the last
 * owned items and repeated enhancing. Each test passes values in and compares what comes back, and
 * callbacks stand in for the text tables and the fragment stock.
 */
#include <gtest/gtest.h>

#include "core/collection_util.h"
#include "progression/collectibles/collectible_rules.h"

namespace lf::collectible_rules {
namespace {

TEST(CollectibleRulesTest, DescriptionsTakeTheirValueInPlaceOfEveryWholeX) {
  const struct {
    const char* text;
    float value;
    const char* filled;
  } cases[] = {
      {"Deals X% damage.", 1.5f, "Deals <color=orange>150%</color> damage."},
      {"Speed rises to X.", 2, "Speed rises to <color=orange>2</color>."},
      {"X hits of X%", 0.5f, "<color=orange>0.5</color> hits of <color=orange>50%</color>"},
      {"Xenon and BOX stay", 3, "Xenon and BOX stay"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CollectionUtil::ReplaceX(c.text, LargeNumber(c.value)), c.filled) << c.text;
}

TEST(CollectibleRulesTest, AFragmentBarFillsTowardsItsCostAndIsEmptyWhenNothingIsOwed) {
  EXPECT_EQ(Fragments(3, 4).text, "3/4");
  EXPECT_FLOAT_EQ(Fragments(3, 4).fill, 0.75f);
  EXPECT_FALSE(Fragments(3, 4).ready);
  // More fragments than needed still give a full bar of 1, and a cost of 0 gives 0 where a plain
  // division would have no finite result.
  EXPECT_FLOAT_EQ(Fragments(9, 4).fill, 1);
  EXPECT_TRUE(Fragments(4, 4).ready);
  EXPECT_FLOAT_EQ(Fragments(5, 0).fill, 0);
}

TEST(CollectibleRulesTest, TheTwoHighestGearRaritiesFollowTheKindWord) {
  // Stands in for the text tables by returning what follows the last underscore of a key, or the
  // whole key if it has none.
  const auto localize = [](std::string_view key) { return std::string(key.substr(key.rfind('_') + 1)); };
  GearData gear;
  gear.type = "Axe";
  gear.rarity = GearRarity::Legendary;
  EXPECT_EQ(GearFullName(gear, localize), "Legendary Axe");
  gear.rarity = GearRarity::OfDarkness;
  EXPECT_EQ(GearRarityKey(gear.rarity), "weaponRarity_of Darkness");
  EXPECT_EQ(GearFullName(gear, localize), "Axe of Darkness");
}

TEST(CollectibleRulesTest, SpeedsRoundHalvesToEvenAndDropTrailingZeros) {
  // 1.125 is exact in binary and so a true tie between 1.12 and 1.13; the even last digit wins.
  EXPECT_EQ(ShortFloat(RoundHalfEven2(1.125f)), "1.12");
  EXPECT_EQ(ShortFloat(RoundHalfEven2(0.8f)), "0.8");
  EXPECT_EQ(ShortFloat(2.0f), "2");
}

TEST(CollectibleRulesTest, TheLastOwnedItemsAreTheCandidatesInTableOrder) {
  const std::vector<bool> owned{true, false, true, true, false, true};
  // Places 0, 2, 3 and 5 are owned. The last three are kept in rising order, and asking for more
  // than there are returns all four.
  EXPECT_EQ(LastOwned(owned, 3), (std::vector<int32_t>{2, 3, 5}));
  EXPECT_EQ(LastOwned(owned, 9), (std::vector<int32_t>{0, 2, 3, 5}));
}

TEST(CollectibleRulesTest, EnhancingWhilePossibleCountsTheLevelsGained) {
  int fragments = 7;
  int level = 3;
  // The condition is asked before each step: fragments go 7, 5, 3, 1 and the level goes from 3 to
  // 6. If the first answer is no, the result is empty, so a caller can tell that nothing was
  // raised.
  const auto result = EnhanceWhilePossible(
      "icon", level, [&] { return fragments >= 2; },
      [&] {
        fragments -= 2;
        ++level;
      });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->PrevLevel, 3);
  EXPECT_EQ(result->NewLevel(), 6);
  EXPECT_FALSE(EnhanceWhilePossible("icon", level, [] { return false; }, [] {}));
}

}  // namespace
}  // namespace lf::collectible_rules
