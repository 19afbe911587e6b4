/*
 * Checks that changes of the profile's balances open the right tutorial pages and do not repeat
 * them. Once the fixture has installed the tutorials on the profile, a test sets item values,
 * reads the screen through Page() and turns pages with ClosePage(). The flags in the tutorial
 * manager and the shared tutMainType carry state from one step to the next, so the order of the
 * steps inside a test matters.
 */
#include "quests/guidance/balance_tutorials.h"

#include <gtest/gtest.h>

#include "core/ui_game_event.h"
#include "data/profile_fixture.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_data_manager.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// The profile, the roster, the tutorial flags and the popup layer, with the tutorials handed to the
// profile as at start-up. Vashrel's pieces are PiecesVashrel, Torvik's PiecesTorvik.
class BalanceTutorials : public testing::ProfileTest {
 protected:
  // Install comes last, after the profile is loaded and the flags and popup layer exist, so that
  // balances set during start-up do not open pages.
  BalanceTutorials() {
    heroTable.heroes[0].itemTypePiece = ItemType::PiecesVashrel;
    heroTable.heroes[1].itemTypePiece = ItemType::PiecesTorvik;
    runtime->templates().RegisterComponent<PopupTut>("UI/Popups/PopupTut");
    popups = &testing::MakePopupLayer(*scene);
    StartGame();
    tutorials = &managers->AddChild("TutDataManager").Add<TutDataManager>();
    tutorials->LoadData();
    balance_tutorials::Install(*profile);
  }

  // The page on screen once typed out, or empty when no tutorial page is up.
  std::string Page() {
    // Reading the page also moves time on by 40 frames, which gives a waiting page the chance to
    // open and type itself out.
    Frames(40);
    PopupTut* pages = popups->Find<PopupTut>();
    return pages && pages->node().activeSelf() ? pages->txtDes->text() : std::string();
  }

  void ClosePage() {
    // A tutorial popup must have been opened before this call, as the result of Find is used
    // unchecked.
    popups->Find<PopupTut>()->OnClosePopup();
    Frames(40);
  }

  static std::string Text(std::string_view key) { return ui::Localization::Get().Localize(key); }

  void EnterBattleScene() {
    runtime->scenes().Register("GamePlayScene", [](Scene&) {});
    // Loading additively keeps the fixture's own scene, with its managers and popup layer, beside
    // the new active one.
    runtime->scenes().SetActive(runtime->scenes().Load("GamePlayScene", LoadMode::Additive));
  }

  PopupManager* popups = nullptr;
  TutDataManager* tutorials = nullptr;
};

TEST_F(BalanceTutorials, FivePointsStartTheTraitPagesOnce) {
  profile->SetValue(ItemType::TraitPoint, LargeNumber(4));
  EXPECT_EQ(Page(), "");
  EXPECT_FALSE(tutorials->IsShowTutTrait());

  profile->SetValue(ItemType::TraitPoint, LargeNumber(5));
  // This flag is set as soon as the balance reaches 5, before the first page is read; the rank-up
  // flag below waits until its page is closed.
  EXPECT_TRUE(tutorials->IsShowTutTrait());
  EXPECT_EQ(Page(), Text("tut_108.2"));
  ClosePage();
  EXPECT_EQ(Page(), Text("tut_108.3"));
  ClosePage();
  EXPECT_EQ(UiGameEvent::shared().tutMainType, TutMainType::TutTrait);

  // Ten times the threshold still opens nothing, because the flag is already set.
  profile->SetValue(ItemType::TraitPoint, LargeNumber(50));
  EXPECT_EQ(Page(), "");
}

TEST_F(BalanceTutorials, PiecesThatPayARankUpOfAnOwnedHeroPointAtIt) {
  roster->SetStatsMissionHero("Vashrel", StatsMission::Unlocked);
  profile->SetValue(ItemType::PiecesTorvik, LargeNumber(40));  // Torvik is still locked
  // Nine pieces are one short of the rank-up, while Torvik's 40 do not count for a hero the player
  // does not own.
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(9));
  EXPECT_EQ(Page(), "");

  // The log starts only now, so the single record expected below belongs to this tutorial.
  testing::EventLog<UiGameEvent> events;
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(10));
  EXPECT_EQ(Page(), Text("tut_upgradeHero"));
  EXPECT_FALSE(tutorials->IsUpgradeRankHero()) << "marked once the page is read";
  ClosePage();
  EXPECT_TRUE(tutorials->IsUpgradeRankHero());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0].EventType, UiGameEventType::TutQuestClickButtonMain);
  EXPECT_EQ(UiGameEvent::shared().tutMainType, TutMainType::UpRankHero);
  EXPECT_EQ(UiGameEvent::shared().itemHeroDataUpgradeRank, &heroTable.heroes[0]);

  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(20));
  EXPECT_EQ(Page(), "");
}

TEST_F(BalanceTutorials, SpendingPiecesOnARankUpStartsNoTutorial) {
  roster->SetStatsMissionHero("Vashrel", StatsMission::Unlocked);
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(9));
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(40));
  EXPECT_EQ(Page(), Text("tut_upgradeHero"));
  ClosePage();
  // Clearing the flag takes away the other reason for silence: 30 pieces would still pay a
  // rank-up, so only the fall from 40 can keep the page shut.
  tutorials->SetUpgradeRankHero(false);
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(30));  // what a rank-up leaves
  EXPECT_EQ(Page(), "");
}

TEST_F(BalanceTutorials, TheFirstShardOpensTheLevelUpPageOnlyInTheBattleScene) {
  profile->SetValue(ItemType::ExpShard, LargeNumber(3));
  EXPECT_EQ(Page(), "");
  EXPECT_FALSE(tutorials->IsShowTutUpgradeHero()) << "the test scene is not the battle";

  EnterBattleScene();
  UiGameEvent::shared().tutMainType = TutMainType::UpRankHero;
  // Going back to zero makes the 4 a first shard again instead of a rise from 3.
  profile->SetValue(ItemType::ExpShard, LargeNumber(0));
  profile->SetValue(ItemType::ExpShard, LargeNumber(4));
  EXPECT_TRUE(tutorials->IsShowTutUpgradeHero());
  EXPECT_EQ(Page(), "") << "waits for the rank-up tutorial to end";
  // The flag was set when the shards arrived, but the page is held back until no other tutorial is
  // running.
  UiGameEvent::shared().tutMainType = TutMainType::None;
  EXPECT_EQ(Page(), Text("tut_enhanceHero_0"));
  ClosePage();
  EXPECT_EQ(UiGameEvent::shared().tutMainType, TutMainType::TutUpgradeExpHero);
}

TEST_F(BalanceTutorials, TheLevelUpPageOpenAtStartIsNotShownAgain) {
  EnterBattleScene();
  UiGameEvent::shared().tutMainType = TutMainType::None;
  // The page is opened directly here, without a shard, so the later drop from 0 to 2 meets a page
  // that is already up and must not queue a second one.
  TutDataManager::OpenPages({"tut_enhanceHero_0"},
                            [] { UiGameEvent::TriggerTutMainType(TutMainType::TutUpgradeExpHero); });
  EXPECT_EQ(Page(), Text("tut_enhanceHero_0"));
  profile->SetValue(ItemType::ExpShard, LargeNumber(2));  // a drop lands while the page is up
  ClosePage();
  EXPECT_EQ(Page(), "");
}

}  // namespace
}  // namespace lf
