#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "progression/relics/relic_rules.h"

namespace lf {
namespace {

using relic_rules::Offer;

TEST(RelicRules, TheGatesStandAtShownLevelsHundredToHundredEighty) {
  EXPECT_EQ(relic_rules::GateIndex(98), -1);
  EXPECT_EQ(relic_rules::GateIndex(99), 0);
  EXPECT_EQ(relic_rules::GateIndex(100), -1);
  EXPECT_EQ(relic_rules::GateIndex(119), 1);
  EXPECT_EQ(relic_rules::GateIndex(179), 4);
  EXPECT_EQ(relic_rules::GateIndex(199), -1);
  EXPECT_EQ(relic_rules::PromotionKey(5, 0), "isPromotion50");
}

TEST(RelicRules, TheUnitOfXIsWhatFollowsItInTheDescription) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Companions deal X% more damage.", "%"},
      {"Every X seconds, a skill is cast.", "s"},
      {"Lasts X seconds longer and burns Y% harder.", "s"},
      {"Star Cataclysm sends X more stars.", ""},
      {"A Xylophone plays for 5 seconds, 10% louder.", std::nullopt},
      {"Once a wave, every skill is ready at once.", std::nullopt},
  };
  for (const auto& [text, unit] : cases) EXPECT_EQ(relic_rules::UnitOfX(text), unit) << text;
  EXPECT_EQ(relic_rules::ShownY(1.98f), 1.0f);
  EXPECT_EQ(relic_rules::ShownY(4.0f), 4.0f);
}

TEST(RelicRules, TheWindowOffersOneWayOnByStateLevelGateAndWallet) {
  struct Case {
    const char* what;
    StatsMission state;
    int32_t level;
    bool bought, adLeft, affordable;
    bool enhance, adEnhance, promotion, maxLevel, equipPressable, unowned;
  };
  const Case cases[] = {
      {"not found", StatsMission::Lock, 0, false, true, true, false, false, false, false, false, true},
      {"owned, affordable", StatsMission::Unlock, 10, false, true, true, true, false, false, false, true,
       false},
      {"short, views left", StatsMission::Unlock, 10, false, true, false, false, true, false, false, true,
       false},
      {"short, no views", StatsMission::Selected, 10, false, false, false, true, false, false, false, false,
       false},
      {"gate not bought", StatsMission::Selected, 99, false, true, false, false, false, true, false, false,
       false},
      {"gate bought", StatsMission::Selected, 99, true, false, true, true, false, false, false, false, false},
      {"top level", StatsMission::Unlock, 199, false, true, true, false, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    const Offer offer = relic_rules::OfferFor(c.state, c.level, c.bought, c.adLeft, c.affordable);
    EXPECT_EQ(offer.enhance, c.enhance) << c.what;
    EXPECT_EQ(offer.adEnhance, c.adEnhance) << c.what;
    EXPECT_EQ(offer.promotion, c.promotion) << c.what;
    EXPECT_EQ(offer.maxLevel, c.maxLevel) << c.what;
    EXPECT_EQ(offer.equipPressable, c.equipPressable) << c.what;
    EXPECT_EQ(offer.unowned, c.unowned) << c.what;
    EXPECT_EQ(offer.equip, !c.unowned) << c.what;
  }
}

// A find always finds a relic not yet owned, even where the rates leave types out or the table's rates
// do not add up to 100, and finds nothing only once all 28 are owned.
TEST(RelicRules, EveryFindGivesANewRelicUntilAllAreOwned) {
  std::mt19937 engine(7);
  const auto random = [&engine](int low, int high) {
    return std::uniform_int_distribution<int>(low, high - 1)(engine);
  };
  for (const std::vector<int32_t>& rates :
       {std::vector<int32_t>{10, 20, 30, 10, 10, 10, 10}, std::vector<int32_t>{0, 0, 50, 0, 0, 0, 0},
        std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0}, std::vector<int32_t>(28, 5)}) {
    std::set<int32_t> owned;
    for (int find = 0; find < 28; ++find) {
      const int32_t id = relic_rules::DrawUnownedRelic(
          rates, 28, [&owned](int32_t relic) { return owned.contains(relic); }, random);
      ASSERT_GE(id, 0);
      ASSERT_LT(id, 28);
      ASSERT_TRUE(owned.insert(id).second) << "relic " << id << " found twice";
    }
    EXPECT_EQ(relic_rules::DrawUnownedRelic(rates, 28, [](int32_t) { return true; }, random), -1);
  }
}

TEST(RelicRules, TheTypeFollowsTheRatesAmongTypesLeft) {
  std::mt19937 engine(3);
  const auto random = [&engine](int low, int high) {
    return std::uniform_int_distribution<int>(low, high - 1)(engine);
  };
  const std::vector<int32_t> rates{90, 10, 0, 0, 0, 0, 0};
  std::vector<int> byType(7, 0);
  for (int n = 0; n < 2000; ++n)
    ++byType[relic_rules::DrawUnownedRelic(rates, 28, [](int32_t) { return false; }, random) / 4];
  EXPECT_NEAR(byType[0] / 2000.0, 0.9, 0.03);
  EXPECT_NEAR(byType[1] / 2000.0, 0.1, 0.03);
  EXPECT_EQ(byType[2], 0);
}

}  // namespace
}  // namespace lf
