/*
 * Checks a stat upgrade row, from pressing and holding its button to prices, free levels, locks
 * and its place in the panel. Each test prepares levels and coins in a memory ledger, builds rows
 * with Row and then either drives the button or calls UpdateStat to buy directly. The ledger
 * raises coin and unlock events, through which rows react to changes that they did not make
 * themselves. A listener in the scene counts how often the end of a hold is announced, which must
 * happen once per hold.
 */
#include <gtest/gtest.h>

#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "progression/stats/memory_stat_ledger.h"
#include "progression/stats/stat_item.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// Counts how often the battle is told that a hold of the upgrade button ended.
struct SettledCounter : Behaviour, QBEventListener<InGameEvent> {
  int settled = 0;
  void OnCreate() override { QBEventManager::AddListener<InGameEvent>(this); }
  void OnQBEvent(InGameEvent record) override {
    if (record.EventType == InGameEventType::UpdateTotalStatsEnd) ++settled;
  }
};

// Gives all rows the same cheap curve, so tests can compare them freely.
UpgradesStatTable Curves() {
  UpgradesStatTable table;
  const StatData cheap{.a = 20,
                       .b = 5,
                       .d = 1,
                       .r1 = 0.01,
                       .r2 = 0.01,
                       .maxLevel = 6000,
                       .valueLevel1 = 10,
                       .valueIncreasePerLevel = 2};
  for (const AttributeType stat : stat_rules::kRows) table.attributeMap[stat] = cheap;
  // A low top level lets tests reach the maximum of this stat, which is also what opens the double
  // shot.
  table.attributeMap[AttributeType::ATTACK_SPEED].maxLevel = 199;
  return table;
}

class StatRowTest : public testing::EngineTest {
 protected:
  StatItem& Row(AttributeType stat, StatsHeroControl* panel = nullptr) {
    // Built whole while inactive, as a template is, so that each part wakes with its fields set.
    Node& node = panel ? panel->node().AddChild(std::string(ToString(stat)))
                       : scene->AddRoot(std::string(ToString(stat)));
    node.SetActive(false);
    node.Add<ui::RectTransform>().sizeDelta = {1040, 124};
    auto& row = node.Add<StatItem>();
    row.attributeType = stat;
    row.ledger = &ledger;
    row.data = curves.GetStatData(stat);
    // Copies the stat and level that this row waits for from the shared rules. Rows without a lock
    // keep the defaults.
    if (const auto lock = stat_rules::LockOf(stat)) {
      row.attributeTypeUnlock = lock->stat;
      row.levelUnlock = lock->level;
    }
    row.Build(node);
    if (panel) {
      // The row joins the panel's list before it wakes, so the backgrounds are already laid out
      // when it first shows.
      row.statsHeroControl = *panel;
      panel->statItems.push_back(row);
      panel->LayBackgrounds();
    }
    node.SetActive(true);
    Frames();
    return row;
  }
  // Signals the finger going down and nothing more. The hold goes on through the frames that
  // follow until Release.
  static void Press(StatItem& row) { row.buttonUpgrade->button->onDown.Emit(); }
  static void Release(StatItem& row) { row.buttonUpgrade->button->onUp.Emit(); }

  // Declared before the ledger, which keeps a reference to it: members are built in this order and
  // destroyed in the reverse one.
  UpgradesStatTable curves = Curves();
  MemoryStatLedger ledger{curves};
};

TEST_F(StatRowTest, BuyingChargesTheShownPriceAndShowsTheNextLevel) {
  ledger.SetLevel(AttributeType::ATTACK, 9);
  // Costs are indexed by the level owned, so GetCost(9) pays for the step from 9 to 10.
  const LargeNumber price = curves.GetStatData(AttributeType::ATTACK)->GetCost(9);
  ledger.SetCoin(price + LargeNumber(5));
  StatItem& row = Row(AttributeType::ATTACK);
  // The row shows the level that the next purchase brings, one above the 9 in the ledger.
  EXPECT_EQ(row.level(), 10);
  EXPECT_EQ(row.txtLevel->text(), "LV 10");

  Press(row);
  Release(row);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), 10);
  EXPECT_EQ(row.level(), 11);
  EXPECT_EQ(ledger.Coins(), LargeNumber(5));
  EXPECT_EQ(row.coinUpgrade(), curves.GetStatData(AttributeType::ATTACK)->GetCost(10));
  // Each paid upgrade counts towards the offer of free levels.
  EXPECT_EQ(ledger.GetCountShowAd(AttributeType::ATTACK), 1);
}

