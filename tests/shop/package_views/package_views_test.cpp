/*
 * Covers the shop's packages from their rules to a finished purchase. The first tests check which
 * packages are offered at which progress and how a countdown reads, with plain values and no game
 * running. The others press the buy button of a package view and follow the result into the
 * profile, the reward popup and the hero roster, including the bonus for a first purchase and the
 * packages that lock until a reset time. The timed views depend on the calendar clock and on
 * frames being run.
 */
#include <gtest/gtest.h>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "data/profile_fixture.h"
#include "engine/time/time.h"
#include "shop/package_views/package_controller.h"
#include "shop/package_views/package_rules.h"
#include "shop/rewards/reward_popup_shop.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

TEST(PackageRules, LevelPackagesAreOfferedInTheirBandsOnly) {
  struct Case {
    int32_t level;
    bool normal, hard, veryHard;
  };
  // The cases sit on both sides of each edge: normal from 50 to 149, hard from 150 to 199, very
  // hard from 200.
  for (const Case& c :
       {Case{49, false, false, false}, Case{50, true, false, false}, Case{149, true, false, false},
        Case{150, false, true, false}, Case{199, false, true, false}, Case{200, false, false, true}}) {
    const PackageContext context{.levelBossHp = c.level};
    EXPECT_EQ(IsPackageOffered(PackageIdType::pknor6_1, context), c.normal) << c.level;
    EXPECT_EQ(IsPackageOffered(PackageIdType::pkhard6_1, context), c.hard) << c.level;
    EXPECT_EQ(IsPackageOffered(PackageIdType::pkvhard, context), c.veryHard) << c.level;
  }
  // These packages depend on what is owned or on their reset, so the context sets just the one
  // member that closes each.
  EXPECT_FALSE(IsPackageOffered(PackageIdType::pkad, {.removeInterstitialsOwned = true}));
  EXPECT_FALSE(IsPackageOffered(PackageIdType::pkblessing, {.autoBlessingOwned = true}));
  EXPECT_FALSE(IsPackageOffered(PackageIdType::pkmine, {.resetReached = false}));
  EXPECT_TRUE(IsPackageOffered(PackageIdType::pkrelic, {}));
}

TEST(PackageRules, CountdownsReadInHoursUnderADayAndInDaysFromOne) {
  // A fixed point in time, so the results do not depend on when the test runs.
  const auto now = std::chrono::system_clock::time_point{} + 1000h;
  // SecondsLeft gives one second less than the gap: 24 hours become 86399 seconds, which reads
  // 23h:59m and not a full day.
  EXPECT_EQ(ShowTime(SecondsLeft(now, now + 24h)), "23h:59m");
  EXPECT_EQ(ShowTime(SecondsLeft(now, now + 2h)), "01h:59m");
  EXPECT_EQ(ShowTime(25 * 3600), "1d:01h");
  // At the very moment of the reset the result is already below zero, so a check for 0 or less
  // counts it as reached.
  EXPECT_EQ(SecondsLeft(now, now), -1);
}

// One package view of each kind that matters, holding 100 gems, over the real reward popup.
class PackageViewTest : public testing::ProfileTest {
 protected:
  PackageViewTest() {
    StartGame();
    runtime->templates().RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
    popups = &testing::MakePopupLayer(*scene);
    Frames(2);
  }

  // Builds a view of the given class with one item of 100 gems and a buy button. The offered
  // function takes the place of the shop's own rule, so a test decides whether the package is on
  // offer and can change that later.
  template <class View>
  View& MakeView(PackageIdType id, std::function<bool()> offered) {
    // Wired while inactive, as a template is, so that the view finds its parts when it is created.
    Node& node = scene->AddRoot(std::string(ToString(id)));
    node.SetActive(false);
    Node& items = node.AddChild("items");
    auto& gems = items.AddChild("gems").Add<ItemPackageNormal>();
    gems.item = PreviewItemType::Gem;
    gems.amountItem = 100;
    ui::Button& face = kit::Button(node, "btnBuy", kit::Tone::Confirm, "");
    auto& button = face.node().Add<ButtonBase>();
    ui::Label& price = kit::ButtonLabel(face);
    auto& view = node.Add<View>();
    view.packageId = id;
    view.ItemPackageContainer = items;
    view.btnBuy = button;
    view.txtPrice = price;
    // Each row is allocated on its own, so its address stays the same when the vector grows for
    // another view.
    rows.push_back(std::make_unique<PackageData>(PackageData{id, "name", "", "btn_Claim"}));
    // Set before Init, so the rule is already there if Init asks it.
    view.checkStatus = std::move(offered);
    view.Init(*rows.back());
    return view;
  }
  static void Press(PackageController& view) { view.btnBuy->InvokeOnClick(); }
  void CloseReward() {
    popups->Find<RewardPopupShop>()->OnClosePopup();
    Seconds(1);
  }
  void Seconds(float seconds) { runner->Run(seconds, false); }

  std::vector<std::unique_ptr<PackageData>> rows;
  PopupManager* popups = nullptr;
};

