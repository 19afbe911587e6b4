/*
 * Checks the trait sheet against a small hand-written table: first the plain arithmetic of rows
 * and set tiers, then the live sheet with its rolls, locks, auto runs and save slots. The fixture
 * starts a game and opens the sheet; a test gives the profile points, works the controls, lets
 * frames pass and compares rows, saved entries and balances. The recurring check recomputes the
 * totals from the saved rows and sets them against the bonuses the hero holds. A Restart must be
 * followed by Start, which builds a new sheet and renews the fixture's pointers.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/common_dialogs.h"
#include "core/popup_confirm.h"
#include "core/wallet/popup_confirm_purchase.h"
#include "data/profile_fixture.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "progression/traits/popup_infor_trait.h"
#include "progression/traits/popup_trait_save.h"
#include "progression/traits/sheet_trait.h"
#include "progression/traits/trait_rules.h"
#include "progression/traits/trait_screens.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

using trait_rules::Row;

// Three grades (F, E, D at 50, 30 and 21), two stats (attack 1/2/3, health 10/20/30) and two set effects
// whose tiers at 2 and 4 rows give 5 and 15 (the first to critical damage, the second to attack and
// health both).
TraitTable SmallTable() {
  TraitTable table;
  table.traitDatas = {{TraitType::F, 50}, {TraitType::E, 30}, {TraitType::D, 21}};
  table.traitStats = {
      {.des = "trait_ATTACK", .percentOwnerStats = {1, 2, 3}, .attribute = AttributeType::ATTACK},
      {.des = "trait_HEALTH", .percentOwnerStats = {10, 20, 30}, .attribute = AttributeType::HEALTH}};
  table.traitSetEffectsData = {{.type = TraitHitEffectType::Mist,
                                .millionStone = {2, 4},
                                .percentOwnerStats = {5, 15},
                                .attribute = {AttributeType::CRITICAL_DAMAGE}},
                               {.type = TraitHitEffectType::Heart,
                                .millionStone = {2, 4},
                                .percentOwnerStats = {5, 15},
                                .attribute = {AttributeType::ATTACK, AttributeType::HEALTH}}};
  return table;
}

TEST(TraitRules, RowsAndTiersAddUp) {
  const TraitTable table = SmallTable();
  trait_rules::Rows rows;
  // A row reads grade, set effect, attribute. Grade 2 picks the third attack value, 3, and effect
  // 1 is Heart.
  rows[0] = {2, 1, static_cast<int32_t>(AttributeType::ATTACK)};
  rows[1] = {0, 1, static_cast<int32_t>(AttributeType::HEALTH)};
  rows[2] = {1, 0, static_cast<int32_t>(AttributeType::ATTACK)};
  const std::array<bool, 5> on{true, true, true, true, true};
  // Rows 3 and 4 are still as constructed and add nothing. The lone Mist row is short of the two
  // its first tier needs, so critical damage stays 0.
  auto totals = trait_rules::Totals(table, rows, on);
  EXPECT_EQ(totals[AttributeType::ATTACK], 3 + 2 + 5);  // two Heart rows reach tier 0
  EXPECT_EQ(totals[AttributeType::HEALTH], 10 + 5);
  EXPECT_EQ(totals[AttributeType::CRITICAL_DAMAGE], 0);
  // Rows 0, 1, 3 and 4 now carry Heart. The second tier replaces the first, so the effect gives 15
  // and not 20, and attack comes to 26.
  rows[3] = rows[4] = rows[0];
  totals = trait_rules::Totals(table, rows, on);
  EXPECT_EQ(totals[AttributeType::ATTACK], 3 + 2 + 3 + 3 + 15);  // four Heart rows: tier 1 alone
  // The argument is the number of locked rows: 5 points for the roll and 5 more per lock.
  EXPECT_EQ(trait_rules::RollPrice(0), 5);
  EXPECT_EQ(trait_rules::RollPrice(2), 15);
  EXPECT_EQ(trait_rules::RollPrice(4), 25);
}

class SheetTraitTest : public testing::ProfileTest {
 protected:
  // The table is filled before Start, which registers the screens with it.
  SheetTraitTest() {
    tables.traits = SmallTable();
    Start();
  }

  // Registration comes before Instantiate, which looks the sheet up by its path. Tests call this
  // again after Restart to get a sheet built from the saved state.
  void Start() {
    RegisterTraitScreens(runtime->templates(), tables);
    RegisterCommonDialogs(runtime->templates());
    StartGame();
    popups = &testing::MakePopupLayer(*scene);
    Node& root = runtime->templates().Get("UI/Sheets/SheetTrait").Instantiate(popups->safeArena.get());
    sheet = root.Get<SheetTrait>();
    sheet->Open();
    Frames(2);
  }

  // The rule: each attribute's Trait bonus is what the saved rows and their tiers give.
  void ExpectBonusesMatchTheSavedRows(const char* after) {
    // The rows come from the save, not from the sheet, so a row changed on screen but not saved
    // shows up as a mismatch, as does a bonus added twice.
    auto totals = trait_rules::Totals(tables.traits, trait_rules::Load(), {true, true, true, true, true});
    // Only the traits give these here, so the hero's values are the traits' own.
    EXPECT_FLOAT_EQ(roster->GetPercentOwnedAtkOfOwnedType(OwnedType::Trait).ToFloat(),
                    static_cast<float>(totals[AttributeType::ATTACK]))
        << "attack after " << after;
    EXPECT_FLOAT_EQ(roster->GetPercentOwnedHpOfOwnedType(OwnedType::Trait).ToFloat(),
                    static_cast<float>(totals[AttributeType::HEALTH]))
        << "health after " << after;
    // Unlike the two above, this reads the profile's whole critical damage, so it holds only while
    // no other source gives any.
    EXPECT_FLOAT_EQ(profile->GetPercentOwnerCriticalDamage().ToFloat(),
                    static_cast<float>(totals[AttributeType::CRITICAL_DAMAGE]))
        << "crit damage after " << after;
  }

  GameTables tables;
  PopupManager* popups = nullptr;
  // Set anew by each Start; a copy kept across a restart would still refer to the earlier sheet.
  SheetTrait* sheet = nullptr;
};

TEST_F(SheetTraitTest, AFreshSheetHasFiveEmptyRowsAndTheFirstRollFillsThemOnce) {
  EXPECT_EQ(Saved("traitData0"), "-1");
  EXPECT_TRUE(sheet->Rows()[4].Empty());
  // Exactly one roll's price with nothing locked, so the balance ends at 0 and the button goes
  // dead.
  profile->SetValue(ItemType::TraitPoint, LargeNumber(5));
  sheet->btnChange->Button()->onClick.Emit();
  EXPECT_FLOAT_EQ(profile->GetTraitPoint().ToFloat(), 0);
  for (const Row& row : sheet->Rows()) EXPECT_FALSE(row.Empty());
  ExpectBonusesMatchTheSavedRows("the first roll");
  EXPECT_FALSE(sheet->btnChange->Interactable());
}

TEST_F(SheetTraitTest, LocksRaiseThePriceAndAnAutoRunLeavesThemAlone) {
  profile->SetValue(ItemType::TraitPoint, LargeNumber(1000));
  sheet->btnChange->Button()->onClick.Emit();
  // A copy, taken before the lock, to compare with the row once the run is over.
  const Row kept = sheet->Rows()[1];
  sheet->ToggleLock(1);
  sheet->ToggleLock(3);
  EXPECT_EQ(sheet->btnChange->Value(), LargeNumber(15));
  sheet->AutoRandomTrait({static_cast<int32_t>(TraitType::D)});
  sheet->ToggleLock(1);  // out of reach while the run goes on
  EXPECT_TRUE(sheet->IsLocked(1));
  Frames(300);
  EXPECT_FALSE(sheet->IsBusy());
  EXPECT_EQ(sheet->Rows()[1], kept);
  // Row 4 was never locked, so the run had to bring it to the wanted grade.
  EXPECT_EQ(sheet->Rows()[4].grade, static_cast<int32_t>(TraitType::D));
  ExpectBonusesMatchTheSavedRows("an auto run");
}

TEST_F(SheetTraitTest, AnAutoRunWantingFEndsAtOnceAndChangesNothing) {
  profile->SetValue(ItemType::TraitPoint, LargeNumber(100));
  sheet->btnChange->Button()->onClick.Emit();
  const trait_rules::Rows before = sheet->Rows();
  // F is the table's lowest grade, so after the first roll no row is below it. Only that roll is
  // paid for: 100 - 5 = 95.
  sheet->AutoRandomTrait({static_cast<int32_t>(TraitType::F)});
  Frames(2);
  EXPECT_FALSE(sheet->IsBusy());
  EXPECT_EQ(sheet->Rows(), before);
  EXPECT_FLOAT_EQ(profile->GetTraitPoint().ToFloat(), 95);
}

TEST_F(SheetTraitTest, TheSetEffectPageListsEveryTierAndLightsTheOneInForce) {
  const int32_t attack = static_cast<int32_t>(AttributeType::ATTACK);
  trait_rules::Rows rows;
  rows.fill({0, 1, attack});  // four Heart rows reach its second tier
  rows[4] = {0, 0, attack};   // one Mist row reaches none
  // Puts the rows in directly, without a roll, so the number of rows per effect is known.
  sheet->LoadRows(rows);
  sheet->btnNotiTraitEffect->InvokeOnClick();
  Frames(30);
  const auto* page = popups->Find<PopupInforTraitSetEffect>();
  ASSERT_NE(page, nullptr);
  const ItemPopupInforTrait& mist = *page->itemPopupInforTrait[0];
  const ItemPopupInforTrait& heart = *page->itemPopupInforTrait[1];
  EXPECT_EQ(mist.txtLevel->text(), "");
  // The label counts tiers from 1, so tier index 1 reads "LV 2"; with no tier reached it is empty.
  EXPECT_EQ(heart.txtLevel->text(), "LV 2");
  EXPECT_TRUE(heart.descriptionText[1]->text().starts_with("(4) ")) << heart.descriptionText[1]->text();
  // Four rows also pass the two-row threshold, yet only the highest tier reached is lit; the first
  // keeps the colour of Mist's unreached tier.
  EXPECT_NE(heart.descriptionText[1]->color, heart.descriptionText[0]->color);
  EXPECT_EQ(mist.descriptionText[1]->color, heart.descriptionText[0]->color);
  EXPECT_EQ(heart.descriptionText[2]->text(), "") << "the table has two tiers";
}

// A seeded sequence of rolls, locks, advertisement rolls, auto runs cut short by the stop button, by
// hiding the sheet or by quitting, and restarts: after each step the rule holds.
TEST_F(SheetTraitTest, ASeededSequenceKeepsTheBonusesExactlyWhatTheRowsGive) {
  // The fixed seed repeats the sequence from run to run, though another standard library may map
  // the same engine output to other steps.
  std::mt19937 engine(11);
  profile->SetValue(ItemType::TraitPoint, LargeNumber(100000));
  for (int step = 0; step < 120; ++step) {
    switch (std::uniform_int_distribution<int>(0, 6)(engine)) {
      case 0:
      case 1:
        sheet->btnChange->Button()->onClick.Emit();
        break;
      case 2:
        sheet->ToggleLock(std::uniform_int_distribution<int>(0, 4)(engine));
        break;
      case 3:
        sheet->AdRoll();
        break;
      case 4:
        sheet->AutoRandomTrait({static_cast<int32_t>(TraitType::D)});
        // The stop lands after 1 to 40 frames, so it meets the run at different points.
        Frames(std::uniform_int_distribution<int>(1, 40)(engine));
        sheet->StopAutoRandom();
        break;
      case 5:
        sheet->AutoRandomTrait({static_cast<int32_t>(TraitType::D)});
        Frames(3);
        sheet->node().SetActive(false);  // the sheet hides mid-run
        sheet->node().SetActive(true);
        break;
      default:
        sheet->AutoRandomTrait({static_cast<int32_t>(TraitType::D)});
        Frames(3);
        Restart();  // quit mid-run
        // Without this the check below would use the state from before the restart.
        Start();
        break;
    }
    Frames();
    ExpectBonusesMatchTheSavedRows(fmt::format("step {}", step).c_str());
    // EXPECT failures do not end the test, so it stops here at the first bad step, whose number is
    // in the message.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

class TraitSaveTest : public SheetTraitTest {
 protected:
  // The frames let the popup open before Find looks for it. The reference belongs to the current
  // popup layer and must not be used after a restart.
  PopupTraitSave& OpenSlots() {
    sheet->btnSave->InvokeOnClick();
    Frames(30);
    return *popups->Find<PopupTraitSave>();
  }
  // Needs the confirmation to be open already, so callers run frames first.
  static void Confirm(PopupManager& popups) { popups.Find<PopupConfirm>()->btnOk->onClick.Emit(); }
};

TEST_F(TraitSaveTest, ASaveCostsAHundredAndALoadPutsEveryRowBackWithExactBonuses) {
  profile->SetValue(ItemType::TraitPoint, LargeNumber(1000));
  sheet->btnChange->Button()->onClick.Emit();
  const trait_rules::Rows first = sheet->Rows();
  PopupTraitSave& slots = OpenSlots();
  slots.Select(1);
  EXPECT_FALSE(slots.btnLoad->Interactable());  // an empty slot
  slots.btnSave->InvokeOnClick();
  Frames(30);
  Confirm(*popups);
  EXPECT_FLOAT_EQ(profile->GetTraitPoint().ToFloat(), 1000 - 5 - 100);
  for (int row = 0; row < 5; ++row) {
    // The key ends in the slot and then the row: "traitDataSave12" is slot 1, row 2.
    EXPECT_EQ(Saved(fmt::format("traitDataSave1{}", row)), std::to_string(first[row].grade));
    EXPECT_EQ(Saved(fmt::format("attributeTypeSave1{}", row)), std::to_string(first[row].attribute));
  }
  EXPECT_FALSE(slots.btnSave->Interactable());
  EXPECT_FALSE(slots.btnLoad->Interactable());

  // Locked rows 0 and 2 keep their values while the three rolls below change the others, so the
  // load must restore a partly changed sheet.
  sheet->ToggleLock(0);
  sheet->ToggleLock(2);
  for (int n = 0; n < 3; ++n) sheet->btnChange->Button()->onClick.Emit();
  // Refreshes the popup that is still held, so its buttons take account of the rows rolled since
  // the save.
  slots.OnBeforeShow();
  ASSERT_TRUE(slots.btnLoad->Interactable());
  slots.btnLoad->InvokeOnClick();
  Frames(30);
  Confirm(*popups);
  EXPECT_EQ(sheet->Rows(), first);
  ExpectBonusesMatchTheSavedRows("a load");
  Restart();
  Start();
  // The loaded rows must have been saved as the current ones too, or the new sheet would show the
  // last roll.
  EXPECT_EQ(sheet->Rows(), first);
  ExpectBonusesMatchTheSavedRows("a restart after a load");
}

TEST_F(TraitSaveTest, TheLastSlotOpensOnceItsGemsArePaidAndStaysOpen) {
  // Registered before the lock is tapped, as the tap opens this popup.
  runtime->templates().RegisterComponent<PopupConfirmPurchase>("UI/Popups/PopupConfirmPurchase");
  profile->SetValue(ItemType::Gem, LargeNumber(1000));
  PopupTraitSave& slots = OpenSlots();
  ASSERT_EQ(slots.traitLocks.size(), 2u);
  TraitLock& lock = *slots.traitLocks[1];
  EXPECT_FALSE(lock.IsOpen());
  lock.btnLock->InvokeOnClick();
  Frames(30);
  popups->Find<PopupConfirmPurchase>()->btnPurchase->Button()->onClick.Emit();
  EXPECT_TRUE(lock.IsOpen());
  // The slot costs 300 gems: 1000 - 300 = 700.
  EXPECT_FLOAT_EQ(profile->GetValue(ItemType::Gem).ToFloat(), 700);
  EXPECT_EQ(Saved("Trait_Slot1"), "Unlock");
  EXPECT_FALSE(slots.traitLocks[0]->IsOpen());
}

}  // namespace
}  // namespace lf