TEST_F(StatRowTest, APressThatTheCoinsDoNotCoverBuysNothing) {
  StatItem& row = Row(AttributeType::HEALTH);
  const LargeNumber price = row.coinUpgrade();
  // Short by a little: the button turns grey and the press is refused.
  ledger.SetCoin(price - LargeNumber(1));
  Press(row);
  Release(row);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::HEALTH), 0);
  EXPECT_EQ(ledger.Coins(), price - LargeNumber(1));
  EXPECT_FALSE(row.buttonUpgrade->isUpgrade());

  // The price is checked when buying, even if the button still looks affordable.
  ledger.SetCoin(price);
  ASSERT_TRUE(row.buttonUpgrade->isUpgrade());
  // Buys directly, past the button's own check, to show that the purchase compares the price
  // itself.
  row.UpdateStat(0.1f);
  row.UpdateStat(0.1f);  // the first took every coin
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::HEALTH), 1);
  EXPECT_EQ(ledger.Coins(), LargeNumber());
}

TEST_F(StatRowTest, HoldingRepeatsAfterAPauseAndReleasingSettlesOnce) {
  auto& counter = scene->AddRoot("counter").Add<SettledCounter>();
  ledger.SetCoin(LargeNumber(1.0f, 5));
  StatItem& row = Row(AttributeType::ATTACK);
  Press(row);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), 1);  // on the press itself
  // 11 frames at 60 a second are about 0.18 s. The two frames further down bring the hold to about
  // 0.22 s, just past the pause.
  Frames(11);                                                 // under the 0.2 s pause
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), 1);
  Frames(2);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), 2);
  Frames(60);  // a second more: one every 0.1 s
  // Ten repeats on top of level 2 give 12, with one either way for frame rounding. The hold is
  // still below the two seconds at which the repeat quickens.
  EXPECT_NEAR(ledger.GetLevelStats(AttributeType::ATTACK), 12, 1);
  Release(row);
  const int32_t held = ledger.GetLevelStats(AttributeType::ATTACK);
  Frames(30);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), held);
  EXPECT_EQ(counter.settled, 1);

  // A tap buys one level and settles once too.
  Press(row);
  Release(row);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), held + 1);
  EXPECT_EQ(counter.settled, 2);
}

TEST_F(StatRowTest, AHoldStopsWhenTheCoinsRunOut) {
  StatItem& row = Row(AttributeType::ATTACK);
  const StatData& curve = *curves.GetStatData(AttributeType::ATTACK);
  // Exactly the price of the first three levels, while the two seconds of holding leave time for
  // many more.
  ledger.SetCoin(curve.GetCost(0) + curve.GetCost(1) + curve.GetCost(2));
  Press(row);
  Frames(120);
  Release(row);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), 3);
  EXPECT_EQ(ledger.Coins(), LargeNumber());
}

TEST_F(StatRowTest, AfterSixUpgradesAShortPriceOffersThreeFreeLevels) {
  const StatData& curve = *curves.GetStatData(AttributeType::ATTACK);
  LargeNumber six;
  for (int level = 0; level < 6; ++level) six = six + curve.GetCost(level);
  ledger.SetCoin(six);
  StatItem& row = Row(AttributeType::ATTACK);
  // Upgrades 1 to 5 are paid from the sum above, which covers the costs at levels 0 to 5 and
  // nothing beyond.
  for (int i = 0; i < 5; ++i) row.UpdateStat(0.1f);
  EXPECT_FALSE(row.btnAds->node().activeSelf()) << "five upgrades are not enough";
  row.UpdateStat(0.1f);  // the sixth spends the last coin
  EXPECT_TRUE(row.btnAds->node().activeSelf());
  EXPECT_FALSE(row.buttonUpgrade->node().activeSelf());

  row.GrantAdLevels();  // as a completed view does
  // Six bought levels and three free ones, with no coins taken. The count goes back to 0, so the
  // next offer has to be earned again.
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK), 9);
  EXPECT_EQ(ledger.Coins(), LargeNumber());
  EXPECT_EQ(ledger.GetCountShowAd(AttributeType::ATTACK), 0);
  EXPECT_FALSE(row.btnAds->node().activeSelf());
  EXPECT_TRUE(row.buttonUpgrade->node().activeSelf());
}

TEST(StatRepeat, QuickensOnlyOnceTheHoldClockReachesTwoSeconds) {
  EXPECT_FLOAT_EQ(stat_rules::RepeatInterval(0.2f), 0.1f);
  // The limit belongs to the fast side: 1.99 s still repeats every 0.1 s, while 2.0 s already
  // repeats every 0.02 s.
  EXPECT_FLOAT_EQ(stat_rules::RepeatInterval(1.99f), 0.1f);
  EXPECT_FLOAT_EQ(stat_rules::RepeatInterval(2.0f), 0.02f);
}

TEST(StatValueText, SharesReadAsPercentsAndOtherStatsAsTheyStand) {
  struct Case {
    AttributeType stat;
    LargeNumber value;
    bool asShare;
    const char* shown;
  };
  // A share is multiplied by 100 for display, so 0.25 reads 25% and 1.2 reads 120%, while a plain
  // value gets no sign.
  for (const Case& c : {Case{AttributeType::CRITICAL_CHANCE, LargeNumber(0.25f), true, "25%"},
                        Case{AttributeType::CRITICAL_DAMAGE, LargeNumber(1.2f), true, "120%"},
                        Case{AttributeType::ATTACK, LargeNumber(120), false, "120"}}) {
    EXPECT_EQ(stat_rules::ValueText(c.stat, c.value, c.asShare), c.shown) << ToString(c.stat);
  }
}

