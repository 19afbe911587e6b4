/*
 * Checks the shop's rules by calling them directly, with no scene or popup: the chain of claim
 * actions, the weighted draws of summons and spins, the gem price, and the texts and gauge values
 * the panels show. Most cases use hand-picked values at the edge of a range, where a wrong
 * comparison would show. The seeded summon test instead loads the game's tables and compares many
 * pulls with the displayed percentages, so it fails if the draw and the text stop agreeing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/tables/game_tables.h"
#include "engine/time/random.h"
#include "shop/rewards/claim_done_chain.h"
#include "shop/spin/spin_rules.h"
#include "shop/summon/reward_summary.h"
#include "shop/summon/summon_panel_rules.h"
#include "shop/summon/summon_roll.h"

namespace lf {
namespace {

TEST(ClaimDoneChain, ASecondClaimWhileOpenKeepsTheFirstOnesAction) {
  std::vector<std::string> ran;
  ClaimDoneChain chain;
  chain.Add([&] { ran.push_back("first hero"); });
  chain.Add(nullptr);
  chain.Add([&] { ran.push_back("second hero"); });
  chain.Run();
  // The first run empties the chain, so this one must add nothing; otherwise a claim's action
  // would be carried out twice.
  chain.Run();
  EXPECT_EQ(ran, (std::vector<std::string>{"first hero", "second hero"}));
  EXPECT_TRUE(chain.Empty());
}

TEST(SummonRoll, RollsWalkFromTheRarestAndFallBackToTheLowest) {
  // Summed from the back, these rates give 0.1, 0.1, 0.4 and 0.9. A roll takes the first index
  // whose sum is at least the roll, so 0.1 still lands on index 3 and 0.15 passes on to index 1.
  const std::vector<float> rates = {0.5f, 0.3f, 0.0f, 0.1f};
  EXPECT_EQ(RollRarityIndex(rates, 0.0f), 3);  // the first running sum already holds 0
  EXPECT_EQ(RollRarityIndex(rates, 0.1f), 3);
  EXPECT_EQ(RollRarityIndex(rates, 0.15f), 1);  // a rate of 0 is skipped
  EXPECT_EQ(RollRarityIndex(rates, 0.9f), 0);
  EXPECT_EQ(RollRarityIndex(rates, 1.0f), 0);  // beyond the row's sum of 0.9
  EXPECT_EQ(RollRarityIndex({}, 0.5f), 0);
}

TEST(SummonRoll, GemsEqualToThePriceBuyAPullAndLeaveNothing) {
  const LargeNumber price(500);
  EXPECT_TRUE(HaveEnoughGem(LargeNumber(500), price));
  EXPECT_EQ(GemsAfterPaying(LargeNumber(500), price), LargeNumber(0));
  EXPECT_FALSE(HaveEnoughGem(LargeNumber(499), price));
  EXPECT_TRUE(HaveEnoughGem(LargeNumber(1500), LargeNumber(1500)));
}

TEST(SummonRoll, SeededPullsAgreeWithTheRatesThePopupShows) {
  const auto tables = LoadGameTables(DefaultTablesFolder());
  constexpr int kPulls = 100'000;
  for (const int32_t level : {1, 10}) {
    // Rows are stored by level from 1, so level 10 is at index 9; the assertion stops the test if
    // that order changes.
    const auto& rates = tables.summonRates.at(level - 1);
    ASSERT_EQ(rates.level, level);
    // A fixed seed for each level keeps the counts the same from run to run, so a failure can be
    // repeated.
    Random random(20'261'229 + level);
    std::vector<int> counts(rates.rates.size());
    for (int pull = 0; pull < kPulls; ++pull) ++counts.at(RollRarityIndex(rates.rates, random.Value()));
    for (size_t index = 0; index < counts.size(); ++index) {
      // Parsing stops at the percent sign, so "1.5%" becomes 0.015; the comparison is with what
      // the player reads, not with the raw rate.
      const double shown = std::stod(SummonRateText(rates.rates[index])) / 100;
      const double seen = static_cast<double>(counts[index]) / kPulls;
      // Five standard deviations of a binomial share, and the popup's rounding.
      const double allowed = 5 * std::sqrt(shown * (1 - shown) / kPulls) + 0.00005;
      // A shown share of 0.47 allows about 0.0079 either way over 100,000 pulls.
      EXPECT_NEAR(seen, shown, allowed) << "level " << level << " rarity " << index;
    }
  }
}

TEST(SummonTotals, CountByIconInTheOrderItemsFirstCame) {
  SummonTotals totals;
  // The axe comes twice with different rarities, 1 and 4, and must still share one entry.
  for (const SummonResult& pull :
       {SummonResult{"weapons/axe-steel", 1, SummonType::Gears, "weapons/axe-steel"},
        SummonResult{"icons/skills/cryo-crush", 5, SummonType::Skills, "icons/skills/cryo-crush"},
        SummonResult{"weapons/axe-steel", 4, SummonType::Gears, "weapons/axe-steel"},
        SummonResult{"pets/owl/icon", 2, SummonType::Companions, "pets/owl/icon"}})
    ++totals[pull];
  // Copied to a vector so that the comparison covers the order of iteration as well as the counts.
  std::vector<std::pair<std::string, int32_t>> listed;
  for (const auto& [result, count] : totals) listed.emplace_back(result.icon, count);
  EXPECT_EQ(listed, (std::vector<std::pair<std::string, int32_t>>{
                        {"weapons/axe-steel", 2}, {"icons/skills/cryo-crush", 1}, {"pets/owl/icon", 1}}))
      << "the same icon is one item whatever its rarity";
  totals.clear();
  EXPECT_TRUE(totals.empty());
}

TEST(SummonRoll, RatesReadAsThePopupShowsThem) {
  EXPECT_EQ(SummonRateText(0.47f), "47%");
  EXPECT_EQ(SummonRateText(0.015f), "1.5%");
  EXPECT_EQ(SummonRateText(0.001f), "0.1%");
}

TEST(SummonPanel, AdSummonsGrowByOneUpTo35AndGaugesFill) {
  int32_t pulls = kFirstAdSummonPulls;
  // Fourteen steps lead from the first view to the 15th, so ending on 34 also fixes the first
  // summon at 20 pulls.
  for (int view = 1; view < 15; ++view) pulls = NextAdSummonPulls(pulls);
  EXPECT_EQ(pulls, 34) << "the 15th advertisement summon";
  pulls = NextAdSummonPulls(pulls);
  EXPECT_EQ(pulls, 35) << "the 16th and every later one";
  EXPECT_EQ(NextAdSummonPulls(pulls), 35);

  EXPECT_EQ(GetAdLocation(SummonType::Companions), AdLocation::SummonCompanion);
  const auto half = GetSummonGauge(3, 90, 180);
  EXPECT_FLOAT_EQ(half.fill, 0.5f);
  EXPECT_EQ(half.expText, "90/180");
  EXPECT_FLOAT_EQ(GetSummonGauge(4, 400, 180).fill, 1.0f);
  // With 0 experience needed there is no next level: the bar is full and has no text, and nothing
  // may be divided by that 0.
  const auto top = GetSummonGauge(10, 5, 0);
  EXPECT_FLOAT_EQ(top.fill, 1.0f);
  EXPECT_FALSE(top.expText.has_value());
}

TEST(SpinRules, TheDrawAndTheWheelAgreeOnTheSegment) {
  // The running sums are 10, 30 and 100, and each upper bound belongs to its own segment: 10 draws
  // the first, 10.5 the second.
  const std::vector<ItemRewardSpinData> wheel = {{.rate = 10}, {.rate = 20}, {.rate = 70}};
  EXPECT_EQ(DrawSpinSegment(wheel, 10.0f), 0);
  EXPECT_EQ(DrawSpinSegment(wheel, 10.5f), 1);
  EXPECT_EQ(DrawSpinSegment(wheel, 100.0f), 2);
  // Unlike the summon roll, a draw beyond the sum of the rates gives no segment rather than a
  // fallback.
  EXPECT_EQ(DrawSpinSegment({{.rate = 10}}, 50.0f), std::nullopt);

  // Eight segments are 45 degrees wide and the wheel stops at the middle of one, so index 2 gives
  // 2 * 45 + 22.5 = 112.5.
  const std::array<float, 8> angles = {22.5f, 67.5f, 112.5f, 157.5f, 202.5f, 247.5f, 292.5f, 337.5f};
  for (int32_t index = 0; index < 8; ++index) EXPECT_FLOAT_EQ(SpinStopAngle(8, index), angles[index]);

  EXPECT_EQ(SpinCountdownText(86'340), "23h : 59m");
  EXPECT_EQ(SpinCountdownText(59), "00h : 00m");
}

}  // namespace
}  // namespace lf
