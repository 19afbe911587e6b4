/*
 * Puts the spotlight on a button or rectangle and follows it through its whole life: it waits for
 * the battle to be in play, switches the game to Tutorial, lifts the control above a dark cover
 * and puts it back after a tap, a hide or a failure. The row's layout is part of the test, since a
 * control taken out of it must leave its neighbours in place and return to its own slot. Whichever
 * way the spotlight ends, the game state has to come back to Play, or the battle would stay
 * halted.
 */
#include "quests/tutorial/tut_focus.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "data/save_fixture.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {
namespace {

// A screen with a row of three buttons in a layout, the spotlight overlay above it, the battle's game
// manager and the tutorial manager.
class Spotlight : public testing::SaveTest {
 protected:
  Spotlight() {
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& row = canvas.AddChild("row");
    row.Add<ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {900, 200});
    row.Add<ui::LinearLayout>().axis = ui::LinearLayout::Axis::Horizontal;
    for (const char* name : {"left", "middle", "right"}) {
      Node& node = row.AddChild(name);
      node.Add<ui::RectTransform>();
      auto& element = node.Add<ui::LayoutElement>();
      // Three buttons of 300 fill the row's width of 900, so a gap left by a lifted control would
      // shift the others.
      element.preferredWidth = 300;
      element.preferredHeight = 200;
      node.Add<ui::Image>();
      buttons.push_back(&node.Add<ui::Button>());
    }
    Node& overlay = canvas.AddChild("TutFocus");
    focus = &overlay.Add<TutFocus>();
    focus->Build(overlay);
    overlay.SetActive(false);
    game = &scene->AddRoot("GameManager").Add<GameManager>();
    tut = &scene->AddRoot("TutDataManager").Add<TutDataManager>();
    tut->tutFocus = *focus;
    Frames(1);
  }

