/*
 * Runs the relic tab and its popups in a test scene over a generated table of 28 relics, and
 * checks what each press does to the profile, the relic states and the owned bonuses. The
 * fixture's constructor fills the table and then calls Start, which registers the screens, starts
 * the game and adds the relic manager and the popup layer. Each test then opens a sheet with Sheet
 * and drives its buttons. Results are read from several sides, the manager, the roster's percents,
 * the widgets and the saved keys, so that a display that drifts from the stored state is noticed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "battle/relics/relic_skill_manager.h"
#include "core/collection_util.h"
#include "core/ui_game_event.h"
#include "data/profile_fixture.h"
#include "data/tables/game_tables.h"
#include "engine/scene/template.h"
#include "progression/relics/popup_relic_promotion.h"
#include "progression/relics/popup_select_relic.h"
#include "progression/relics/popup_unlock_new_relic.h"
#include "progression/relics/relic_screens.h"
#include "progression/relics/sheet_relics.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

constexpr int32_t kRelics = 28;
constexpr int32_t kLevels = 200;

// The relic tab over a small table: every find costs 1 stone, every enhance 1 stone, every promotion 5
// emeralds; a relic of type t at level index L owns (t + 1) x (L + 1) percent attack and twice that health.
// Every relic's X is L + 1 and its Y 1.9, which its effect takes as 1.
class SheetRelicsTest : public testing::ProfileTest {
 protected:
  // Fills the table before calling Start, because Start hands it to the screens and points the
  // manager at it.
  SheetRelicsTest() {
    for (int32_t id = 0; id < kRelics; ++id) {
      RelicData relic{.id = id,
                      .name = fmt::format("relicName_{}", id),
                      .describe = "X% faster, Y more",
                      .icon = "relics/books-1"};
      for (int32_t level = 0; level < kLevels; ++level) relic.x.push_back(static_cast<float>(level + 1));
      relic.y.assign(kLevels, 1.9f);
      table.relics.relics.push_back(relic);
    }
    // Seven find rates, as many as there are types, which add up to 100.
    table.relics.relicRatesFind = {10, 20, 30, 10, 10, 10, 10};
    table.relics.relicUnlockCostData.assign(kRelics, LargeNumber(1));
    table.relics.costUpdateLevelOn100.assign(5, LargeNumber(5));
    for (int32_t type = 0; type < 7; ++type) {
      OwnedEffectByType group{.rarity = static_cast<RelicType>(type)};
      for (int32_t level = 0; level < kLevels; ++level) {
        // For example, type 2 at level index 9 owns 3 x 10 = 30 percent attack and 60 percent
        // health.
        group.ownedEffectsPercentAtk.emplace_back(static_cast<float>((type + 1) * (level + 1)));
        group.ownedEffectsPercentHp.emplace_back(static_cast<float>(2 * (type + 1) * (level + 1)));
      }
      group.updatedRelicCost.assign(kLevels, LargeNumber(1));
      // Four consecutive ids belong to each type, so type 3 holds 12 to 15 and the last type ends
      // at id 27. The tests go back from a relic to its type with id / 4, which holds only while
      // this layout does.
      for (int32_t slot = 0; slot < 4; ++slot) group.relics.push_back(type * 4 + slot);
      table.relics.ownedEffectByRarityArray.push_back(group);
    }
    Start();
  }

  // Called from the constructor and again after a restart. It sets relics and popups to the newly
  // built objects while the table stays the same.
  void Start() {
    Templates& templates = runtime->templates();
    RegisterRelicScreens(templates, table);
    for (int32_t id = 0; id < kRelics; ++id) {
      // The lambda takes id by value, so each skill template keeps its own number after the loop
      // has moved on.
      templates.Register(fmt::format("{}{}", RelicSkillManager::kTemplatePrefix, id),
                         [id](Node& root) { root.Add<RelicSkill>().idRelicSkill = id; });
    }
    StartGame();
    relics = &managers->AddChild("RelicSkillManager").Add<RelicSkillManager>();
    relics->relicDataSo = &table.relics;
    popups = &testing::MakePopupLayer(*scene);
    Frames();
  }

  // Each call makes a new sheet under the popup layer's safe area, opens it and runs two frames
  // before a test reads its widgets.
  SheetRelics& Sheet() {
    Node& root = runtime->templates().Get("UI/Sheets/SheetRelic").Instantiate(popups->safeArena.get());
    auto& sheet = *root.Get<SheetRelics>();
    sheet.Open();
    Frames(2);
    return sheet;
  }

  // What the owned relics give by the table, as every relic bonus must stay.
  float ExpectedAttack() const {
    float total = 0;
    for (int32_t id = 0; id < kRelics; ++id) {
      if (relics->GetStatsMissionRelic(id) == StatsMission::Lock) continue;
      // Integer division turns the id into its type: id 9 at level index 4 gives (9 / 4 + 1) x 5 =
      // 15. Locked relics were skipped above and add nothing.
      total += static_cast<float>((id / 4 + 1) * (relics->GetLevelItemRelic(id) + 1));
    }
    return total;
  }
  // The total the roster reports. ExpectedAttack sums the same bonus afresh from levels and
  // states, so a bonus added twice or missed makes the two differ.
  float Attack() const { return roster->GetPercentOwnedAtkOfOwnedType(OwnedType::RelicOwned).ToFloat(); }
  float Health() const { return roster->GetPercentOwnedHpOfOwnedType(OwnedType::RelicOwned).ToFloat(); }

  // A press as a finger gives it: a cost button takes its price first.
  static void Press(ButtonBase& button) { button.Button()->onClick.Emit(); }
  // The whole touch: a plain button acts as the finger lifts, before the click.
  static void Tap(ButtonBase& button) {
    button.Button()->onDown.Emit();
    button.Button()->onUp.Emit();
    button.Button()->onClick.Emit();
  }

  // Goes through the slot's own opening method and runs 30 frames before looking the popup up in
  // the layer.
  PopupSelectRelic& OpenSlot(SheetRelics& sheet, RelicType type) {
    sheet.GetElement(type)->OpenPopup();
    Frames(30);
    return *popups->Find<PopupSelectRelic>();
  }

  // A member, because the manager keeps a pointer into it for as long as the test runs.
  GameTables table;
  RelicSkillManager* relics = nullptr;
  PopupManager* popups = nullptr;
};

// Starts with 40 stones for 28 finds at 1 stone each. The 12 left over mean that the button goes
// off because nothing is left to find, not for want of stones.
TEST_F(SheetRelicsTest, TwentyEightPaidFindsFindEveryRelicOnceAndTheButtonIsThenSpent) {
  profile->SetValue(ItemType::RelicStone, LargeNumber(40));
  SheetRelics& sheet = Sheet();
  EXPECT_EQ(sheet.txtDisCoveredRelic->text(), "0/28");
  std::set<int32_t> found;
  for (int32_t n = 0; n < kRelics; ++n) {
    ASSERT_TRUE(sheet.btnFindRelic->Interactable());
    Press(*sheet.btnFindRelic);
    Frames();
    // The size before this round's scan. A repeated relic would leave the set as it was and a
    // double find would add two, so both fail the check below.
    const auto now = static_cast<int32_t>(found.size());
    for (int32_t id = 0; id < kRelics; ++id)
      if (relics->GetStatsMissionRelic(id) != StatsMission::Lock) found.insert(id);
    ASSERT_EQ(static_cast<int32_t>(found.size()), now + 1);
  }
  EXPECT_EQ(profile->GetLevelPriceFindRelic(), kRelics);
  EXPECT_FLOAT_EQ(profile->GetOmamori().ToFloat(), 40 - kRelics);
  EXPECT_EQ(sheet.txtDisCoveredRelic->text(), "28/28");
  EXPECT_FALSE(sheet.btnFindRelic->Interactable());
  // With all 28 relics at level index 0 the sum is 4 x (1 + 2 + ... + 7) = 112 percent attack, and
  // health is twice that, 224.
  EXPECT_FLOAT_EQ(Attack(), ExpectedAttack());
  EXPECT_FLOAT_EQ(Health(), 2 * ExpectedAttack());
  // Finding does not equip, so each slot stops at Unlock and not at Selected.
  for (int32_t type = 0; type < 7; ++type)
    EXPECT_EQ(sheet.GetElement(static_cast<RelicType>(type))->State(), StatsMission::Unlock);
}

// The relic tutorial rings the find button, then the slot that the find fills, and ends on that slot's
// tap, which opens the relic to equip.
TEST_F(SheetRelicsTest, TheTutorialRingsTheFindThenTheSlotItFilledAndEndsOnItsTap) {
  // A reference into shared state, so the checks below see the step change as the sheet moves the
  // tutorial on.
  TutMainType& step = UiGameEvent::shared().tutMainType;
  step = TutMainType::TutRelic;
  profile->SetValue(ItemType::RelicStone, LargeNumber(10));
  SheetRelics& sheet = Sheet();
  TutorialFocus& focus = *sheet.tutorialFocus;
  EXPECT_FALSE(focus.IsShown());
  sheet.OnClickTut();
  Frames();
  ASSERT_TRUE(focus.IsShown());
  EXPECT_EQ(focus.btnOnClickDone.get(), sheet.btnFindRelic->Button());

  Press(*sheet.btnFindRelic);
  Frames(30);
  EXPECT_FALSE(focus.IsShown()) << "the find took the ring down";
  // The step stays on after the find, since the second half of the tutorial, the tap on the slot,
  // is still to come.
  EXPECT_EQ(step, TutMainType::TutRelic);
  auto* news = popups->Find<PopupUnlockNewRelic>();
  ASSERT_TRUE(news && news->node().activeInHierarchy());
  // The popup that announces the new relic is closed first; the ring is then expected on the slot.
  news->OnClosePopup();
  Frames(60);
  // The test does not fix which relic the find gives, so it looks for the slot that became Unlock.
  const auto waiting = std::ranges::find_if(
      sheet.elements, [](const Ref<ElementRelic>& slot) { return slot->State() == StatsMission::Unlock; });
  ASSERT_NE(waiting, sheet.elements.end());
  ASSERT_TRUE(focus.IsShown()) << "the ring moved onto the slot of the find";
  EXPECT_EQ(focus.btnOnClickDone.get(), (*waiting)->btnInforNoti->Button());

  Tap(*(*waiting)->btnInforNoti);
  Frames(30);
  EXPECT_FALSE(focus.IsShown());
  EXPECT_EQ(step, TutMainType::None);
  auto* choose = popups->Find<PopupSelectRelic>();
  EXPECT_TRUE(choose && choose->node().activeInHierarchy());
  // The step is shared beyond this fixture, so it is put back even if the check above did not find
  // it at None.
  step = TutMainType::None;
}

TEST_F(SheetRelicsTest, ARelicIsEquippedEnhancedAndTakenThroughItsFirstPromotion) {
  profile->SetValue(ItemType::RelicStone, LargeNumber(500));
  profile->SetEmerald(LargeNumber(7));
  SheetRelics& sheet = Sheet();
  // Called directly and not through the cost button, so the find takes no stone. The 500 - 99
  // below relies on that.
  const int32_t id = sheet.FindRelic();
  ASSERT_GE(id, 0);
  const auto type = static_cast<RelicType>(id / 4);
  EXPECT_EQ(sheet.GetElement(type)->State(), StatsMission::Unlock);
  PopupSelectRelic& popup = OpenSlot(sheet, type);
  EXPECT_EQ(popup.RelicDataSelected()->id, id);
  popup.btnEquip->InvokeOnClick();
  EXPECT_EQ(relics->GetStatsMissionRelic(id), StatsMission::Selected);
  EXPECT_EQ(sheet.GetElement(type)->State(), StatsMission::Selected);
  EXPECT_NE(relics->GetBaseRelicSkill(id), nullptr);

  // Takes the level index from 0 to 99, which the popup shows as level 100. There the enhance
  // button gives way to the promotion button.
  for (int32_t n = 0; n < 99; ++n) Press(*popup.enhanceButton);
  EXPECT_FLOAT_EQ(profile->GetOmamori().ToFloat(), 500 - 99);
  EXPECT_EQ(relics->GetLevelItemRelic(id), 99);
  EXPECT_EQ(popup.txtLevel->text(), "Lv.  100");
  EXPECT_FALSE(popup.enhanceButton->node().activeSelf());
  EXPECT_TRUE(popup.btnPromotion->node().activeSelf());
  EXPECT_FLOAT_EQ(Attack(), ExpectedAttack());
  // At level index 99 the table's X is 100, and the percent sign is coloured together with the
  // number.
  EXPECT_EQ(popup.txtDes->text(), "<color=orange>100%</color> faster, <color=orange>1</color> more");

  popup.btnPromotion->InvokeOnClick();
  Frames(30);
  auto& promotion = *popups->Find<PopupRelicPromotion>();
  // The next value carries the unit the description gives X, and Y shows as the effect takes it.
  EXPECT_EQ(promotion.textDesLevelEffect->text(),
            "100% faster, <color=orange>1</color> more <color=#A8F078>[120 %]</color>");
  EXPECT_TRUE(promotion.btnPromotion->Interactable());
  EXPECT_FALSE(promotion.btnPromotion->disable->activeSelf()) << "an affordable promotion looks locked";
  promotion.btnPromotion->InvokeOnClick();
  // The promotion takes 5 of the 7 emeralds.
  EXPECT_FLOAT_EQ(profile->GetEmerald().ToFloat(), 2);
  // The key joins the relic id and the index of the gate without a separator, so relic 9 saves its
  // first gate as isPromotion90.
  EXPECT_EQ(Saved(fmt::format("isPromotion{}0", id)), "True");
  EXPECT_TRUE(popup.enhanceButton->node().activeSelf());
  EXPECT_FALSE(popup.btnPromotion->node().activeSelf());
  Press(*popup.enhanceButton);
  EXPECT_EQ(relics->GetLevelItemRelic(id), 100);
  EXPECT_FLOAT_EQ(Attack(), ExpectedAttack());

  // A restart keeps the slot, the level, the bonus and the bought gate.
  Restart();
  // Builds a new manager and popup layer. The sheet and popup references taken above are not used
  // from here on.
  Start();
  EXPECT_EQ(relics->GetLevelItemRelic(id), 100);
  SheetRelics& again = Sheet();
  EXPECT_EQ(again.GetElement(type)->State(), StatsMission::Selected);
  EXPECT_FLOAT_EQ(Attack(), ExpectedAttack());
}

TEST_F(SheetRelicsTest, EquippingAnotherRelicOfTheTypeSwitchesTheFirstOffAndKeepsBothBonuses) {
  for (const int32_t id : {0, 1}) {
    // State and bonus are set by separate calls: marking a relic as unlocked here goes together
    // with adding its percent, as the expected sum at the end needs both.
    relics->SetStatsMissionRelic(id, StatsMission::Unlock);
    relics->SetTotalPercentRelic(true, id);
  }
  SheetRelics& sheet = Sheet();
  PopupSelectRelic& popup = OpenSlot(sheet, RelicType::Bottles);
  popup.btnEquip->InvokeOnClick();
  // Moves the popup's choice to the second relic, so that the same equip button now acts on that
  // one.
  popup.relicItemUI[1]->btnHover->onClick.Emit();
  popup.btnEquip->InvokeOnClick();
  // The first relic falls back to Unlock and not to Lock: it is still owned, but its running skill
  // is gone.
  EXPECT_EQ(relics->GetStatsMissionRelic(0), StatsMission::Unlock);
  EXPECT_EQ(relics->GetStatsMissionRelic(1), StatsMission::Selected);
  EXPECT_EQ(relics->GetBaseRelicSkill(0), nullptr);
  EXPECT_NE(relics->GetBaseRelicSkill(1), nullptr);
  EXPECT_EQ(popup.relicItemUI[0]->statsMission, StatsMission::Unlock);
  // Two relics of the first type at level index 0 give 1 + 1, whichever of them is equipped.
  EXPECT_FLOAT_EQ(Attack(), 2);
}

}  // namespace
}  // namespace lf
