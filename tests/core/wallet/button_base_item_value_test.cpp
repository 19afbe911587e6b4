#include "core/wallet/button_base_item_value.h"

#include <gtest/gtest.h>

#include "core/kit/kit.h"

#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace lf {
namespace {

// A cost button in gems, 200 units wide in the middle of the screen, over a loaded profile.
class CostButtons : public testing::SaveTest {
 protected:
  CostButtons() {
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& node = canvas.AddChild("btnBuy");
    node.Add<ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    node.Add<ui::Image>();
    node.Add<ui::Button>();
    button = &node.Add<ButtonBaseItemValue>();
    Node& label = node.AddChild("txtValue");
    label.Add<ui::RectTransform>();
    button->txtValue = label.Add<ui::Label>();
    ButtonBaseItemValue::SetNavigationOpener([this](ItemType) { ++navigations; });
    Frames(1);
    button->itemType = ItemType::Gem;
    button->AddListener([this] { ++bought; });
  }
  void Gems(float amount) { profile->SetValue(ItemType::Gem, LargeNumber(amount)); }
  float GemsLeft() const { return profile->GetValue(ItemType::Gem).ToFloat(); }
  void Tap() {
    ui::EventSystem::Get().PointerDown(0, {540, 960});
    ui::EventSystem::Get().PointerUp(0, {540, 960});
  }
  PlayerData* profile;
  ButtonBaseItemValue* button;
  int bought = 0;
  int navigations = 0;
};

TEST_F(CostButtons, ThePriceIsPaidOnceThenTheActionRunsAndEqualityIsAffordable) {
  Gems(50);
  button->AddListener([this] { ++bought; });  // a second action must not charge twice
  button->SetValue(LargeNumber(50));
  EXPECT_EQ(button->txtValue->color, kit::palette::kText);
  Tap();
  EXPECT_FLOAT_EQ(GemsLeft(), 0);
  EXPECT_EQ(bought, 2);
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(button->txtValue->color, kit::palette::kUnaffordable);
  Tap();
  EXPECT_EQ(bought, 2);
  EXPECT_EQ(navigations, 1) << "short of the price, it shows where to get more";
}

TEST_F(CostButtons, APressDecidesOnTheBalanceAsItIsNotAsItWas) {
  Gems(100);
  button->SetValue(LargeNumber(50));
  ASSERT_TRUE(button->Interactable());
  Gems(20);  // spent elsewhere; nothing refreshed the button
  Tap();
  EXPECT_EQ(bought, 0);
  EXPECT_FLOAT_EQ(GemsLeft(), 20) << "never bought for less than the price";
  EXPECT_EQ(navigations, 1);
}

TEST_F(CostButtons, HoldingRepeatsFasterUntilTheFingerLifts) {
  Gems(1000);
  button->isAutoOnPointerDown = true;
  button->SetValue(LargeNumber(10));
  ui::EventSystem::Get().PointerDown(0, {540, 960});
  Frames(10);  // past 0.15 s: the first repeat
  EXPECT_EQ(bought, 1);
  Frames(6);  // past 0.25 s
  EXPECT_EQ(bought, 2);
  Frames(30);  // half a second more at one every 0.05 s (a frame late at worst each time)
  EXPECT_GE(bought, 2 + 7);
  ui::EventSystem::Get().PointerMove(0, {540, 1500});  // dragged away: the press ends without a click
  const int held = bought;
  Frames(30);
  EXPECT_EQ(bought, held) << "lifting the finger ended the repeat";
  EXPECT_FLOAT_EQ(GemsLeft(), 1000 - 10.0f * bought);
}

TEST_F(CostButtons, AZeroPriceGivesTheSpentLook) {
  Gems(5);
  button->SetValue(LargeNumber(0));
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(button->button->interactable);
  Tap();
  EXPECT_EQ(bought, 0);
}

}  // namespace
}  // namespace lf
