/*
 * Checks an event of ad-count milestones through a manager that the fixture can build again after
 * a restart: when the event closes, when its badge lights and how its remaining time is written.
 */
#include "shop/power_surge/power_surge_data_manager.h"

#include <gtest/gtest.h>

#include "data/profile_fixture.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

// The power surge over milestones at 2 and 5 views.
class PowerSurgeTest : public testing::ProfileTest {
 protected:
  PowerSurgeTest() {
    StartGame();
    rows = {{.rewardTypes = {}, .countAds = 2}, {.rewardTypes = {}, .countAds = 5}};
    Start();
  }
  void Start() {
    surge = &managers->AddChild("PowerSurgeDataManager").Add<PowerSurgeDataManager>();
    surge->powerSurgeDataSo = &rows;
    surge->GetData();
  }

  std::vector<PowerSurgeReward> rows;
  PowerSurgeDataManager* surge = nullptr;
};

TEST_F(PowerSurgeTest, TheEventRunsTwoDaysFromItsFirstReadAndNeverMoves) {
  const auto close = surge->DateTimeClose();
  EXPECT_EQ(close, now + 48h);
  Clock().Advance(30h);
  Restart();
  StartGame();
  Start();
  EXPECT_EQ(surge->DateTimeClose(), close);
  EXPECT_TRUE(surge->IsCanOpenPowerSurge());
  // 30 h before the restart and 19 h after it make 49 h, one past the 48 h window; a window begun
  // anew at the restart would still be open here.
  Clock().Advance(19h);
  EXPECT_FALSE(surge->IsCanOpenPowerSurge());
}

TEST_F(PowerSurgeTest, TheBadgeFollowsReachedAndWaitingChests) {
  EXPECT_FALSE(surge->IsNotiButton());
  surge->SetCountAds(2);
  EXPECT_TRUE(surge->IsNotiButton());
  surge->SetStatsMission(0, StatsMission::Unlocked);
  EXPECT_FALSE(surge->IsNotiButton()) << "the second chest needs five";
}

TEST_F(PowerSurgeTest, TimeLeftReadsInDaysHoursOrMinutes) {
  // The two largest units are shown, and minutes stay even at zero, so 42 s reads 0m42s.
  const std::pair<std::chrono::seconds, const char*> cases[] = {
      {29h, "1D5h"}, {3h + 7min, "3h7m"}, {42s, "0m42s"}};
  for (const auto& [left, text] : cases) EXPECT_EQ(PowerSurgeDataManager::UpdateTextDisplay(left), text);
}

}  // namespace
}  // namespace lf
