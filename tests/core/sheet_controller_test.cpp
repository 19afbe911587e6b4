/*
 * Drives the sheet controller through its tabs, and the screen manager through its modes. A tab's
 * click makes its sheet from a template the first time and shows the same instance later, closing
 * whichever sheet was open; a tab without a template only closes. The tests also follow the effect
 * on the audio volume and the curve of the sheet's rise. Screens differ from sheets in that
 * opening a mode does not make its screen: GetScreen() has to make it first.
 */
#include "core/sheet_controller.h"

#include <gtest/gtest.h>

#include "core/audio_manager.h"
#include "core/screen_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class HeroSheet : public Sheet {
 public:
  // Counts the real openings, which tells a click that was ignored from one that opened the sheet
  // again.
  int opens = 0;
  void Open() override {
    ++opens;
    Sheet::Open();
  }
};
class ShopSheet : public Sheet {};

class ScreenMainMenu : public ScreensUI {
 public:
  void Build(Node&) {}
};
// Never registered or made in the tests, so asking for it exercises the case of a missing screen.
class ScreenDungeonGem : public ScreensUI {};

// Gives a sheet of class T a body resting at y = 187. A rest other than zero shows that the rise
// is an offset from the sheet's own place and ends there.
template <class T>
void BuildSheet(Node& root) {
  root.Add<ui::RectTransform>().Stretch();
  auto& sheet = root.Add<T>();
  Node& body = root.AddChild("body");
  auto& rect = body.Add<ui::RectTransform>();
  rect.anchoredPosition = {0, 187};
  sheet.body = rect;
}

// A bottom bar of three tabs (hero, shop, battle) over a sheet container.
class Sheets : public testing::EngineTest {
 protected:
  Sheets() {
    auto& templates = runtime->templates();
    hero = &templates.Register("UI/Sheets/HeroSheet", BuildSheet<HeroSheet>);
    shop = &templates.Register("UI/Sheets/ShopSheet", BuildSheet<ShopSheet>);
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    controller = &canvas.AddChild("SheetController").Add<SheetController>();
    controller->_sheetContainer = canvas.AddChild("sheets");
    heroTab = &Tab(canvas, "hero", hero);
    shopTab = &Tab(canvas, "shop", shop);
    // A null template marks the battle tab: clicking it leaves no sheet open.
    battleTab = &Tab(canvas, "battle", nullptr);
    controller->_heroSheetButton = *heroTab;
    controller->shopButton = *shopTab;
    controller->attackButton = *battleTab;
    Frames(1);
  }
  SheetButton& Tab(Node& canvas, std::string name, const Template* sheet) {
    Node& node = canvas.AddChild(std::move(name));
    auto& tab = node.Add<SheetButton>();
    tab.sheet = sheet;
    tab.rectTransform = node.Add<ui::RectTransform>();
    return tab;
  }
  const Template* hero;
  const Template* shop;
  SheetController* controller;
  SheetButton* heroTab;
  SheetButton* shopTab;
  SheetButton* battleTab;
};

TEST_F(Sheets, OneSheetAtATimeEachMadeOnceAndKeptClosed) {
  heroTab->OnClick();
  auto* heroSheet = controller->GetSheet<HeroSheet>();
  ASSERT_NE(heroSheet, nullptr);
  EXPECT_TRUE(heroSheet->node().activeInHierarchy());
  EXPECT_EQ(controller->GetSheetOpen(), heroSheet);
  EXPECT_EQ(heroTab->rectTransform->sizeDelta, SheetButton::kOpenSize);

  heroTab->OnClick();  // pressing the open tab again does nothing
  EXPECT_EQ(heroSheet->opens, 1);

  shopTab->OnClick();
  EXPECT_FALSE(heroSheet->node().activeInHierarchy()) << "opening another tab closes the open sheet";
  EXPECT_EQ(heroTab->rectTransform->sizeDelta, SheetButton::kClosedSize);
  EXPECT_EQ(controller->GetSheetOpen(), controller->GetSheet<ShopSheet>());

  heroTab->OnClick();
  EXPECT_EQ(controller->GetSheet<HeroSheet>(), heroSheet) << "the same instance, with its state";
  EXPECT_EQ(heroSheet->opens, 2);

  battleTab->OnClick();
  EXPECT_EQ(controller->GetSheetOpen(), nullptr);
  EXPECT_FALSE(controller->IsShowScreen());
  EXPECT_FALSE(heroSheet->node().activeInHierarchy());
}

