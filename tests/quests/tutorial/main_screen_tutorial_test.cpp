/*
 * Walks tutorial steps through the bottom bar: a step event puts the spotlight on the tab it leads
 * through, a tap on that tab opens its sheet, and the sheet is then handed the step to continue.
 * If the tab is already open the step goes to the sheet directly. The game state follows along,
 * Tutorial while the spotlight is up and Play after the tap. The sheet class below records the
 * steps it receives, which shows both that one arrived and that it came once.
 */
#include "quests/tutorial/main_screen_tutorial.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/sheet_controller.h"
#include "core/shell/unlock_feature_button.h"
#include "data/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "quests/tutorial/tut_data_manager.h"
#include "quests/tutorial/tut_focus.h"

namespace lf {
namespace {

// A shop sheet that remembers the tutorial steps handed on to it.
class ShopSheet : public Sheet {
 public:
  void ContinueTutorial(TutMainType step) override { steps.push_back(step); }
  std::vector<TutMainType> steps;
};

// The bottom bar with its five tabs, the shop's locked until quest 12, the spotlight over it, the battle's
// game manager and the tutorial managers.
class MainScreenSteps : public testing::SaveTest {
 protected:
  MainScreenSteps() {
    runtime->templates().Register("UI/Sheets/ShopSheet", [](Node& root) {
      root.Add<ui::RectTransform>().Stretch();
      root.Add<ShopSheet>();
    });
    Node& canvas = scene->AddRoot("Canvas");
    canvas.SetActive(false);  // built whole before it wakes
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    controller = &canvas.AddChild("SheetController").Add<SheetController>();
    controller->_sheetContainer = canvas.AddChild("sheets");
    tutorial = &canvas.AddChild("MainScreenTutorial").Add<MainScreenTutorial>();
    // The order has to agree with the tab constants of MainScreenTutorial, because the loop stores
    // by position and later code looks up kBattle and kShop.
    const char* names[] = {"hero", "pet", "battle", "explore", "shop"};
    for (int i = 0; i < 5; ++i) {
      Node& node = canvas.AddChild(names[i]);
      // Tabs are 200 wide and start 210 apart, at 20, 230, 440 and so on, so they never overlap
      // and a tap at a centre lands on one tab only.
      node.Add<ui::RectTransform>().Place({0, 0}, {20.0f + 210 * i, 20}, {200, 180});
      node.Add<ui::Image>();
      auto& tab = node.Add<SheetButton>();
      tab._button = node.Add<ui::Button>();
      tab.rectTransform = *node.Get<ui::RectTransform>();
      tutorial->btnMain[i] = tab;
    }
    shop().sheetPath = "UI/Sheets/ShopSheet";
    // The lock stretches over the whole tab and has its own image and button, so while it is
    // active it lies on top of the shop's button.
    Node& lock = shop().node().AddChild("lock");
    lock.Add<ui::RectTransform>().Stretch();
    lock.Add<ui::Image>();
    auto& unlock = lock.Add<UnlockFeatureButton>();
    unlock._unlockRequirement = {.unlockType = UnlockType::Quest, .requireNumber = 12, .requireLevel = {}};
    unlock._button = lock.Add<ui::Button>();
    shop().unlockFeature = lock;
    controller->attackButton = *tutorial->btnMain[MainScreenTutorial::kBattle];
    controller->shopButton = shop();
    // The bar starts on the battle, so the shop is closed when a step asks for it.
    tutorial->btnMain[MainScreenTutorial::kBattle]->_startSelect = true;

    Node& overlay = canvas.AddChild("TutFocus");
    auto& focus = overlay.Add<TutFocus>();
    focus.Build(overlay);
    overlay.SetActive(false);
    game = &scene->AddRoot("GameManager").Add<GameManager>();
    tut = &scene->AddRoot("TutDataManager").Add<TutDataManager>();
    tut->tutFocus = focus;
    canvas.SetActive(true);
    Frames(1);
  }
  SheetButton& shop() { return *tutorial->btnMain[MainScreenTutorial::kShop]; }
  // The tap goes through the event system at a screen position, so it reaches whatever lies on top
  // there; calling OnClick would skip any cover or lock.
  void Tap(const SheetButton& tab) {
    const glm::vec2 at = tab.node().Get<ui::RectTransform>()->CanvasRect().Centre();
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
  }

  SheetController* controller = nullptr;
  MainScreenTutorial* tutorial = nullptr;
  GameManager* game = nullptr;
  TutDataManager* tut = nullptr;
};

TEST_F(MainScreenSteps, AStepSpotlightsItsTabOpensItsWayAndHandsOnToItsSheet) {
  // Confirms the lock first, so that the open tab seen later can be put down to the step.
  ASSERT_TRUE(shop().IsLock());
  UiGameEvent::TriggerTutMainType(TutMainType::Quest12);
  Frames(30);
  ASSERT_TRUE(tut->IsShowShowTutFocus());
  EXPECT_EQ(game->gameState, GameState::Tutorial);
  EXPECT_FALSE(shop().IsLock()) << "a tab that a tutorial leads through is open by then";

  Tap(shop());
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_EQ(controller->GetButtonOpen(), &shop());
  // The tab counts as open at once, but the step reaches the sheet only within the next frames.
  Frames(2);
  const auto* sheet = dynamic_cast<ShopSheet*>(shop().GetSheet());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->steps, std::vector{TutMainType::Quest12});
}

TEST_F(MainScreenSteps, OnAnOpenTabTheStepGoesOnWithoutASpotlight) {
  // The lock is switched off by hand and the tab pressed directly, so the shop is already on
  // screen when the step arrives.
  shop().unlockFeature->SetActive(false);
  shop().OnClick();
  UiGameEvent::TriggerTutMainType(TutMainType::Quest25);
  Frames(3);
  EXPECT_FALSE(tut->IsShowShowTutFocus());
  const auto* sheet = dynamic_cast<ShopSheet*>(shop().GetSheet());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->steps, std::vector{TutMainType::Quest25});
}

// Needs no scene, as the lookup is static. A step without a tab gives nullopt, which callers have
// to tell apart from a tab index.
TEST(MainScreenStepsTabs, EachStepLeadsThroughItsTab) {
  using enum TutMainType;
  EXPECT_EQ(MainScreenTutorial::TabOfStep(Quest43), MainScreenTutorial::kExplore);
  EXPECT_EQ(MainScreenTutorial::TabOfStep(Quest72), MainScreenTutorial::kExplore);
  EXPECT_EQ(MainScreenTutorial::TabOfStep(TutUpgradeExpHero), MainScreenTutorial::kHero);
  EXPECT_EQ(MainScreenTutorial::TabOfStep(TutTrait), MainScreenTutorial::kHero);
  EXPECT_EQ(MainScreenTutorial::TabOfStep(Quest36), MainScreenTutorial::kShop);
  EXPECT_EQ(MainScreenTutorial::TabOfStep(None), std::nullopt);
}

}  // namespace
}  // namespace lf
