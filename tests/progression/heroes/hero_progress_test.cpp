/*
 * Checks hero growth: enhancing through levels, promotion gates, milestones and rank ups. Levels
 * are written to the saved values first, then a run is started, which fixes its cost from the
 * level it finds, and experience is added to it. Gems, mastery points and bonuses land as part of
 * each step, so several tests restart the game and read the results back from the save. The
 * upgrade table belongs to the fixture and has to be handed to the roster of each new start where
 * levels are to be gained.
 */
#include "progression/heroes/hero_progress.h"

#include <gtest/gtest.h>

#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

// The profile's three heroes with pieces and two milestones each (attack at 20, health at 101), over an
// upgrade table whose level n costs 10 n experience and pays n gems.
class HeroProgressTest : public testing::ProfileTest {
 protected:
  HeroProgressTest() {
    const ItemType pieces[] = {ItemType::PiecesVashrel, ItemType::PiecesTorvik, ItemType::PiecesPellune};
    // Ids run from 0 to 2 and serve as indexes. The attack milestone is worth 5, 6 or 7 by id, so
    // a sum shows which heroes were paid.
    for (ItemHeroData& hero : heroTable.heroes) {
      hero.itemTypePiece = pieces[hero.id];
      hero.effects = {{20, AttributeType::ATTACK, 5 + hero.id}, {101, AttributeType::HEALTH, 7}};
    }
    // The index is the level itself, hence a row for level 0: row 57 costs 570 and pays 57 gems.
    for (int32_t level = 0; level < kMaxLevelHero; ++level)
      upgrades.levels.push_back({10 * level, RewardType::Gem, level});
    // Each gate costs 300 gems and has one bonus per rank, from 100 to 105, so the bonus paid
    // tells which rank was read.
    for (const int32_t gate : kPromotionLevels) {
      PromotionData promotion;
      for (int rank = 0; rank < 6; ++rank) promotion.ownerEffect.emplace_back(static_cast<float>(100 + rank));
      promotion.maxLevel = gate;
      promotion.itemValueLargeNumber = {{ItemType::Gem, LargeNumber(300)}};
      upgrades.promotions.push_back(promotion);
    }
    // The roster exists once the game has started, so the table is given to it afterwards.
    StartGame();
    roster->dataUpdateHeroSo = &upgrades;
  }
  const ItemHeroData& Hero(int id) const { return heroTable.heroes[static_cast<std::size_t>(id)]; }
  LargeNumber Owned(AttributeType stat) const {
    return PlayerData::GetPercentOwnedOfType(stat, OwnedType::Hero);
  }

  HeroUpgradeTable upgrades;
};