TEST_F(StatRowTest, AnExtraShotOpensWhenTheStatBeforeItIsMaxed) {
  // Two upgrades below the top level of 199, so that the first purchase can prove that 198 does
  // not open the double shot yet.
  ledger.SetLevel(AttributeType::ATTACK_SPEED, 197);
  ledger.SetCoin(LargeNumber(1.0f, 30));
  StatItem& speed = Row(AttributeType::ATTACK_SPEED);
  StatItem& doubleShot = Row(AttributeType::DOUBLE_SHOT);
  StatItem& tripleShot = Row(AttributeType::TRIPLE_SHOT);
  EXPECT_TRUE(doubleShot.isLock());
  EXPECT_TRUE(doubleShot.lockObj->activeSelf());
  EXPECT_FALSE(doubleShot.buttonUpgrade->node().activeSelf());

  speed.UpdateStat(0.1f);  // 198
  EXPECT_TRUE(doubleShot.isLock());
  speed.UpdateStat(0.1f);  // 199, the highest
  EXPECT_FALSE(doubleShot.isLock());
  EXPECT_FALSE(doubleShot.lockObj->activeSelf());
  EXPECT_TRUE(doubleShot.buttonUpgrade->node().activeSelf());
  EXPECT_TRUE(tripleShot.isLock());  // waits for the double shot
  EXPECT_TRUE(speed.maxLevelObj->activeSelf());
  EXPECT_FALSE(speed.buttonUpgrade->node().activeSelf());
}

// The repeat that buys the highest level hides the button under the finger, from inside itself: the hold
// ends right there, once, and the battle hears that the stats settled.
TEST_F(StatRowTest, AHoldThatMaxesTheRowEndsWithItsButtonAndSettlesOnce) {
  auto& counter = scene->AddRoot("counter").Add<SettledCounter>();
  // Three levels are left: one is bought on the press and two by repeats, at about 0.2 s and 0.3
  // s, well within the 60 frames.
  ledger.SetLevel(AttributeType::ATTACK_SPEED, 196);
  ledger.SetCoin(LargeNumber(1.0f, 30));
  StatItem& speed = Row(AttributeType::ATTACK_SPEED);
  ui::Button& control = *speed.buttonUpgrade->button;
  // Sends the pointer event to the button itself and not just its signal, so that the pressed
  // state checked below is kept as well.
  control.OnPointerDown({});
  Frames(60);
  EXPECT_EQ(ledger.GetLevelStats(AttributeType::ATTACK_SPEED), 199);
  EXPECT_FALSE(speed.buttonUpgrade->node().activeSelf());
  EXPECT_FALSE(control.pressed());
  EXPECT_FALSE(speed.buttonUpgrade->isHolding());
  EXPECT_EQ(counter.settled, 1);
  // The hold already ended when the button was hidden, so the late lift must not announce it
  // again.
  control.OnPointerUp({});  // the finger lifts at last
  EXPECT_EQ(counter.settled, 1);
}

TEST_F(StatRowTest, AMaxedRowMovesToTheEndAndTheBackgroundsAlternateAgain) {
  auto& panel = scene->AddRoot("panel").Add<StatsHeroControl>();
  ledger.SetCoin(LargeNumber(1.0f, 30));
  // One level below the top, so a single purchase maxes the row.
  ledger.SetLevel(AttributeType::ATTACK_SPEED, 198);
  StatItem& speed = Row(AttributeType::ATTACK_SPEED, &panel);
  StatItem& attack = Row(AttributeType::ATTACK, &panel);
  StatItem& health = Row(AttributeType::HEALTH, &panel);
  EXPECT_EQ(speed.node().siblingIndex(), 0);

  speed.UpdateStat(0.1f);
  ASSERT_TRUE(speed.IsMaxLevel());
  // The row moves in the panel's list and among the sibling nodes, and both have to agree: attack
  // 0, health 1, speed 2.
  EXPECT_EQ(panel.statItems.back().get(), &speed);
  EXPECT_EQ(attack.node().siblingIndex(), 0);
  EXPECT_EQ(speed.node().siblingIndex(), 2);
  // Pictures follow the new positions, so speed at position 2 takes the first picture again.
  EXPECT_EQ(attack.imgBack->pictureName(), panel.sprites[0]);
  EXPECT_EQ(health.imgBack->pictureName(), panel.sprites[1]);
  EXPECT_EQ(speed.imgBack->pictureName(), panel.sprites[0]);
  // Coins keep changing; a maxed row no longer listens and stays put.
  ledger.SetCoin(LargeNumber(1.0f, 30));
  EXPECT_EQ(panel.statItems.back().get(), &speed);
}

}  // namespace
}  // namespace lf
