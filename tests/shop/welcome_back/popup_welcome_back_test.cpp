/*
 * Opens the welcome-back popup after set absences on a clock the test moves, and checks the pieces
 * drawn, the milestone reached and what is saved. Every tier draws the same rarity, so chance
 * decides only which weapon comes, and the tests count pieces instead of naming them.
 */
#include "shop/welcome_back/popup_welcome_back.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/popup_manager.h"
#include "data/profile_fixture.h"
#include "data/store/secure_player_prefs.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

// The welcome-back popup over one table of three plain weapons and twelve tiers that all draw plain gear.
class WelcomeBackTest : public testing::ProfileTest {
 protected:
  WelcomeBackTest() {
    StartGame();
    for (int i = 0; i < 3; ++i)
      weapons.gearsData.push_back(
          {.id = i, .name = "Blade " + std::to_string(i), .rarity = GearRarity::Normal});
    // Filled after the loop so that the group holds all three weapons.
    weapons.rarityGroups[GearRarity::Normal] = weapons.gearsData;
    for (int i = 0; i < 12; ++i)
      tiers.push_back({.time = 10 * (i + 1), .itemType = {GearRarity::Normal}, .rate = {1}});
    const Template& cell = runtime->templates().Register("UI/ItemWelcomeBack", &ItemWelcomeBack::Build);
    runtime->templates().Register("UI/Popups/PopupWelcomeBack", [this, &cell](Node& root) {
      // The popup gets pointers to this fixture's tables, set before Build runs.
      auto& popup = root.Add<PopupWelcomeBack>();
      popup.gearData = {&weapons};
      popup.welcomeBackDataSo = &tiers;
      popup.itemWelcomeBackPrefab = &cell;
      popup.Build(root);
    });
    popups = &testing::MakePopupLayer(*scene);
  }

  PopupWelcomeBack& OpenAfter(std::chrono::minutes away) {
    Clock().Advance(away);
    popups->OpenPopup<PopupWelcomeBack>();
    Frames(30);
    return *popups->Find<PopupWelcomeBack>();
  }
  // Repeated draws of one weapon share an entry, so the counts are summed; the size of rewardData
  // would give only the number of different weapons.
  static int Pieces(const PopupWelcomeBack& popup) {
    int total = 0;
    for (const auto& [name, count] : popup.rewardData) total += count;
    return total;
  }

  GearsTable weapons;
  std::vector<WelcomeBackTier> tiers;
  PopupManager* popups = nullptr;
};

TEST_F(WelcomeBackTest, FifteenHoursAwayPaysTwelveHoursAndAHundredAndFourPieces) {
  PopupWelcomeBack& popup = OpenAfter(15h);
  EXPECT_EQ(Pieces(popup), 12 + 28 + 64);
  // Twelve hours at one milestone per ten minutes make 72; the other three hours add nothing.
  EXPECT_EQ(popup.indexRewardMilestone, 72);
  EXPECT_TRUE(popup.btnOk->Interactable());
  EXPECT_EQ(popup.listItems.size(), popup.rewardData.size());
}

TEST_F(WelcomeBackTest, AReopeningDrawsOnlyTheNewMilestonesAndAShortVisitWaitsForTheGap) {
  PopupWelcomeBack& popup = OpenAfter(25min);
  EXPECT_EQ(Pieces(popup), 2);
  popup.OnClosePopup();
  Frames(30);
  OpenAfter(20min);
  // Now 45 minutes in all, so milestones 3 and 4 join the two already drawn. Drawing all four
  // again would give 6.
  EXPECT_EQ(Pieces(popup), 4);
  EXPECT_EQ(SecurePlayerPrefs::GetInt("indexRewardMilestone"), 4);

  popup.OnClickOnReward();
  Frames(10);
  // Claiming must clear both the saved pieces and the milestone, or the next opening would offer
  // them again.
  EXPECT_EQ(SecurePlayerPrefs::GetString("rewardDataWelcomeBack"), "{}");
  EXPECT_EQ(SecurePlayerPrefs::GetInt("indexRewardMilestone"), 0);

  PopupWelcomeBack& again = OpenAfter(3min);
  EXPECT_EQ(Pieces(again), 0);
  EXPECT_FALSE(again.btnOk->Interactable()) << "two minutes of the gap are left";
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace lf