TEST(HeroRules, ExperiencePerEnhanceIsTruncatedAndPricesGrowByFive) {
  struct Case {
    float bonus;
    int32_t gain;
  };
  // A bonus of 5 percent on 50 makes 52.5, which is cut to 52 and not rounded to 53.
  for (const Case c : {Case{0, 50}, Case{30, 65}, Case{5, 52}})
    EXPECT_EQ(hero_rules::ExpPerEnhance(c.bonus), c.gain);
  // The price is 10 + 5 per rank up already done: 20 after two, 25 after three.
  EXPECT_EQ(hero_rules::PiecesForRankUp(3), 25);
  EXPECT_EQ(hero_rules::PiecesForRankUp(2), 20);
  EXPECT_EQ(hero_rules::AdsForRankUp(2), 15);
  EXPECT_EQ(hero_rules::PromotionStars(100), 2);
  EXPECT_EQ(hero_rules::PromotionStars(140), 4);
  EXPECT_EQ(hero_rules::PromotionStars(180), 6);
  struct Promote {
    int32_t level, shown;
  };
  // Counts the gates reached in steps of 20 from level 100, so 119 still shows 1 and 120 shows 2.
  // Below 100 it is 0.
  for (const Promote p : {Promote{99, 0}, Promote{100, 1}, Promote{119, 1}, Promote{120, 2}, Promote{200, 6}})
    EXPECT_EQ(hero_rules::PromoteLevel(p.level), p.shown) << p.level;
  EXPECT_FLOAT_EQ(hero_rules::RepeatInterval(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(hero_rules::RepeatInterval(0.5f), 0.2f);
}

TEST_F(HeroProgressTest, ARunChargesItsFirstCostForEveryLevelAndPaysEachLevelAsItIsSaved) {
  // Has to be saved before the run starts, because the run takes its cost of 570 from this level.
  Prefs::SetInt("levelHeroCurrent0", 57);
  LevelUpRun run = HeroProgress::StartRun();
  EXPECT_EQ(run.cost, 570);
  // The amount tells the two ways of charging apart. Three times 570 leaves 12 over, but by the
  // rows' own costs 570 + 580 + 590 = 1740 would exceed these 1722 and give two levels.
  const LevelUpOutcome outcome = HeroProgress::AddExperience(Hero(0), run, 3 * 570 + 12);
  EXPECT_EQ(outcome.levelsGained, 3) << "rows 58 and 59 cost more, yet the run charges 570 each";
  EXPECT_EQ(HeroProgress::Level(), 60);
  EXPECT_EQ(HeroProgress::Experience(), 12);
  EXPECT_EQ(profile->GetGem(), LargeNumber(57 + 58 + 59)) << "rows 57, 58 and 59 are paid";
  EXPECT_EQ(profile->GetExpHero(), LargeNumber(3)) << "a common mastery point a level";
  // Takes the level reached and the levels gained, and adds up the rows that were left behind: 57,
  // 58 and 59.
  const auto [type, amount] = HeroProgress::RunReward(60, 3);
  EXPECT_EQ(type, RewardType::Gem);
  EXPECT_EQ(amount, LargeNumber(57 + 58 + 59));

  // An enhance that joins the run keeps its cost.
  EXPECT_EQ(HeroProgress::AddExperience(Hero(0), run, 570).levelsGained, 1);
  // The outcome tells the levels of one call, while the run adds them up over all its calls: 3 +
  // 1.
  EXPECT_EQ(run.levelsGained, 4);

  RestartGame();  // nothing waits for an animation
  EXPECT_EQ(HeroProgress::Level(), 61);
  EXPECT_EQ(profile->GetGem(), LargeNumber(57 + 58 + 59 + 60));
}

TEST_F(HeroProgressTest, ARunStopsAtAClosedGateWhereLeftOverExperienceIsLostUntilThePromotion) {
  Prefs::SetInt("levelHeroCurrent0", 99);
  LevelUpRun run = HeroProgress::StartRun();
  // The amount would pay for two levels at 990, but the gate at 100 stops the run after one and
  // the other 990 are dropped.
  EXPECT_EQ(HeroProgress::AddExperience(Hero(0), run, 990 * 2).levelsGained, 1);
  EXPECT_EQ(HeroProgress::Level(), 100);
  EXPECT_TRUE(HeroProgress::IsAtGate(100));
  EXPECT_EQ(HeroProgress::Experience(), 0);

  const PromotionData& gate = *HeroProgress::PromotionAt(100);
  // The level just gained paid 99 gems, which is short of the price of 300.
  EXPECT_FALSE(HeroProgress::Promote(Hero(0), gate)) << "300 gems are not there";
  profile->SetValue(ItemType::Gem, LargeNumber(1000));
  // The rank is read when the promotion is bought. A has index 3 in the gate's bonus list, which
  // gives 103.
  Prefs::SetEnum("rankHero0", HeroRarityType::A);
  const std::optional<LargeNumber> bonus = HeroProgress::Promote(Hero(0), gate);
  ASSERT_TRUE(bonus);
  EXPECT_EQ(*bonus, LargeNumber(103)) << "the bonus of the hero's rank, A";
  RestartGame();  // price, gate and bonus landed together
  EXPECT_EQ(profile->GetGem(), LargeNumber(700));
  EXPECT_EQ(Saved("IsMaxLevelHeroPromotion00"), "False");
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Hero), LargeNumber(103));
  EXPECT_FALSE(HeroProgress::IsAtGate(100));
  EXPECT_FALSE(HeroProgress::Promote(Hero(0), gate)) << "a lifted gate is not bought twice";

  // The restart made a new roster, which needs the table again before the next run. Row 100 costs
  // 1000, so the experience below pays for exactly one level beyond the gate.
  roster->dataUpdateHeroSo = &upgrades;
  run = HeroProgress::StartRun();
  EXPECT_EQ(HeroProgress::AddExperience(Hero(0), run, 1000).levelsGained, 1);
}

