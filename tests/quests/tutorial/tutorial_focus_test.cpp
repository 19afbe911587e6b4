/*
 * Drives the tutorial highlight the way a sheet uses it, with real pointer events on a canvas. A
 * target button is handed over, the highlight is shown and a completion callback is attached; a
 * tap on the target then runs the callback, hides the highlight and returns it to its old place in
 * the sheet. The battle's game state is set to Play up front so that a test can tell whether the
 * highlight disturbed it.
 */
#include "quests/tutorial/tutorial_focus.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// A sheet with two buttons, its highlight laid under them as the sheet's first part, and the battle's
// game manager in play.
class SheetHighlight : public testing::EngineTest {
 protected:
  SheetHighlight() {
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& sheet = canvas.AddChild("sheet");
    sheet.Add<ui::RectTransform>().Stretch();
    Node& overlay = sheet.AddChild("TutorialFocus");
    focus = &overlay.Add<TutorialFocus>();
    focus->Build(overlay);
    for (const auto& [name, x] : {std::pair{"find", 300.0f}, std::pair{"slot", 700.0f}}) {
      Node& node = sheet.AddChild(name);
      node.Add<ui::RectTransform>().Place({0, 0}, {x, 600}, {200, 120});
      node.Add<ui::Image>();
      buttons.push_back(&node.Add<ui::Button>());
    }
    game = &scene->AddRoot("GameManager").Add<GameManager>();
    game->gameState = GameState::Play;
    Frames(1);
  }

  // Goes through the event system at the button's centre and does not call the button itself, so a
  // highlight lying on top and catching touches would make the test fail.
  void Tap(const ui::Button& button) {
    const glm::vec2 at = button.node().Get<ui::RectTransform>()->CanvasRect().Centre();
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
  }

  std::vector<ui::Button*> buttons;
  TutorialFocus* focus = nullptr;
  GameManager* game = nullptr;
};

TEST_F(SheetHighlight, RingsTheDoneButtonAboveTheSheetAndItsTapEndsTheStepOnce) {
  ui::Button& slot = *buttons[1];
  int presses = 0, done = 0;
  slot.onClick.Connect([&] { ++presses; });
  focus->SetButtonClick(slot);
  focus->AutoShow();
  focus->OnClickDone([&] { ++done; });
  Frames(1);
  ASSERT_TRUE(focus->IsShown());
  Node& sheet = *focus->node().parent();
  // Later siblings are drawn over earlier ones, so being the last child puts the ring above both
  // buttons.
  EXPECT_EQ(&sheet.child(sheet.childCount() - 1), &focus->node()) << "drawn above the sheet";
  const glm::vec2 ring = focus->highlight->CanvasRect().Centre();
  const glm::vec2 target = slot.node().Get<ui::RectTransform>()->CanvasRect().Centre();
  EXPECT_NEAR(ring.x, target.x, 0.5f);
  EXPECT_NEAR(ring.y, target.y, 0.5f);

  Tap(slot);
  EXPECT_EQ(presses, 1) << "the ring lets the touch through to the control";
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(focus->IsShown());
  EXPECT_EQ(&sheet.child(0), &focus->node()) << "back in its own place among the sheet's parts";
  EXPECT_EQ(game->gameState, GameState::Play) << "the battle never waits for a sheet's highlight";
  // The button still works as a button here; only the completion callback, used up by the first
  // tap, must stay silent.
  Tap(slot);
  EXPECT_EQ(done, 1);
}

TEST_F(SheetHighlight, AHiddenButtonIsNeverRinged) {
  buttons[0]->node().SetActive(false);
  focus->SetButtonClick(*buttons[0]);
  focus->AutoShow();
  // With no target taken from the hidden button, AutoShow has nothing to ring.
  EXPECT_FALSE(focus->btnOnClickDone);
  EXPECT_FALSE(focus->IsShown());
}

}  // namespace
}  // namespace lf
