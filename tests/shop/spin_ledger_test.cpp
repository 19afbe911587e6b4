/*
 * Checks that a recorded spin reward outlives a quit and is paid once: Settle hands it to the
 * callback, then finds nothing after a further restart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/save_fixture.h"
#include "shop/spin/spin_ledger.h"

namespace lf {
namespace {

class SpinLedgerTest : public testing::SaveTest {};

TEST_F(SpinLedgerTest, ASpentSpinPaysOnceAcrossAQuit) {
  std::vector<Reward> paid;
  const auto pay = [&](const Reward& reward) { paid.push_back(reward); };
  SpinLedger::Record({RewardType::Gem, LargeNumber(150)});
  Frames();
  Restart();  // quit between the spin and its reward popup closing

  EXPECT_TRUE(SpinLedger::Settle(pay));
  Frames();
  Restart();
  // Coming after a restart, this shows that the clearing was saved too.
  EXPECT_FALSE(SpinLedger::Settle(pay));
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].Type, RewardType::Gem);
  EXPECT_EQ(paid[0].Amount, LargeNumber(150));
}

}  // namespace
}  // namespace lf
