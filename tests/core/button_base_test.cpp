/*
 * Drives a ButtonBase with simulated pointer input and checks which of its two action lists runs,
 * and when. The fixture registers one listener method on the click list and another on the refused
 * list, so a test reads the outcome from two counters. Input goes through the shared EventSystem,
 * and frames are stepped by hand between press and lift. Checks made straight after a lift, with
 * no frame between, also show that the reaction happens inside the PointerUp call.
 */
#include "core/button_base.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// Counts the clicks that reach it; its methods give actions with an identity.
class Listener : public Component {
 public:
  int clicks = 0;
  int refused = 0;
  void OnClick() { ++clicks; }
  void OnRefused() { ++refused; }
};

// A 200-unit button in the middle of a screen canvas, with a badge and a not-pressable cover.
class Buttons : public testing::EngineTest {
 protected:
  Buttons() {
    Node& canvas = scene->AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& node = canvas.AddChild("button");
    node.Add<ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    node.Add<ui::Image>();
    node.Add<ui::Button>();
    base = &node.Add<ButtonBase>();
    base->noti = node.AddChild("noti");
    base->disable = node.AddChild("disable");
    base->disable->SetActive(false);
    listener = &canvas.AddChild("listener").Add<Listener>();
    base->AddListener(listener, &Listener::OnClick);
    base->AddListenerDisable(listener, &Listener::OnRefused);
    Frames(1);
  }
  // The button is anchored at the middle and 200 wide, so it reaches 100 units each way from this
  // point; kOutside lies far beyond that.
  static constexpr glm::vec2 kCentre{540, 960};
  static constexpr glm::vec2 kOutside{40, 40};
  void Press(glm::vec2 release = kCentre) {
    ui::EventSystem::Get().PointerDown(0, kCentre);
    Frames(10);
    ui::EventSystem::Get().PointerUp(0, release);
  }
  ButtonBase* base;
  Listener* listener;
};

TEST_F(Buttons, ClickOnLiftEvenOffTheButtonOrOnlyOnACompletedTap) {
  Press(kOutside);
  EXPECT_EQ(listener->clicks, 1) << "lifting off the button still clicks";
  // From here a lift counts only over the button: the outside release leaves the count at 1, the
  // centred one takes it to 2.
  base->SetInvokeOne(true);
  Press(kOutside);
  EXPECT_EQ(listener->clicks, 1);
  Press();
  EXPECT_EQ(listener->clicks, 2);
}

TEST_F(Buttons, ItShrinksWhileHeldAndComesBackOnLift) {
  ui::EventSystem::Get().PointerDown(0, kCentre);
  // The shrink needs frames to reach clickScale, while the return after the lift is checked
  // without any.
  Frames(10);
  EXPECT_FLOAT_EQ(base->node().localScale().x, base->clickScale);
  ui::EventSystem::Get().PointerUp(0, kCentre);
  EXPECT_FLOAT_EQ(base->node().localScale().x, 1.0f);
}

// Hidden or switched off under the finger, it lets go: back to its size, and neither list runs, even when
// the finger lifts later.
TEST_F(Buttons, SwitchedOffUnderTheFingerItLetsGoWithoutAClick) {
  struct Case {
    const char* how;
    void (*off)(ButtonBase& base);
  };
  for (const Case& c : {Case{"switched off", [](ButtonBase& b) { b.SetEnabled(false); }},
                        Case{"hidden", [](ButtonBase& b) { b.node().SetActive(false); }}}) {
    SCOPED_TRACE(c.how);
    ui::EventSystem::Get().PointerDown(0, kCentre);
    Frames(10);
    c.off(*base);
    Frames(1);
    EXPECT_FALSE(base->pointerDown);
    EXPECT_FLOAT_EQ(base->node().localScale().x, 1.0f);
    ui::EventSystem::Get().PointerUp(0, kCentre);
    EXPECT_EQ(listener->clicks, 0);
    EXPECT_EQ(listener->refused, 0);
    // Each case turned off one of these two switches, and the next case needs a button that can be
    // pressed again.
    base->node().SetActive(true);
    base->SetEnabled(true);
  }
}

TEST_F(Buttons, ANotPressableButtonRoutesToItsOtherListAndShowsItsCover) {
  base->SetState(false, true);
  EXPECT_TRUE(base->disable->activeSelf());
  EXPECT_FALSE(base->noti->activeSelf());
  Press();
  EXPECT_EQ(listener->clicks, 0);
  EXPECT_EQ(listener->refused, 1);

  // Both are flipped by hand, so a repeated SetState that wrote them again would show.
  base->noti->SetActive(true);
  base->disable->SetActive(false);
  base->SetState(false, true);  // the current state: badge and cover are left alone
  EXPECT_TRUE(base->noti->activeSelf());
  EXPECT_FALSE(base->disable->activeSelf());
}

TEST_F(Buttons, TheSameActionIsNeverAddedTwiceAndAGoneOwnerIsSkipped) {
  // The fixture already added this owner and method, so the list does not grow and one invoke
  // gives one click.
  base->AddListener(listener, &Listener::OnClick);
  base->InvokeOnClick();
  EXPECT_EQ(listener->clicks, 1);

  int plain = 0;
  base->AddListener([&] { ++plain; });
  base->AddListener([&] { ++plain; });
  base->InvokeOnClick();
  EXPECT_EQ(plain, 2) << "plain functions have no identity: each is its own";

  base->AddListener([&] { plain = 100; }, true);
  base->InvokeOnClick();
  EXPECT_EQ(plain, 100);
  EXPECT_EQ(listener->clicks, 2) << "reset removed the listener";

  base->AddListener(listener, &Listener::OnClick);
  listener->node().Destroy();
  Frames(1);
  base->InvokeOnClick();  // must not reach the destroyed listener
  // The plain action and the destroyed owner's entry are both still listed: invoking passes over
  // the dead entry without removing it.
  EXPECT_EQ(base->onClick.size(), 2u);
}

}  // namespace
}  // namespace lf