TEST_F(HeroProgressTest, CrossingAMilestoneGrantsEveryOwnedHerosOwnMilestoneOnce) {
  // Only Torvik stays locked. Pellune isn't the hero being enhanced, yet it gains its own
  // milestone as well.
  Prefs::SetEnum("Pellune", StatsMission::Unlock);
  Prefs::SetInt("levelHeroCurrent0", 19);
  LevelUpRun run = HeroProgress::StartRun();
  const LevelUpOutcome outcome = HeroProgress::AddExperience(Hero(0), run, 190);
  // The outcome lists just the enhanced hero's milestone of 5, while the roster gains 5 + 7 = 12.
  ASSERT_EQ(outcome.milestones.size(), 1u);
  EXPECT_EQ(outcome.milestones[0].stat, AttributeType::ATTACK);
  EXPECT_EQ(outcome.milestones[0].value, 5);
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Hero), LargeNumber(5 + 7))
      << "Vashrel's 5 and Pellune's 7; locked Torvik adds nothing";
  EXPECT_TRUE(HeroProgress::AddExperience(Hero(0), run, 190).milestones.empty());

  // A hero obtained later gains only its own milestones reached so far.
  Prefs::SetEnum("Torvik", StatsMission::Unlock);
  // Torvik catches up with its attack milestone of 6, for 18 in all. The health one waits for
  // level 101, so that bonus stays at zero.
  HeroProgress::GrantReachedMilestones(Hero(1));
  EXPECT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Hero), LargeNumber(5 + 7 + 6));
  EXPECT_EQ(roster->GetPercentOwnedHpOfOwnedType(OwnedType::Hero), LargeNumber::Zero());
}

TEST_F(HeroProgressTest, ARankUpTakesItsPiecesRaisesThePriceAndTellsTheScreens) {
  // Created before the first rank up so that it also records the events sent by it.
  testing::EventLog<UiGameEvent> events;
  const ItemHeroData& torvik = Hero(1);  // base rank B
  // The first rank up costs 10, so 9 pieces fail. With 25, the first leaves 15 and the second
  // takes exactly those.
  profile->SetValue(ItemType::PiecesTorvik, LargeNumber(9));
  EXPECT_FALSE(HeroProgress::RankUp(torvik, true));
  profile->SetValue(ItemType::PiecesTorvik, LargeNumber(25));
  EXPECT_EQ(HeroProgress::RankUp(torvik, true), HeroRarityType::A);
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber(15));
  EXPECT_EQ(HeroProgress::RankUp(torvik, true), HeroRarityType::S) << "the second costs 15";
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber::Zero());
  // With false the rank up is paid by views and takes no pieces, so it goes through with a stock
  // of zero.
  EXPECT_EQ(HeroProgress::RankUp(torvik, false), HeroRarityType::SS) << "views already collected pay";
  EXPECT_FALSE(HeroProgress::RankUp(torvik, false)) << "SS is the top";
  RestartGame();
  EXPECT_EQ(Saved("rankHero1"), "SS");
  EXPECT_EQ(Saved("CountUpgradeRank1"), "3");
  // The bonuses of the three rank ups add up to 60; a later one doesn't replace the earlier ones.
  EXPECT_EQ(roster->GetPercentOwnedUpgradeRank(1), LargeNumber(10 + 20 + 30));
  ASSERT_FALSE(events.records.empty());
  EXPECT_EQ(events.records.back().EventType, UiGameEventType::UpdateRankHero);
}

}  // namespace
}  // namespace lf
