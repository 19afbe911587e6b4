/*
 * Builds the cheat panel over a profile and the advertisement service and works it through its
 * widgets. Some tests emit a button's click directly, which reaches the action whatever lies over
 * the button. Others send a tap through the event system, so what is on top at that point decides
 * who gets it. The text field and the dropdown hold the input, the pressed button picks the
 * action, and the outcome is read from the profile, the service or the panel itself.
 */
#include "services/dev/cheat_hack_ui.h"

#include <gtest/gtest.h>

#include "core/kit/kit.h"
#include "core/numbers/named_enum.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "data/tables/item_type.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

// The panel as a developer game has it, over a profile and the advertisement service.
class CheatPanel : public testing::SaveTest {
 protected:
  CheatPanel() {
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
    ads = &scene->AddRoot("AdsManager").Add<AdsManager>();
    AddCheatPanel(*scene);
    Frames(1);
    panel = scene->Find("CheatCanvas")->GetInChildren<CheatHackUI>(true);
  }
  // Emits the click without a pointer, so it works even while the panel is hidden, as in the tests
  // that never open it. An index past the last button throws from at() and fails the test.
  void Press(std::size_t index) { panel->btn.at(index)->onClick.Emit(); }
  // Press and release use the same pointer and the same point, which makes them a tap and not a
  // drag. The frame afterwards lets the result settle.
  void Tap(glm::vec2 at) {
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
    Frames(1);
  }
  ui::Rect RectOf(const Node& node) const { return node.Get<ui::RectTransform>()->CanvasRect(); }

  PlayerData* profile = nullptr;
  AdsManager* ads = nullptr;
  CheatHackUI* panel = nullptr;
};

TEST_F(CheatPanel, StartsHiddenAndTheToggleShowsAndHidesIt) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->cheat->activeSelf());
  panel->btnOn->onClick.Emit();
  EXPECT_TRUE(panel->cheat->activeSelf());
  panel->btnOn->onClick.Emit();
  EXPECT_FALSE(panel->cheat->activeSelf());
  // One option for each ItemType member; choosing a kind by its position in Members relies on
  // that.
  EXPECT_EQ(panel->dropdown->options.size(), Members<ItemType>().size());
}

TEST_F(CheatPanel, TheOpenPanelClosesByItsCloseButtonOrATapOutsideButNotByATapOnItself) {
  panel->btnOn->onClick.Emit();
  Frames(1);
  const ui::Rect window = RectOf(*panel->cheat->Find("panel"));
  // Eight units in from the corner still lies on the window, while 40 units under its lower edge
  // lies outside it.
  Tap({window.min.x + 8, window.min.y + 8});
  EXPECT_TRUE(panel->cheat->activeSelf()) << "a tap on the panel's own frame";
  Tap({window.min.x + 8, window.min.y - 40});
  EXPECT_FALSE(panel->cheat->activeSelf()) << "a tap below the panel";

  panel->btnOn->onClick.Emit();
  Frames(1);
  const ui::Rect close = RectOf(panel->btnClose->node());
  Tap((close.min + close.max) * 0.5f);
  EXPECT_FALSE(panel->cheat->activeSelf());
  const ui::Rect toggle = RectOf(panel->btnOn->node());
  Tap((toggle.min + toggle.max) * 0.5f);
  EXPECT_TRUE(panel->cheat->activeSelf()) << "the toggle stays above the dimmed cover";
}

TEST_F(CheatPanel, ButtonsActOnTheInput) {
  panel->inputField->SetText("12");
  Press(0);
  EXPECT_EQ(profile->GetLevelBossHp(), 12);

  // The dropdown is set by position and not by enum value, so the position of Gem has to be looked
  // up first.
  const auto kinds = Members<ItemType>();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i].value == ItemType::Gem) panel->dropdown->SetValue(static_cast<int>(i), false);
  panel->inputField->SetText("2.5B");
  // Button 10 writes the field's amount to the chosen kind of item, while button 0 reads the same
  // field as a campaign level. That is why the text 2.5B suits the one and is refused by the
  // other.
  Press(10);
  EXPECT_EQ(profile->GetValue(ItemType::Gem), LargeNumber::Parse("2.5B"));
  // Not a whole number: the level stays.
  Press(0);
  EXPECT_EQ(profile->GetLevelBossHp(), 12);

  panel->debugButtons.at(static_cast<std::size_t>(CheatHackUI::DebugEntry::Gem))->onClick.Emit();
  // The debug entry adds its 10000 to the balance set above and does not replace it.
  EXPECT_EQ(profile->GetValue(ItemType::Gem), LargeNumber::Parse("2.5B") + LargeNumber(10000));
}

TEST_F(CheatPanel, TestModeButtonFlipsAndSaysSo) {
  // The first press turns test mode on and the second turns it off. The label is checked each
  // time, so it has to follow the service's state.
  Press(CheatHackUI::kTestApkButton);
  EXPECT_TRUE(ads->TestAPK());
  EXPECT_EQ(kit::ButtonLabel(*panel->btn[CheatHackUI::kTestApkButton]).text(), "Test APK: True");
  Press(CheatHackUI::kTestApkButton);
  EXPECT_FALSE(ads->TestAPK());
  EXPECT_EQ(kit::ButtonLabel(*panel->btn[CheatHackUI::kTestApkButton]).text(), "Test APK: False");
}

}  // namespace
}  // namespace lf
