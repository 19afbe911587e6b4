/*
 * Runs reward claims, summons, the prize wheel and the shop sheet over a test profile with real
 * managers, then checks balances, pull counts and what is on screen. The fixtures build on one
 * another: the first fills small tables and starts the game, the next adds a canvas with a popup
 * manager, and two more add the wired summon popup or the shop sheet. A shop claim credits the
 * profile at once and runs its follow-up actions after its popup closes, while a wheel prize in
 * gems is credited at the close. Tests move time with Frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "core/unlock_event.h"
#include "core/wallet/button_base_item_value.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/profile_fixture.h"
#include "data/progress/summon_data_manager.h"
#include "data/tables/game_tables.h"
#include "engine/time/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "progression/heroes/popup_unlock_new_hero.h"
#include "shop/packages/shop_package_manager.h"
#include "shop/rewards/popup_select_hero_piece.h"
#include "shop/rewards/reward_grant.h"
#include "shop/rewards/reward_popup.h"
#include "shop/rewards/reward_popup_shop.h"
#include "shop/rewards/reward_summary_popup.h"
#include "shop/sheet_shop/sheet_shop.h"
#include "shop/sheet_shop/shop_setup.h"
#include "shop/spin/popup_spin.h"
#include "shop/spin/spin_ledger.h"
#include "shop/summon/popup_rate_shop.h"
#include "shop/summon/sheet_summon.h"
#include "shop/summon/summon_reward_popup.h"

namespace lf {
namespace {

// The profile and the three collections with one item of every rarity each, and two summon levels whose
// rates are spread over all seven rarities.
class RewardGrantTest : public testing::ProfileTest {
 protected:
  // The order matters: the tables are filled, the game is started, each manager is pointed at its
  // tables, and only then does LoadData read them. The managers hold plain pointers, so the tables
  // are fixture members rather than locals of this constructor.
  RewardGrantTest() {
    weapons.gearType = GearType::Weapon;
    armors.gearType = GearType::Armor;
    // The effects have one entry more than the merge costs, since kMaxCollectibleLevel steps join
    // kMaxCollectibleLevel + 1 levels counted from 0.
    std::vector<LargeNumber> effects(kMaxCollectibleLevel + 1, LargeNumber(1));
    mergeCosts.assign(kMaxCollectibleLevel, 2);
    skills.mergeCosts = companions.mergeCosts = mergeCosts;
    // Real pictures, one per item, since the result popup draws them.
    const char* const gearRanks[] = {"normal",    "steel",        "silver",     "mithril",
                                     "legendary", "of-archangel", "of-darkness"};
    const char* const skillIcons[] = {
        "arcane-hoop",      "boom-box",   "celestial-cataclysm", "concentration-breathing",
        "cosmic-explosion", "cryo-crush", "demon-conjure"};
    const char* const companionIcons[] = {"bomb", "drill", "emerald", "gem", "pickaxe", "coin", "mine-cube"};
    // The index serves as both id and rarity. With a single item per rarity in each table, a drawn
    // rarity leaves one candidate of its kind, and a kind yields at most seven distinct items.
    for (int32_t rarity = 0; rarity < 7; ++rarity) {
      const std::string rank = gearRanks[rarity];
      weapons.gearsData.push_back({.id = rarity,
                                   .gearType = GearType::Weapon,
                                   .rarity = static_cast<GearRarity>(rarity),
                                   .icon = "weapons/axe-" + rank});
      armors.gearsData.push_back({.id = rarity,
                                  .gearType = GearType::Armor,
                                  .rarity = static_cast<GearRarity>(rarity),
                                  .icon = "armours/armor-" + rank});
      skills.rows.push_back({.id = rarity,
                             .rarity = static_cast<Rarity>(rarity),
                             .icon = std::string("icons/skills/") + skillIcons[rarity],
                             .skillPrefab = "Fairy"});
      companions.rows.push_back({.id = rarity,
                                 .rarity = static_cast<Rarity>(rarity),
                                 .icon = std::string("icons/items/") + companionIcons[rarity]});
      skills.ownedEffectByRarity.push_back({static_cast<Rarity>(rarity), effects});
      companions.ownedEffectByRarity.push_back({static_cast<Rarity>(rarity), effects});
    }
    // The seven shares add up to 1. The second row's exp of 100 is the goal the gauge shows while
    // still on level 1, so 11 pulls read 11/100 in the sheet test below.
    rates.push_back({.level = 1, .rates = {0.3f, 0.2f, 0.2f, 0.1f, 0.1f, 0.05f, 0.05f}});
    rates.push_back({.level = 2, .rates = rates[0].rates, .exp = 100});
    StartGame();
    auto& gears = managers->AddChild("GearsDataManager").Add<GearsDataManager>();
    gears.weaponsDataSo = &weapons;
    gears.armorsDataSo = &armors;
    gears.mergeCosts = &mergeCosts;
    auto& skill = managers->AddChild("SkillDataManager").Add<SkillDataManager>();
    skill.skillDataSo = &skills;
    auto& pets = managers->AddChild("CompanionsDataManager").Add<CompanionsDataManager>();
    pets.companionsDataSO = &companions;
    auto& summons = managers->AddChild("SummonDataManager").Add<SummonDataManager>();
    summons.summonDataSo = &rates;
    skill.LoadData();
    gears.LoadData();
    pets.LoadData();
    summons.LoadData();
    // A fixed seed keeps the draws repeatable from run to run. Tests still assert ranges where the
    // number of pulls depends on a random split.
    Random::Shared().Seed(7);
  }

  // Adds up the counts instead of taking the number of entries, because repeated results share an
  // entry: one item drawn three times is one entry but three pulls.
  static int32_t Pulls(const SummonTotals& totals) {
    int32_t pulls = 0;
    for (const auto& [result, count] : totals) pulls += count;
    return pulls;
  }

  GearsTable weapons, armors;
  SkillTable skills;
  CompanionTable companions;
  std::vector<int32_t> mergeCosts;
  std::vector<SummonRatesData> rates;
};

TEST_F(RewardGrantTest, OneSummaryCoversEveryChestOfAClaimAndItsSecondClaim) {
  RewardGrant grant;
  std::vector<int32_t> summaries;
  // Stands in for opening the summary popup: it notes how many pulls the summary would cover and
  // returns null, so this test needs no canvas or popup manager.
  grant.showSummary = [&](const SummonTotals& totals) -> Popup* {
    summaries.push_back(Pulls(totals));
    return nullptr;
  };
  const std::vector<Reward> claim = {{RewardType::WoodenChest, LargeNumber(2)},
                                     {RewardType::GreenChest, LargeNumber(1)},
                                     {RewardType::Gem, LargeNumber(40)}};
  ClaimDoneChain done;
  const auto shown = grant.ClaimItem(claim, false, done);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(profile->GetGem(), LargeNumber(40));  // credited before anything is shown
  // 30 + 35 pulls; a split whose skills come out negative pulls one more than asked.
  EXPECT_GE(Pulls(grant.Totals()), 65);
  // Two wooden chests give 2 x 15 pulls and the green one 35, 65 in all; the ceiling leaves room
  // for two of the extra pulls.
  EXPECT_LE(Pulls(grant.Totals()), 67);

  // Taken before the second claim because Totals keeps growing across claims on the same
  // RewardGrant. The summary must then hold this number plus at least another 65.
  const int32_t firstClaim = Pulls(grant.Totals());
  grant.ClaimItem(claim, true, done);  // the advertisement's second claim
  EXPECT_EQ(profile->GetGem(), LargeNumber(80));
  // The summary waits in the chain until Run, by which time both claims have added their pulls. A
  // summary queued per claim would leave two entries here, and the assertion also guards the read
  // of summaries[0].
  done.Run();
  ASSERT_EQ(summaries.size(), 1u);
  EXPECT_GE(summaries[0], firstClaim + 65);
}

TEST_F(RewardGrantTest, PelluneIsAnnouncedOnceThenPaysPieces) {
  RewardGrant grant;
  std::vector<std::string> announced;
  grant.showNewHero = [&](const std::string& hero) -> Popup* {
    announced.push_back(hero);
    return nullptr;
  };
  ClaimDoneChain done;
  // The hero is unlocked during the claim itself, while the announcement waits in the chain. That
  // is why the next claim, made before Run, already finds the hero owned and pays pieces.
  grant.ClaimItem({{RewardType::Pellune, LargeNumber(1)}}, false, done);
  EXPECT_EQ(roster->GetStatsMissionHero("Pellune"), StatsMission::Unlock);

  // A second claim while the first popup is open: both announcements' actions survive.
  const auto shown = grant.ClaimItem({{RewardType::Pellune, LargeNumber(3)}}, false, done);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Type, RewardType::PiecesPellune);
  // The payout is the fixed constant, although the claim asked for an amount of 3.
  EXPECT_EQ(shown[0].Amount, LargeNumber(RewardGrant::kPiecesForOwnedPellune));
  done.Run();
  EXPECT_EQ(announced, std::vector<std::string>{"Pellune"});
}

TEST_F(RewardGrantTest, MasterKeysFillEveryDungeonAndHeroPiecesKeepTheirCount) {
  RewardGrant grant;
  ClaimDoneChain done;
  std::vector<int32_t> before;
  for (int32_t number = 1; number <= PlayerData::kDungeonCount; ++number) {
    // Dungeons are numbered from 1 and the vector from 0, hence number - 1 below. Comparing with
    // this snapshot keeps the test independent of how many keys a new profile starts with.
    before.push_back(profile->GetKeyDungeon(static_cast<StateSpamEnemy>(number)));
  }
  grant.ClaimItem({{RewardType::MasterDungeonKey, LargeNumber(3)}}, false, done);
  for (int32_t number = 1; number <= PlayerData::kDungeonCount; ++number) {
    EXPECT_EQ(profile->GetKeyDungeon(static_cast<StateSpamEnemy>(number)), before[number - 1] + 3);
  }

  std::vector<Reward> pieces = {{RewardType::HeroPiece, LargeNumber(5)}, {RewardType::Coin, LargeNumber(1)}};
  // The general entry is taken out and its replacements follow the remaining rewards, so the coin
  // moves to the front. How the 5 pieces are divided is left open; only their sum is checked.
  RewardGrant::ExpandHeroPieces(pieces);
  EXPECT_EQ(pieces.front().Type, RewardType::Coin);
  LargeNumber total(0);
  for (size_t index = 1; index < pieces.size(); ++index) total = total + pieces[index].Amount;
  EXPECT_EQ(total, LargeNumber(5));
}

// The flag alone does not earn experience. The single pull passes true and the first pull of
// eleven passes false, and both leave exp at 0; eleven with true then add 11. The size checks show
// that the flag does not change how many items come back.
TEST_F(RewardGrantTest, OnlyRealSummonsGiveSummonExperience) {
  auto& summons = *SummonDataManager::Instance();
  EXPECT_EQ(PerformGacha(1, SummonType::Skills, true).size(), 1u);
  EXPECT_EQ(PerformGacha(11, SummonType::Skills, false).size(), 11u);
  EXPECT_EQ(summons.GetSummonLevel(SummonType::Skills).exp, 0);
  EXPECT_EQ(PerformGacha(11, SummonType::Skills, true).size(), 11u);
  EXPECT_EQ(summons.GetSummonLevel(SummonType::Skills).exp, 11);
  EXPECT_EQ(summons.GetSummonedTime(SummonType::Skills), 11);
  // This variant draws from owned items, so with an empty collection it returns no results instead
  // of the 3 asked for.
  EXPECT_TRUE(PerformGachaUnlock(3, SummonType::Companions).empty());  // nothing owned yet
}

// The reward popup over the same profile, opened by the popup manager into a screen canvas.
class RewardPopupTest : public RewardGrantTest {
 protected:
  // Popups are found by template path, so a template has to be registered before its popup is
  // first opened. Only the shop reward popup is registered here; a test that leads to another
  // popup registers that one itself.
  RewardPopupTest() {
    runtime->templates().RegisterComponent<RewardPopupShop>("UI/Popups/RewardPopupShop");
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    auto& screen = canvas.Add<ui::Canvas>();
    Node& arena = canvas.AddChild("safeArena");
    arena.Add<ui::RectTransform>().Stretch();
    popups = &canvas.AddChild("PopupManager").Add<PopupManager>();
    popups->canvas = screen;
    popups->safeArena = arena;
  }

  template <class T>
  bool IsShown() const {
    // Find gives null for a popup that was never made, which counts as not shown. A closed popup
    // can still be found, so its own active flag has to be read as well.
    const T* popup = popups->Find<T>();
    return popup && popup->node().activeSelf();
  }

  // Presses and releases at the centre of the close button through the event system instead of
  // emitting its click, so the button's place on the canvas is tested too. The popup must already
  // exist, and the 30 frames afterwards give it half a second to close.
  void TapOk() {
    Frames(1);
    const auto* popup = popups->Find<RewardPopupShop>();
    const glm::vec2 at = popup->btnClose->node().Get<ui::RectTransform>()->CanvasRect().Centre();
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
    Frames(30);
  }

  PopupManager* popups = nullptr;
};

TEST_F(RewardPopupTest, AClaimWithNothingToShowOpensNoPopup) {
  int done = 0;
  // A hero piece reward of amount 0 expands to nothing. The callback must still run, and within
  // the call itself, as no frame passes before the check; otherwise a caller waiting for it would
  // hang.
  RewardPopupShop::Claim({{RewardType::HeroPiece, LargeNumber(0)}}, std::nullopt, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(popups->IsAnyPopupOpen());
}

TEST_F(RewardPopupTest, ASecondClaimWhileOpenKeepsBothActionsAndItsNewHeroIsAnnounced) {
  runtime->templates().RegisterComponent<PopupUnlockNewHero>("UI/Popups/PopupUnlockNewHero");
  std::vector<std::string> ran;
  RewardPopupShop::Claim({{RewardType::Gem, LargeNumber(10)}}, std::nullopt, [&] { ran.push_back("first"); });
  Frames(30);
  // The popup is still open from the gem claim, so this claim joins it. Its callback has to be
  // added behind the first one, not replace it, which the order of ran shows after the tap.
  RewardPopupShop::Claim({{RewardType::Pellune, LargeNumber(1)}}, std::nullopt,
                         [&] { ran.push_back("second"); });
  Frames(30);
  EXPECT_EQ(profile->GetGem(), LargeNumber(10));
  EXPECT_EQ(roster->GetStatsMissionHero("Pellune"), StatsMission::Unlock);
  EXPECT_TRUE(ran.empty()) << "nothing runs before the popup has closed";
  TapOk();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  Frames(30);
  // The fixture's roster has no banner for the hero, so the announcement is only seen to be opened.
  EXPECT_NE(popups->Find<PopupUnlockNewHero>(), nullptr) << "Pellune is announced once the claim closes";
  // Find still returns the closed popup, so the check is on its state in the hierarchy and not on
  // null.
  EXPECT_FALSE(popups->Find<RewardPopupShop>()->node().activeInHierarchy());
}

TEST_F(RewardPopupTest, ANewHeroAndAChestSummaryComeOneAfterTheOtherInTheClaimsOrder) {
  runtime->templates().RegisterComponent<PopupUnlockNewHero>("UI/Popups/PopupUnlockNewHero");
  runtime->templates().RegisterComponent<RewardSummaryPopup>("UI/Popups/RewardSummaryPopup");
  heroTable.heroes[2].rig = "heroes/pellune";  // the announcement shows the hero's banner
  // The hero stands before the chest in the claim, and the follow-up popups must keep that order.
  // Each one opens only after the one before it has closed.
  RewardPopupShop::Claim({{RewardType::Pellune, LargeNumber(1)}, {RewardType::WoodenChest, LargeNumber(1)}});
  Frames(30);
  TapOk();
  Frames(30);
  EXPECT_TRUE(IsShown<PopupUnlockNewHero>());
  EXPECT_FALSE(IsShown<RewardSummaryPopup>()) << "the summary waits for the new hero";
  // Closing the announcement is what lets the chain go on to the summary. The later wait of four
  // seconds gives the summary time to put in its tiles.
  popups->Find<PopupUnlockNewHero>()->OnClosePopup();
  Frames(30);
  EXPECT_FALSE(IsShown<PopupUnlockNewHero>());
  ASSERT_TRUE(IsShown<RewardSummaryPopup>());
  Frames(4 * 60);
  EXPECT_GT(popups->Find<RewardSummaryPopup>()->TileCount(), 0);
}

// The waits bracket the three seconds, which are 180 frames: the button is still held after 30 +
// 120 = 150 frames and free after 150 + 70 = 220.
TEST_F(RewardPopupTest, AnOfferedAdvertisementHoldsTheWayOutForThreeSecondsButNotForPellune) {
  popups->OpenPopup<RewardPopupShop>([](RewardPopupShop& popup) {
    popup.ClaimRewardAndShow(Reward{RewardType::Gem, LargeNumber(5)}, AdLocation::PopupReward);
  });
  Frames(30);
  auto& popup = *popups->Find<RewardPopupShop>();
  EXPECT_TRUE(popup.adsButton->node().activeSelf());
  EXPECT_FALSE(popup.btnClose->interactable);
  Frames(2 * 60);
  EXPECT_FALSE(popup.btnClose->interactable) << "still held two seconds after opening";
  Frames(70);
  EXPECT_TRUE(popup.btnClose->interactable);
  TapOk();

  // Opening the type again reuses the same popup object, so the reference taken above stays valid.
  // It also means that the offer and the held button of the first opening must be reset for a
  // claim without an offer.
  popups->OpenPopup<RewardPopupShop>([](RewardPopupShop& shop) {
    shop.ClaimRewardAndShow({{RewardType::Pellune, LargeNumber(1)}}, AdLocation::PopupReward);
  });
  Frames(30);
  EXPECT_FALSE(popup.adsButton->node().activeSelf()) << "a new hero is not offered twice";
  EXPECT_TRUE(popup.btnClose->interactable);
}

// ShowReward only displays what the caller has already settled. Closing runs the callback once,
// and both balances stay at 0 even though a record shows 5 coins.
TEST_F(RewardPopupTest, RecordsShownForACallerGrantNothingAndKeepTheirOwnLook) {
  int done = 0;
  popups->OpenPopup<RewardPopupShop>([&](RewardPopupShop& popup) {
    popup.ShowReward({{LargeNumber(0), "icons/gem", "", true, "Gems"},
                      {LargeNumber(5), "icons/coin", "frames/epic", false, "Coins"}},
                     [&] { ++done; });
  });
  Frames(60);
  auto& popup = *popups->Find<RewardPopupShop>();
  EXPECT_FALSE(popup.containerSingle->activeSelf()) << "two records take the grid";
  // The first record sets its flag to true, and its cell shows the outline with a fully
  // transparent icon; the second leaves it false. Pool cells follow the order of the records.
  const ItemReward& borderless = *popup.poolReward[0];
  EXPECT_TRUE(borderless.outline->node().activeSelf());
  EXPECT_EQ(borderless.imgIcon->color.a, 0) << "the icon is the background";
  EXPECT_FALSE(borderless.txtAmount->node().activeSelf()) << "an amount of 0 is not shown";
  EXPECT_EQ(popup.poolReward[1]->txtAmount->text(), "5");
  TapOk();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(profile->GetGem(), LargeNumber(0));
  EXPECT_EQ(profile->GetCoin(), LargeNumber(0));
}

TEST_F(RewardPopupTest, TheWheelStopsOnTheSegmentItPaysAndPaysOnceWhenItsPopupCloses) {
  runtime->templates().RegisterComponent<PopupSpin>("UI/Popups/PopupSpin");
  runtime->templates().RegisterComponent<RewardPopup>("UI/Popups/RewardPopup");
  // Eight gem segments of different amounts, so the gems paid name the segment.
  std::vector<ItemRewardSpinData> wheel;
  // Eight shares of 12.5 make 100. The amounts run from 10 to 17, so a balance of 13 could only
  // come from segment 3, and 10 + reward() is the expected payment.
  for (int32_t index = 0; index < 8; ++index) wheel.push_back({RewardType::Gem, 10 + index, 12.5f});
  // GetPopup makes the popup without showing it, which leaves time to hand it the wheel before
  // OpenPopup puts it on screen.
  PopupSpin& spin = popups->GetPopup<PopupSpin>();
  spin.rewardSpinDataSo = &wheel;
  popups->OpenPopup<PopupSpin>();
  Frames(30);
  ASSERT_TRUE(spin.btnSpinNormal->interactable) << "a fresh profile has its free spin";

  spin.OnClickSpin();
  ASSERT_TRUE(spin.spinning());
  // The debt is recorded as soon as the spin starts and cleared only with the payment, so a spin
  // that is cut short is neither lost nor free to repeat.
  EXPECT_TRUE(SpinLedger::Pending().has_value()) << "spent at once, owed until it is paid";
  Frames(6 * 60);
  EXPECT_FALSE(spin.spinning());
  // The same angle, whichever way round the transform reports it.
  EXPECT_NEAR(std::remainder(spin.bg->localEuler().z - SpinStopAngle(8, spin.reward()), 360.0f), 0, 0.05f);
  auto* reward = popups->Find<RewardPopup>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(profile->GetGem(), LargeNumber(0)) << "credited only once the popup has closed";
  EXPECT_TRUE(SpinLedger::Pending().has_value());
  spin.OnClickSpin();
  EXPECT_FALSE(spin.spinning()) << "no second spin while the first is owed";

  reward->btnClose->onClick.Emit();
  Frames(60);
  EXPECT_EQ(profile->GetGem(), LargeNumber(10 + spin.reward()));
  EXPECT_FALSE(SpinLedger::Pending().has_value());
  // Settling pays whatever the ledger still owes. With the debt already cleared by the close, it
  // must leave the balance alone, or the same spin would be paid twice.
  PopupSpin::SettleUnpaidSpin();
  EXPECT_EQ(profile->GetGem(), LargeNumber(10 + spin.reward())) << "paid once";
}

TEST_F(RewardPopupTest, ASpinRewardHiddenBeforeItClosesIsPaidOnceAndAChestIsPulledAtOnce) {
  runtime->templates().RegisterComponent<RewardPopup>("UI/Popups/RewardPopup");
  std::vector<std::optional<Reward>> owed;
  const auto open = [&](Reward reward) {
    popups->OpenPopup<RewardPopup>([&, reward](RewardPopup& popup) {
      // The popup reports here what it still owes; an empty value means that the reward has been
      // paid. Counting the reports therefore shows whether it was paid once.
      popup.onOwedChanged = [&](std::optional<Reward> still) { owed.push_back(still); };
      popup.ClaimReward(reward);
    });
    Frames(60);
  };
  open({RewardType::Coin, LargeNumber(100)});
  // The popup is hidden without its close button being used. Payment must not depend on that
  // button, so the coins arrive within the next two frames.
  popups->DisableAllPopup();  // a scene change hides it
  Frames(2);
  EXPECT_EQ(profile->GetCoin(), LargeNumber(100));
  ASSERT_EQ(owed.size(), 1u);
  EXPECT_FALSE(owed[0].has_value());

  // Cleared so that the size check further down counts only the chest's report and not the one
  // from the coins.
  owed.clear();
  open({RewardType::KingsChest, LargeNumber(3)});
  // Eight seconds let the summary fill with tiles. An item drawn more than once shares a tile, so
  // the tile amounts are added up instead of the tiles being counted.
  Frames(8 * 60);
  int32_t pulls = 0;
  for (const auto& tile : popups->Find<RewardPopup>()->_rewardSummary->curRewards())
    pulls += tile->GetAmount();
  EXPECT_EQ(pulls, RewardGrant::kKingsChestPulls) << "one chest's pulls, whatever the amount";
  EXPECT_EQ(SummonDataManager::Instance()->GetSummonLevel(SummonType::Gears).exp, 0) << "single pulls";
  ASSERT_EQ(owed.size(), 1u) << "paid as the pulls were made";

  // The first number picks the kind, and the limit belongs to the cubes: 0.5 still gives them
  // while 0.51 gives pickaxes. The second sets the amount, here 300 cubes at 1.0 and a single
  // pickaxe at 0.0.
  const Reward cubes = RewardPopup::OpenMinersChest(0.5f, 1.0f);
  EXPECT_EQ(cubes.Type, RewardType::MineCube);
  EXPECT_EQ(cubes.Amount, LargeNumber(300));
  const Reward pickaxes = RewardPopup::OpenMinersChest(0.51f, 0.0f);
  EXPECT_EQ(pickaxes.Type, RewardType::Pickaxe);
  EXPECT_EQ(pickaxes.Amount, LargeNumber(1));
}

// The result popup wired as a skill panel wires it: 11 pulls for 500 gems, 35 for 1,500.
class SummonPopupTest : public RewardPopupTest {
 protected:
  SummonPopupTest() {
    runtime->templates().RegisterComponent<SummonRewardPopup>("UI/Popups/SummonRewardPopup");
    // The pointer has to be set before the popup can call back, since Summon shows its results
    // through it. Init receives the two pulls as callbacks together with their prices.
    popup = &popups->GetPopup<SummonRewardPopup>();
    popups->OpenPopup<SummonRewardPopup>([this](SummonRewardPopup& result) {
      result.Init([this] { return Summon(11, kX11Price); }, [this] { return Summon(35, kX35Price); },
                  kX11Price, kX35Price);
    });
    Frames(30);
  }

  // TryGemSummon returns no value when the gems do not cover the price, and then nothing is shown.
  // The result tells the popup whether a pull took place, which its automatic loop needs to know
  // when to end.
  bool Summon(int32_t count, const LargeNumber& price) {
    const auto results = TryGemSummon(count, SummonType::Skills, price);
    if (results) popup->ShowRewards(*results);
    return results.has_value();
  }

  // Sets the balance instead of adding to it. The amounts used here are small whole numbers, which
  // a float holds exactly.
  void SetGems(int gems) { profile->SetValue(ItemType::Gem, LargeNumber(static_cast<float>(gems))); }

  const LargeNumber kX11Price{500};
  const LargeNumber kX35Price{1500};
  SummonRewardPopup* popup = nullptr;
};

TEST_F(SummonPopupTest, GemsEqualToThePriceBuyAPullAndLeaveNothing) {
  SetGems(500);
  // The price check includes equality: 500 gems buy a pull priced 500. The second try finds 0
  // gems, so neither the tiles nor the experience go beyond the first 11.
  EXPECT_TRUE(Summon(11, kX11Price));
  EXPECT_EQ(profile->GetGem(), LargeNumber(0));
  EXPECT_FALSE(Summon(11, kX11Price)) << "nothing is drawn on credit";
  Frames(20);
  EXPECT_EQ(popup->TileCount(), 11);
  EXPECT_EQ(SummonDataManager::Instance()->GetSummonLevel(SummonType::Skills).exp, 11);
}

TEST_F(SummonPopupTest, TheAutomaticLoopRunsUntilTheGemsRunOutThenSums) {
  // The loop uses the pull of 35 at 1,500 gems. From 4,600 it pays three times, down to 100, and
  // the fourth try fails; that makes 3 x 35 = 105 pulls.
  SetGems(3 * 1500 + 100);
  popup->AutoGacha();
  Frames(2);
  EXPECT_TRUE(popup->isAuto());
  // Leaving is blocked while the loop runs and allowed again once the summary is up.
  EXPECT_FALSE(popup->btnClose->interactable);
  Frames(10 * 60);
  EXPECT_FALSE(popup->isAuto());
  EXPECT_EQ(profile->GetGem(), LargeNumber(100));
  int32_t pulls = 0;
  for (const auto& [result, count] : popup->totalRewards()) pulls += count;
  EXPECT_EQ(pulls, 3 * 35);
  EXPECT_EQ(popup->_rewardSummary->curRewards().size(), popup->totalRewards().size())
      << "one summary tile per item";
  EXPECT_EQ(popup->TileCount(), 0) << "the last display's tiles gave way to the summary";
  EXPECT_TRUE(popup->btnClose->interactable);
}

TEST_F(SummonPopupTest, TheStopButtonEndsTheLoopAfterTheCurrentDisplay) {
  SetGems(10 * 1500);
  popup->AutoGacha();
  Frames(5);
  // By the fifth frame the first pull is already paid. Stopping lets its display finish but buys
  // no other, so 15,000 gems drop by a single price to 13,500.
  popup->OnClickStop();
  Frames(5 * 60);
  EXPECT_FALSE(popup->isAuto());
  EXPECT_EQ(profile->GetGem(), LargeNumber(9 * 1500));
}

TEST_F(RewardPopupTest, TheRatesPopupPagesThroughTheLevelsItHas) {
  runtime->templates().RegisterComponent<PopupRateShop>("UI/Popups/PopupRateShop");
  popups->OpenPopup<PopupRateShop>([](PopupRateShop& rates) { rates.SetUp(1, SummonType::Skills); });
  Frames(30);
  auto& rates = *popups->Find<PopupRateShop>();
  // The label has two spaces between the word and the number, and the comparison is exact. A
  // stored share of 0.3 is shown as 30%.
  EXPECT_EQ(rates.txtLevel->text(), "Level  1");
  EXPECT_EQ(rates.txtRate[0]->text(), "30%");
  EXPECT_EQ(rates.txtRarity[6]->text(), "Exotic");
  // Level 1 is the lowest, so there is nothing to the left. Moving on to level 2, the last of the
  // fixture's two, must switch the button back on.
  EXPECT_FALSE(rates.btnLeft->interactable);
  rates.OnClickRight();
  EXPECT_EQ(rates.currentLevel(), 2);
  EXPECT_TRUE(rates.btnLeft->interactable);
}

// The shop sheet with its summon tab, made as the game makes it, over the same profile.
class SummonSheetTest : public RewardPopupTest {
 protected:
  SummonSheetTest() {
    runtime->templates().RegisterComponent<SummonRewardPopup>("UI/Popups/SummonRewardPopup");
    runtime->templates().RegisterComponent<PopupRateShop>("UI/Popups/PopupRateShop");
    RegisterShopTemplates(runtime->templates());
    // Records where the shop would send the player instead of going there, so a test can check
    // that a lack of gems was answered with the way to gems.
    ButtonBaseItemValue::SetNavigationOpener([this](ItemType item) { askedFor.push_back(item); });
    // Gear opens at once, skills at quest 25, and the pet has no row, so it has no lock.
    UnlockData gear, skills;
    skills.requireNumber = 25;
    // The unlock rows go in before the shop is made from its template, so that the sheet is built
    // over them. Their position decides the kind: gear first, skills second.
    runtime->Service<GameTables>().unlocks = {gear, skills};
    Node& holder = scene->AddRoot("Sheets");
    holder.Add<ui::RectTransform>();
    holder.Add<ui::Canvas>();
    shop = runtime->templates().Get("UI/Sheets/SheetShop").Instantiate(&holder).Get<SheetShop>();
    Frames(5);
    // The cast gives null if another sheet is open. The first test below asserts that it is not
    // null; the others use the pointer directly.
    summon = dynamic_cast<SheetSummon*>(shop->sheetOpen());
  }

  void SetGems(int gems) { profile->SetValue(ItemType::Gem, LargeNumber(static_cast<float>(gems))); }

  SheetShop* shop = nullptr;
  SheetSummon* summon = nullptr;
  std::vector<ItemType> askedFor;
};

TEST_F(SummonSheetTest, TheShopOpensOnItsSummonTabAndTabsWithoutASheetStayLocked) {
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(shop->openingButton(), shop->btnSummon.get());
  EXPECT_TRUE(shop->btnPackage->lockObj->activeSelf());
  EXPECT_TRUE(shop->btnGemShop->lockObj->activeSelf());
  shop->btnPackage->OnClick();
  EXPECT_EQ(shop->sheetOpen(), summon) << "a tab the game has no sheet for opens nothing";

  // Opening the open tab again changes nothing, not even the faces.
  shop->btnSummon->bgButton->SetPicture("ui/button-red");
  const auto marked = shop->btnSummon->bgButton->picture();
  EXPECT_EQ(shop->OpenSheet(*shop->btnSummon, runtime->templates().Get(SheetShop::kSummonPath)), summon);
  EXPECT_EQ(shop->btnSummon->bgButton->picture(), marked);
}

TEST_F(SummonSheetTest, AnElevenPullPaysItsPriceShowsElevenTilesAndFillsTheGauge) {
  SummonItemView& gears = *summon->GetItemView(SummonType::Gears);
  SetGems(500);
  // One frame lets the price label take its colour from the new balance, white while the gems
  // suffice.
  Frames(1);
  EXPECT_EQ(gears._gachaX11->_text->color, (render::Color{1, 1, 1, 1}));
  gears._gachaX11->_button->onClick.Emit();
  Frames(40);
  EXPECT_EQ(profile->GetGem(), LargeNumber(0));
  auto* result = popups->Find<SummonRewardPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->TileCount(), 11);
  EXPECT_EQ(summon->RewardPopup.get(), result);
  EXPECT_EQ(gears._expText->text(), "11/100");
  EXPECT_EQ(gears._gachaX11->_text->color, (render::Color{1, 0, 0, 1})) << "red once the gems are gone";

  // Without the gems nothing is drawn and the way to more gems opens.
  gears._gachaX35->_button->onClick.Emit();
  Frames(5);
  EXPECT_EQ(result->TileCount(), 11);
  EXPECT_EQ(askedFor, std::vector<ItemType>{ItemType::Gem});
  EXPECT_EQ(SummonDataManager::Instance()->GetSummonLevel(SummonType::Gears).exp, 11);
}

TEST_F(SummonSheetTest, AnAdvertisementSummonStaysLockedUntilItsFeatureOpens) {
  SummonItemView& gears = *summon->GetItemView(SummonType::Gears);
  SummonItemView& skills = *summon->GetItemView(SummonType::Skills);
  // A kind without an unlock row has no lock button at all, whereas gear has one that is already
  // hidden because its row requires nothing.
  EXPECT_EQ(summon->GetItemView(SummonType::Companions)->unlockFeatureButton.get(), nullptr);
  EXPECT_FALSE(gears.unlockFeatureButton->node().activeSelf());
  EXPECT_EQ(gears._gachaAds->txtAmountSummon->text(), "x20");

  UnlockFeatureButton& lock = *skills.unlockFeatureButton;
  EXPECT_TRUE(lock.node().activeSelf());
  EXPECT_EQ(skills._gachaAds->txtAmountSummon->text(), "") << "a locked summon reads nothing yet";
  // The progress source is replaced before the event is raised, because the event is what makes
  // the lock read it again. Reaching quest 25 meets a requirement of 25, so the limit is
  // inclusive.
  lock.readProgress = [] { return UnlockProgress{.doingQuestIndex = 25}; };
  UnlockEvent::Trigger(UnlockType::Quest);
  EXPECT_FALSE(lock.node().activeSelf());
  EXPECT_EQ(skills._gachaAds->txtAmountSummon->text(), "x20");
}

TEST_F(SummonSheetTest, ASummonTutorialPointsAtItsKindAndTopsTheGemsUpTo1500) {
  struct Case {
    TutMainType step;
    SummonType kind;
    int gems, gemsAfter;
  };
  // The top-up is a floor and not a gift: 200 and 1,499 both become 1,500, while 3,000 stays
  // untouched.
  for (const Case& c : {Case{TutMainType::Quest12, SummonType::Gears, 200, 1500},
                        Case{TutMainType::Quest25, SummonType::Skills, 1499, 1500},
                        Case{TutMainType::Quest36, SummonType::Companions, 3000, 3000}}) {
    // ShowTut takes its step from this shared state, so the step must be set first. The button it
    // points at is the pull of eleven of the matching kind.
    UiGameEvent::shared().tutMainType = c.step;
    SetGems(c.gems);
    summon->ShowTut();
    Frames(2);
    EXPECT_EQ(summon->currentBtn.get(), summon->GetItemView(c.kind)->_gachaX11->_button.get());
    EXPECT_EQ(profile->GetGem(), LargeNumber(static_cast<float>(c.gemsAfter)));
  }
}

TEST_F(SummonSheetTest, ClosingTheFirstResultHandsTheTutorialToTheTabThatEquipsIt) {
  std::vector<std::pair<int, int>> handedOver;
  SheetSummon::SetTutorialHandOver([&](int tab, int order) { handedOver.emplace_back(tab, order); });
  for (const TutMainType step : {TutMainType::Quest25, TutMainType::Quest36}) {
    UiGameEvent::shared().tutMainType = step;
    // Each ShowTut also raises the gems to 1,500 again, so both rounds can afford their pull of
    // eleven at 500.
    summon->ShowTut();
    Frames(2);
    summon->currentBtn->onClick.Emit();  // the spotlighted summon
    summon->HideTut();
    Frames(60);
    popups->Find<SummonRewardPopup>()->btnClose->onClick.Emit();
    Frames(30);
  }
  // Opens and closes the result once more without a tutorial summon. The shared step still says
  // Quest36 at this point, so the step alone must not trigger another hand-over; a third entry
  // would fail the comparison.
  popups->OpenPopup<SummonRewardPopup>();
  Frames(30);
  popups->Find<SummonRewardPopup>()->btnClose->onClick.Emit();
  EXPECT_EQ(handedOver, (std::vector<std::pair<int, int>>{{SheetSummon::kHeroTabIndex, 5},
                                                          {SheetSummon::kPetTabIndex, 5}}))
      << "each once, and no later closing hands over again";
}

TEST_F(SummonSheetTest, AChestClaimEndsInOneSummaryOfItsPullsThatClosesOnceFilled) {
  runtime->templates().RegisterComponent<RewardSummaryPopup>("UI/Popups/RewardSummaryPopup");
  RewardPopupShop::Claim(
      {{RewardType::WoodenChest, LargeNumber(1)}, {RewardType::GreenChest, LargeNumber(1)}});
  Frames(30);
  popups->Find<RewardPopupShop>()->btnClose->onClick.Emit();
  Frames(30);
  auto* summary = popups->Find<RewardSummaryPopup>();
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(summary->btnClose->interactable) << "not before every tile is in";
  Frames(4 * 60);
  EXPECT_TRUE(summary->btnClose->interactable);
  EXPECT_GT(summary->TileCount(), 0);
  // The two chests give 15 and 35 pulls, with one spare for the uneven split. There may be far
  // fewer tiles, because equal items share one.
  EXPECT_LE(summary->TileCount(), 15 + 35 + 1);
  // The gap is 0.05 s until the whole row would take more than three seconds, which happens beyond
  // 60 tiles: 61 tiles get 3/61, about 0.049 s each. A count of 0 gives the plain 0.05 and must
  // not lead to a division by zero.
  EXPECT_FLOAT_EQ(RewardSummaryPopup::TileGapSeconds(61), 3.0f / 61);
  EXPECT_FLOAT_EQ(RewardSummaryPopup::TileGapSeconds(20), 0.05f);
  EXPECT_FLOAT_EQ(RewardSummaryPopup::TileGapSeconds(0), 0.05f);
}

// The exchange's side of the chooser: what it was told.
struct ExchangeSpy : HeroPieceExchange {
  void SetUpGroupCollectPiece(ItemType piece, int32_t amount) override {
    collect.emplace_back(piece, amount);
  }
  void SetUpGroupChangePiece(ItemType piece, int32_t amount) override { change.emplace_back(piece, amount); }
  std::vector<std::pair<ItemType, int32_t>> collect, change;
};

TEST_F(RewardPopupTest, TheHeroPieceChooserNeverOffersThePieceBeingCollected) {
  runtime->templates().RegisterComponent<PopupSelectHeroPiece>("UI/Popups/PopupSelectHeroPiece");
  ExchangeSpy exchange;
  auto& chooser = popups->GetPopup<PopupSelectHeroPiece>();
  // The chooser reports to this spy, so it is connected before the first opening. The amounts it
  // passes on are the owned balances set below, 7 and 4.
  chooser.sheetExchange = &exchange;
  profile->SetValue(ItemType::PiecesVashrel, LargeNumber(7));
  profile->SetValue(ItemType::PiecesTorvik, LargeNumber(4));

  popups->OpenPopup<PopupSelectHeroPiece>([](PopupSelectHeroPiece& popup) { popup.SetUpCollect(); });
  Frames(30);
  EXPECT_EQ(chooser.selected(), chooser.itemHeroFragments[0].get()) << "the first shown cell";
  chooser.OnClickDone();
  Frames(30);

  popups->OpenPopup<PopupSelectHeroPiece>(
      [](PopupSelectHeroPiece& popup) { popup.SetUpSelectSwap(ItemType::PiecesVashrel); });
  Frames(30);
  EXPECT_FALSE(chooser.itemHeroFragments[0]->node().activeSelf());
  EXPECT_EQ(chooser.selected(), chooser.itemHeroFragments[1].get());
  chooser.OnClickDone();
  Frames(30);
  EXPECT_EQ(exchange.collect, (std::vector<std::pair<ItemType, int32_t>>{{ItemType::PiecesVashrel, 7}}));
  EXPECT_EQ(exchange.change, (std::vector<std::pair<ItemType, int32_t>>{{ItemType::PiecesTorvik, 4}}));
}

TEST_F(RewardGrantTest, ThePackageLookupFindsPackagesByIdAndRefusesAnIdListedTwice) {
  // Uses the game's own tables instead of the fixture's small ones, so the expected name and the
  // six gem offers depend on that data.
  const auto tables = LoadGameTables(DefaultTablesFolder());
  auto& packages = managers->AddChild("ShopPackageManager").Add<ShopPackageManager>();
  packages.packageDataSO = &tables.packages;
  packages.shopGemDataSO = &tables.shopGems;
  packages.LoadData();
  ASSERT_NE(packages.GetPackageDataById(PackageIdType::pkMiniFree), nullptr);
  EXPECT_EQ(packages.GetPackageDataById(PackageIdType::pkMiniFree)->name, "package_pkMiniFree");
  EXPECT_EQ(packages.GetPackageDataById(PackageIdType::gem1), nullptr) << "gem offers are no packages";
  EXPECT_EQ(packages.GetItemGemDatas().size(), 6u);
  // The same package twice means the same id twice. LoadData must throw on it, as a lookup by id
  // could otherwise return only one of the two.
  std::vector<PackageData> twice = {tables.packages[0], tables.packages[0]};
  packages.packageDataSO = &twice;
  EXPECT_THROW(packages.LoadData(), std::invalid_argument);
}

TEST(SummonRewardItem, LightAndFlashFollowTheRarity) {
  EXPECT_EQ(SummonLightColor(0, 0), (render::Color{0, 0, 0, 1})) << "a common pull has no light";
  EXPECT_EQ(SummonLightColor(3, 2), (render::Color{0, 0, 0, 1})) << "nor a summary entry";
  EXPECT_EQ(SummonLightColor(3, 0), kit::RarityColor(3));
  // Legendary #FFB02E: value 1, saturation 0.82 halved to 0.41.
  const render::Color flash = SummonFlashColor(4);
  // With the brightest channel at 1, saturation is 1 minus the darkest channel. #FFB02E has 46 of
  // 255 as its darkest, so (255 - 46) / 255 is 0.82, and half of that leaves the darkest channel
  // of the flash near 0.59.
  EXPECT_NEAR(flash.r, 1.0f, 1e-4);
  EXPECT_NEAR(1 - std::min({flash.r, flash.g, flash.b}) / 1.0f, 0.41f, 0.01f);
}

}  // namespace
}  // namespace lf