TEST_F(PackageViewTest, TheFirstPackageUnlocksALockedTorvik) {
  // The bonus depends on this state: a locked hero is unlocked, while an owned one brings pieces
  // instead.
  ASSERT_EQ(roster->GetStatsMissionHero("Torvik"), StatsMission::Lock);
  Press(MakeView<PackageController>(PackageIdType::pkrelic, [] { return true; }));
  Seconds(1);
  EXPECT_EQ(profile->GetGem(), LargeNumber(100));
  EXPECT_EQ(roster->GetStatsMissionHero("Torvik"), StatsMission::Unlock);
  EXPECT_FALSE(profile->IsFirstPurchase());
  EXPECT_EQ(Saved("isFirstPurchase"), "False");
}

TEST_F(PackageViewTest, WithTorvikOwnedTheFirstPackageGrantsTenOfHisPiecesAfterItsPopup) {
  roster->SetStatsMissionHero("Torvik", StatsMission::Selected);
  PackageController& view = MakeView<PackageController>(PackageIdType::pkrelic, [] { return true; });
  Press(view);
  Seconds(1);
  // The pieces wait for the package's own popup to be closed, so none are on the profile yet.
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber(0));
  CloseReward();
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber(10));
  EXPECT_EQ(roster->GetStatsMissionHero("Torvik"), StatsMission::Selected);
  const RewardPopupShop& pieces = *popups->Find<RewardPopupShop>();
  ASSERT_TRUE(pieces.node().activeSelf()) << "the pieces show in a popup of their own";
  ASSERT_EQ(pieces.Shown().size(), 1u);
  EXPECT_EQ(pieces.Shown()[0].amount, LargeNumber(10));
  // Only the first offer brings the bonus.
  CloseReward();
  Press(view);
  Seconds(1);
  CloseReward();
  EXPECT_EQ(profile->GetValue(ItemType::PiecesTorvik), LargeNumber(10));
  // Two purchases of 100 gems each, while the pieces stay at the ten from the first.
  EXPECT_EQ(profile->GetGem(), LargeNumber(200));
}

TEST_F(PackageViewTest, APackageNoLongerOfferedGrantsNothing) {
  bool offered = true;
  // The flag is captured by reference, so changing it below also changes what the finished view is
  // told.
  PackageController& view = MakeView<PackageController>(PackageIdType::pkad, [&offered] { return offered; });
  offered = false;
  Press(view);
  Seconds(1);
  EXPECT_EQ(profile->GetGem(), LargeNumber(0));
  // The press has to ask the rule again; a refused one pays nothing and opens no reward popup.
  EXPECT_EQ(popups->Find<RewardPopupShop>(), nullptr);
}

TEST_F(PackageViewTest, TakingATimedPackageLocksItForItsDaysAndTheSaveKeepsTheReset) {
  constexpr auto id = PackageIdType::pkmine;
  // The same kind of rule as in the shop: the package can be taken once its saved reset time has
  // come.
  auto& view = MakeView<PackageResetByTime>(id, [] {
    return SecondsLeft(CalendarClock::Get().UtcNow(), PlayerData::Instance()->GetTimeNextPackageReset(id)) <=
           0;
  });
  ASSERT_TRUE(view.btnBuy->Interactable());
  const auto takenAt = CalendarClock::Get().UtcNow();
  Press(view);
  // A short run is enough for the purchase and keeps the countdown within its first minute.
  Seconds(0.1f);
  EXPECT_EQ(profile->GetGem(), LargeNumber(100));
  EXPECT_FALSE(view.btnBuy->Interactable());
  EXPECT_EQ(view.txtPrice->text(), "23h:59m");
  RestartGame();
  // The reset is a day after the purchase and must survive the restart; the second of slack leaves
  // room for rounding in the saved time.
  EXPECT_GE(profile->GetTimeNextPackageReset(id), takenAt + 24h - 1s);
}

TEST_F(PackageViewTest, ACountdownRunningOutInAnOpenGameLeavesTheResetWhereItWas) {
  const auto id = PackageIdType::pkenhance;
  const auto now = CalendarClock::Get().UtcNow();
  auto calendar = std::make_unique<ManualClock>(now);
  // The reference is taken before the clock is moved into CalendarClock, so the test can still
  // advance it afterwards.
  ManualClock& clock = *calendar;
  CalendarClock::Set(std::move(calendar));
  profile->SetTimeNextPackageReset(id, now + 130s, 0);
  // Read back from the profile, so the check at the end compares two stored values.
  const auto reset = profile->GetTimeNextPackageReset(id);
  auto& view = MakeView<PackageResetByTime>(id, [] { return false; });
  EXPECT_FALSE(view.btnBuy->Interactable());
  // 130 seconds are two minutes and some seconds, and the seconds are not shown.
  EXPECT_EQ(view.txtPrice->text(), "00h:02m");
  // Three rounds make 180 seconds, past the 130. The calendar moves first and the engine then runs
  // a little over a minute, so a refresh in that time sees the new date.
  for (int minute = 0; minute < 3; ++minute) {
    clock.Advance(60s);
    Seconds(60.5f);
  }
  // The button opens when the countdown ends, even though the rule given to this view still
  // answers false.
  EXPECT_TRUE(view.btnBuy->Interactable());
  EXPECT_NE(view.txtPrice->text(), "00h:00m");
  // Running out must not start a new wait; the reset time stays as it was until the package is
  // taken.
  EXPECT_EQ(profile->GetTimeNextPackageReset(id), reset);
}

}  // namespace
}  // namespace lf
