/*
 * Checks that startup runs its loaders in a fixed order of its own. They are added shuffled, each
 * noting its name as it runs, so the recorded list shows the order LoadManagers() chose, with
 * PlayerData first.
 */
#include "core/shell/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"

namespace lf {
namespace {

TEST(StartupTest, ManagersLoadInTheFixedOrderWhateverOrderTheyAreAdded) {
  Runtime runtime;
  std::vector<std::string> ran;
  Startup& startup = Startup::Get();
  for (const char* name : {"UnpaidSpin", "CoinRewardManager", "MineDataManager", "PlayerData", "ChestSummons",
                           "TutDataManager", "HeroData"})
    startup.AddLoader(name, [&ran, name] { ran.emplace_back(name); });
  Startup::LoadManagers();
  EXPECT_EQ(ran, (std::vector<std::string>{"PlayerData", "HeroData", "TutDataManager", "MineDataManager",
                                           "CoinRewardManager", "UnpaidSpin", "ChestSummons"}));
}

}  // namespace
}  // namespace lf
