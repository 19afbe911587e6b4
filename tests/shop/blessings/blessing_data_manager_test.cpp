/*
 * Switches blessings on and off over a test profile, moves the clock and restarts the game, then
 * reads back the flags, the time left, the levels and the attack bonus that the roster holds. The
 * fixture fills the bonus tables once, and each restart puts a new manager over those same tables,
 * so the state a test reads after a restart has come through the save.
 */
#include "shop/blessings/blessing_data_manager.h"

#include <gtest/gtest.h>

#include "core/in_game_event.h"
#include "data/profile_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using B = BlessingType;

// The three blessings on the profile as the splash loads them; each level adds 10 percent to a base of
// 10 (Gold), 20 (Atk) or 30 (Cooldown).
class BlessingTest : public testing::ProfileTest {
 protected:
  BlessingTest() {
    for (const auto& [type, base] : {std::pair{B::Gold, 10}, {B::Atk, 20}, {B::Cooldown, 30}}) {
      DataBlessing table;
      table.blessingType = type;
      // Thirty rows, levels 0 to 29, so Atk gives 20 at level 0, 30 at level 1 and 310 at level
      // 29.
      for (int level = 0; level < 30; ++level) table.percentBonus.emplace_back(base + 10 * level);
      tables.push_back(table);
    }
    Start();
  }

  void Start() {
    StartGame();
    blessings = &managers->AddChild("BlessingDataManager").Add<BlessingDataManager>();
    // The manager gets a pointer to the fixture's vector, which is why the constructor fills the
    // tables before it calls Start.
    blessings->dataBlessingSo = &tables;
    blessings->LoadData();
  }
  void RestartBlessings() {
    Restart();
    Start();
  }
  LargeNumber AttackBonus() const { return roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Blessing); }

  std::vector<DataBlessing> tables;
  BlessingDataManager* blessings = nullptr;
};

TEST_F(BlessingTest, AFirstStartHasEveryBlessingOffAndEnded) {
  for (const B type : {B::Atk, B::Cooldown, B::Gold}) {
    EXPECT_FALSE(blessings->IsUseBlessing(type));
    EXPECT_EQ(blessings->GetTimeActive(type), 0);
  }
  EXPECT_EQ(Saved("countAdsGold"), "0");
  EXPECT_EQ(Saved("isUseCooldownAtk"), "False");
}

TEST_F(BlessingTest, ActivationsRenewTheTimeAndReplaceTheBonusWithoutDoubling) {
  blessings->SetActiveBlessing(B::Atk, true);
  EXPECT_EQ(blessings->GetCountAds(B::Atk), 1);
  EXPECT_EQ(blessings->GetTimeActive(B::Atk), 20 * 60);
  EXPECT_EQ(AttackBonus(), LargeNumber(20));

  Clock().Advance(5min);
  blessings->SetActiveBlessing(B::Atk, true);
  // The counts and levels here fit one level for two activations: count 1 is level 0, count 2 is
  // level 1 and count 58 is level 29.
  EXPECT_EQ(blessings->GetLevel(B::Atk), 1);
  EXPECT_EQ(blessings->GetTimeActive(B::Atk), 20 * 60);
  // The 30 of level 1 takes the place of the 20 from level 0; without taking the old bonus back
  // first this would read 50.
  EXPECT_EQ(AttackBonus(), LargeNumber(30));

  blessings->SetActiveBlessing(B::Atk, false);
  EXPECT_EQ(AttackBonus(), LargeNumber(0));
  // Ending a blessing that is off takes nothing more back.
  blessings->SetActiveBlessing(B::Atk, false);
  EXPECT_EQ(AttackBonus(), LargeNumber(0));

  for (int i = 0; i < 60; ++i) blessings->SetActiveBlessing(B::Gold, true);
  // Sixty activations stop at the count that reaches the last table row, so the level cannot run
  // past index 29.
  EXPECT_EQ(blessings->GetCountAds(B::Gold), 58);
  EXPECT_EQ(blessings->GetLevel(B::Gold), 29);
  EXPECT_THROW(blessings->IsUseBlessing(static_cast<B>(3)), std::out_of_range);
}

TEST_F(BlessingTest, ABlessingThatRanOutWhileClosedEndsAtStartUnlessAutoBlessed) {
  blessings->SetActiveBlessing(B::Atk, true);
  RestartBlessings();
  EXPECT_TRUE(blessings->IsUseBlessing(B::Atk));
  // No time has passed, so the blessing is still on, and loading it must not add its 20 again to
  // make 40.
  EXPECT_EQ(AttackBonus(), LargeNumber(20));

  // One minute more than the 20 minutes an activation lasts.
  Clock().Advance(21min);
  RestartBlessings();
  EXPECT_FALSE(blessings->IsUseBlessing(B::Atk));
  EXPECT_EQ(AttackBonus(), LargeNumber(0));

  // The log has to exist before the purchase, or it would miss the event.
  testing::EventLog<InGameEvent> events;
  blessings->OnBuyAutoBlessing();
  EXPECT_TRUE(blessings->IsAllOn());
  EXPECT_EQ(events.records.back().EventType, InGameEventType::OnBuyAutoBlessing);
  Clock().Advance(21min);
  RestartBlessings();
  EXPECT_TRUE(blessings->IsAllOn());
  // Switched on a second time: level 1.
  EXPECT_EQ(AttackBonus(), LargeNumber(30));
}

}  // namespace
}  // namespace lf