  // Goes by position, so the cover can swallow the tap just as it would a finger's.
  void Tap(glm::vec2 at) {
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
  }
  glm::vec2 CentreOf(const ui::Button& button) const {
    return button.node().Get<ui::RectTransform>()->CanvasRect().Centre();
  }
  bool Logged(std::string_view text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<ui::Button*> buttons;
  TutFocus* focus = nullptr;
  GameManager* game = nullptr;
  TutDataManager* tut = nullptr;
};

TEST_F(Spotlight, WaitsForPlayHoldsTheBattleAndOnlyTheControlTakesTheTap) {
  ui::Button& middle = *buttons[1];
  // Taken before the control is lifted, to compare with its place under the spotlight and after
  // its return.
  const glm::vec2 middleAt = CentreOf(middle);
  int presses = 0, follows = 0, others = 0;
  middle.onClick.Connect([&] { ++presses; });
  buttons[0]->onClick.Connect([&] { ++others; });
  // The request is made while the state is Win and must be kept, not dropped, until Play comes
  // back.
  game->gameState = GameState::Win;
  tut->ShowTutFocus(HandFocusDirection::left_down, [&] { ++follows; }, nullptr, &middle, nullptr, false);
  Frames(5);
  EXPECT_FALSE(tut->IsShowShowTutFocus()) << "a spotlight waits out the win banner";
  game->gameState = GameState::Play;
  Frames(30);
  ASSERT_TRUE(tut->IsShowShowTutFocus());
  EXPECT_EQ(game->gameState, GameState::Tutorial);
  EXPECT_EQ(CentreOf(middle), middleAt) << "lifted into the hole where it stood";

  Tap(CentreOf(*buttons[0]));
  EXPECT_EQ(others, 0) << "the dark cover swallows touches beside the hole";
  Tap(middleAt);
  // The button's own listener and the spotlight's follow-up both hear the same tap.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(follows, 1);
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_FALSE(tut->IsShowShowTutFocus());
  // The tap ends the spotlight at once, but the row is checked two frames later, when the
  // placeholder that held the slot has been removed.
  Frames(2);
  Node& row = *buttons[0]->node().parent();
  ASSERT_EQ(row.childCount(), 3u) << "the stand-in has gone";
  EXPECT_EQ(&row.child(1), &middle.node());
  EXPECT_EQ(CentreOf(middle), middleAt);
  // The button still works as a plain button here; only the follow-up must stay at one.
  Tap(middleAt);
  EXPECT_EQ(follows, 1) << "the spotlight's own listener went with it";
}

TEST_F(Spotlight, ATapWhoseActionSpotlightsTheNextControlLeavesThatOneShown) {
  ui::Button& left = *buttons[0];
  ui::Button& right = *buttons[2];
  int follows = 0;
  tut->ShowTutFocus(
      HandFocusDirection::left_down,
      [&] {
        // The second spotlight is requested from inside the first one's tap. Whatever the first
        // still clears up afterwards must not hide the new one or set the game back to Play.
        tut->ShowTutFocus(HandFocusDirection::left_up, [&] { ++follows; }, nullptr, &right, nullptr, false);
      },
      nullptr, &left, nullptr, false);
  Frames(30);
  Tap(CentreOf(left));
  Frames(30);
  ASSERT_TRUE(tut->IsShowShowTutFocus()) << "the second spotlight stands";
  EXPECT_EQ(game->gameState, GameState::Tutorial);
  Tap(CentreOf(right));
  EXPECT_EQ(follows, 1);
  EXPECT_EQ(game->gameState, GameState::Play);
}

TEST_F(Spotlight, ARectangleGoesBackToItsSlotInTheLayout) {
  auto& target = *buttons[2]->node().Get<ui::RectTransform>();
  const glm::vec2 at = target.CanvasRect().Centre();
  // With a rectangle and no button there is nothing to tap, so the spotlight stays until
  // HideTutFocus is called.
  tut->ShowTutFocus(HandFocusDirection::none, nullptr, nullptr, nullptr, &target, false);
  Frames(30);
  ASSERT_TRUE(tut->IsShowShowTutFocus());
  tut->HideTutFocus();
  Frames(2);
  Node& row = *buttons[0]->node().parent();
  ASSERT_EQ(row.childCount(), 3u);
  EXPECT_EQ(&row.child(2), &target.node());
  EXPECT_EQ(target.CanvasRect().Centre(), at);
}

// Whatever goes wrong while a spotlight opens, the battle does not stay frozen.
TEST_F(Spotlight, AnErrorWhileShowingReturnsTheBattleToPlay) {
  // Neither a button nor a rectangle is given, so showing fails. The log reports which callbacks
  // were passed: the click action is there, the opening action is null.
  tut->ShowTutFocus(HandFocusDirection::right_up, [] {}, nullptr, nullptr, nullptr, false);
  Frames(2);
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_TRUE(Logged("ShowTut Error: "));
  EXPECT_TRUE(Logged("HandFocusDirection: right_up\nActionClickDone: True\nActionAnimDone: False"));
  EXPECT_FALSE(tut->IsShowShowTutFocus());

  tut->ShowTutFocus(HandFocusDirection::left_down, nullptr, nullptr, buttons[0], nullptr, false);
  // Three frames are enough for the state to change but not for the opening to finish, so the
  // control vanishes in the middle of it.
  Frames(3);
  ASSERT_EQ(game->gameState, GameState::Tutorial);
  // `buttons[0]` points to a destroyed component from here on and must not be used again in this
  // test.
  buttons[0]->node().Destroy();  // the control goes while the rim closes in
  Frames(30);
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_FALSE(tut->IsShowShowTutFocus());
}

TEST_F(Spotlight, TheHandPointsWhereAsked) {
  struct Case {
    HandFocusDirection direction;
    glm::vec2 handSide;  // where the hand lies from its fingertip
  };
  // The hand lies opposite to where it points: for left_down the finger points left and down, so
  // the hand is to the right and above, {1, 1}.
  for (const Case c :
       {Case{HandFocusDirection::left_down, {1, 1}}, Case{HandFocusDirection::right_down, {-1, 1}},
        Case{HandFocusDirection::left_up, {1, -1}}, Case{HandFocusDirection::right_up, {-1, -1}}}) {
    SCOPED_TRACE(ToString(c.direction));
    tut->ShowTutFocus(c.direction, nullptr, nullptr, buttons[1], nullptr, false);
    Frames(30);
    int shown = 0;
    for (std::size_t i = 0; i < focus->handFocus->hands.size(); ++i) {
      Node& hand = focus->handFocus->hands[i]->node();
      if (!hand.activeInHierarchy()) continue;
      ++shown;
      // Each direction's value is one above the index of its hand in the list.
      EXPECT_EQ(i, static_cast<std::size_t>(c.direction) - 1);
      const glm::vec3 wrist = hand.rotation() * glm::vec3(0, -1, 0);  // the wrist lies below the finger
      // Multiplying by the expected sign lets one comparison serve both sides: for right_down a
      // wrist at x = -0.7 becomes 0.7. The margin of 0.3 also rejects a hand that is nearly
      // upright or level.
      EXPECT_GT(wrist.x * c.handSide.x, 0.3f);
      EXPECT_GT(wrist.y * c.handSide.y, 0.3f);
      const glm::vec2 finger = glm::vec2(hand.position());
      const render::Rect control = buttons[1]->node().Get<ui::RectTransform>()->CanvasRect();
      EXPECT_TRUE(finger.x > control.min.x && finger.x < control.max.x && finger.y > control.min.y &&
                  finger.y < control.max.y)
          << "the finger rests on the control";
    }
    EXPECT_EQ(shown, 1);
    // The tap ends this spotlight, so the next direction starts from an untouched row and a game
    // in play.
    Tap(CentreOf(*buttons[1]));
    Frames(2);
  }
  // The third argument is the opening action; passing even an empty one changes the outcome, as
  // the game is expected in Play and not in Tutorial.
  tut->ShowTutFocus(
      HandFocusDirection::none, nullptr, [] {}, nullptr, buttons[1]->node().Get<ui::RectTransform>(), false);
  Frames(30);
  for (const auto& hand : focus->handFocus->hands) EXPECT_FALSE(hand->node().activeSelf());
  EXPECT_EQ(game->gameState, GameState::Play) << "a spotlight with an opening action lets the battle go on";
}

// The blessing's free button is hidden once its blessing is taken; taken before the spotlight reached it, the
// spotlight would wait for a tap on a button no one can see.
TEST_F(Spotlight, AControlHiddenUnderTheSpotlightReturnsTheBattleToPlay) {
  ui::Button& middle = *buttons[1];
  int follows = 0;
  tut->ShowTutFocus(HandFocusDirection::left_up, [&] { ++follows; }, nullptr, &middle, nullptr, false);
  Frames(30);
  ASSERT_TRUE(tut->IsShowShowTutFocus());
  ASSERT_EQ(game->gameState, GameState::Tutorial);
  // The node is only switched off, not destroyed, so it still has to be moved back into the row.
  middle.node().SetActive(false);
  Frames(2);
  EXPECT_EQ(game->gameState, GameState::Play);
  EXPECT_FALSE(tut->IsShowShowTutFocus());
  // Hiding is not a tap: the spotlight ends without running its follow-up.
  EXPECT_EQ(follows, 0);
  ASSERT_EQ(buttons[0]->node().parent()->childCount(), 3u) << "the hidden control went back to its slot";
}
}  // namespace
}  // namespace lf