// The hero tab's click has already listed a HeroSheet, so the one added by hand must not replace
// it. The shop tab was never clicked, hence no ShopSheet is found.
TEST_F(Sheets, ASecondSheetOfARegisteredClassIsNotRegistered) {
  heroTab->OnClick();
  Node& other = scene->AddRoot("other");
  auto& second = other.Add<HeroSheet>();
  controller->AddSheet(second);
  EXPECT_NE(controller->GetSheet<HeroSheet>(), &second);
  EXPECT_EQ(controller->GetSheet<ShopSheet>(), nullptr);
}

TEST_F(Sheets, ASheetCoveringTheBattleTurnsItsSoundsDown) {
  auto& audio = scene->AddRoot("Audio").Add<AudioManager>();
  EXPECT_TRUE(controller->IsShowScreen()) << "before any tab, the battle counts as covered";
  shopTab->OnClick();
  EXPECT_FLOAT_EQ(audio.volumeScale, AudioManager::kCoveredVolumeScale);
  battleTab->OnClick();
  EXPECT_FLOAT_EQ(audio.volumeScale, 1.0f);
}

TEST_F(Sheets, ASheetRisesPastItsRestAndSettlesInRealTime) {
  EXPECT_FLOAT_EQ(SheetRiseOffset(0), -Sheet::kRiseUnits);
  EXPECT_FLOAT_EQ(SheetRiseOffset(Sheet::kPeakSeconds), Sheet::kOvershootUnits);
  EXPECT_FLOAT_EQ(SheetRiseOffset(Sheet::kRiseSeconds), 0);
  float highest = -1000;
  // Samples the curve every 5 ms, so that a point rising above the named overshoot between the
  // three checked moments would be noticed.
  for (float t = 0; t <= Sheet::kRiseSeconds; t += 0.005f) highest = std::max(highest, SheetRiseOffset(t));
  EXPECT_FLOAT_EQ(highest, Sheet::kOvershootUnits);

  heroTab->OnClick();
  auto& body = *controller->GetSheet<HeroSheet>()->body;
  // No frame has run since the click: opening itself puts the body at the bottom of its rise, so
  // it is not seen at rest first.
  EXPECT_FLOAT_EQ(body.anchoredPosition.y, 187 - Sheet::kRiseUnits);
  Frames(20);
  EXPECT_FLOAT_EQ(body.anchoredPosition.y, 187);
}

class Screens : public testing::EngineTest {
 protected:
  Screens() {
    runtime->templates().RegisterComponent<ScreenMainMenu>("UI/Screens/ScreenMainMenu");
    manager = &scene->AddRoot("ScreenManager").Add<ScreenManager>();
  }
  ScreenManager* manager;
};

TEST_F(Screens, ModesShowTheirOwnScreenOnceMade) {
  manager->OpenScreen(StateSpamEnemy::Normal);  // not made yet: nothing happens
  EXPECT_EQ(manager->Find<ScreenMainMenu>(), nullptr);
  auto& main = manager->GetScreen<ScreenMainMenu>();
  // GetScreen() makes the screen hidden; showing it is left to OpenScreen().
  EXPECT_FALSE(main.node().activeSelf());
  EXPECT_EQ(&manager->GetScreen<ScreenMainMenu>(), &main);
  manager->OpenScreen(StateSpamEnemy::DungeonRing);
  manager->OpenScreens<ScreenDungeonGem>();
  EXPECT_FALSE(main.node().activeSelf()) << "no screen for the ring, and the gem screen was never made";
  // The same call that did nothing at the start now shows the screen, because GetScreen() has made
  // it in between.
  manager->OpenScreen(StateSpamEnemy::Normal);
  EXPECT_TRUE(main.node().activeSelf());
}

}  // namespace
}  // namespace lf
