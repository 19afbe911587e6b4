/*
 * Builds small interfaces on a canvas of 1080 by 1920, drives them with made-up touches and
 * frames, and checks the rectangles, clicks and scroll positions that result. Tests add nodes
 * through Box and ButtonAt, run a frame through Layout so that rectangles are worked out, then
 * send pointer events straight to EventSystem or read CanvasRect. Two tests go through one shared
 * table of ways to switch a button off, to show that a press under way ends in a single release.
 * The final test tweens an image and a label.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_fixture.h"

namespace lf::ui {
namespace {

// A screen canvas and helpers to add rectangles and touch them, in canvas units from the bottom left.
class Interface : public testing::EngineTest {
 protected:
  Interface() {
    canvasNode = &scene->AddRoot("Canvas");
    canvasNode->Add<RectTransform>();
    canvasNode->Add<Canvas>();
  }
  // The anchor is a point in the parent as a fraction of its size, {0, 0} for the bottom left and
  // {1, 1} for the top right, and `at` is the offset from that point.
  Node& Box(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<RectTransform>().Place(anchor, at, size);
    return node;
  }
  Button& ButtonAt(Node& parent, std::string name, glm::vec2 at, glm::vec2 size = {200, 100}) {
    Node& node = Box(parent, std::move(name), {0, 0}, at, size);
    node.Add<Image>();
    return node.Add<Button>();
  }
  // Down and up come with no frame between them, so a click must not depend on a frame passing.
  void Tap(glm::vec2 p) {
    EventSystem::Get().PointerDown(0, p);
    EventSystem::Get().PointerUp(0, p);
  }
  // Call it after adding or moving nodes and before reading a CanvasRect or touching by position.
  void Layout() { Frames(1); }
  Node* canvasNode;
};

TEST_F(Interface, AnchorsPlaceRectanglesInTheirParent) {
  Node& panel = canvasNode->AddChild("panel");
  panel.Add<RectTransform>().Inset(16, 100, 16, 200);
  Node& corner = Box(panel, "corner", {1, 1}, {-10, -10}, {50, 40});
  Layout();
  const Rect p = panel.Get<RectTransform>()->CanvasRect();
  EXPECT_EQ(p.min, glm::vec2(16, 100));
  // The insets leave 1080 - 16 = 1064 across and 1920 - 200 = 1720 up. The corner box ends 10
  // inside both, at (1054, 1710).
  EXPECT_EQ(p.max, glm::vec2(1064, 1720));
  const Rect c = corner.Get<RectTransform>()->CanvasRect();
  EXPECT_EQ(c.max, glm::vec2(1054, 1710));
  EXPECT_EQ(c.min, glm::vec2(1004, 1670));
}

TEST_F(Interface, AColumnStacksMeasuredTextAndSizesItself) {
  Node& column = Box(*canvasNode, "column", {0.5f, 0.5f}, {0, 0}, {600, 0});
  auto& layout = column.Add<LinearLayout>(LinearLayout::Axis::Vertical);
  layout.padding = {20, 20, 30, 30};
  layout.spacing = 10;
  column.Add<SizeFitter>();
  Node& shortText = Box(column, "short", {0, 1}, {0, 0}, {0, 0});
  shortText.Add<Label>().SetText("Hello");
  Node& longText = Box(column, "long", {0, 1}, {0, 0}, {0, 0});
  longText.Add<Label>().SetText(
      "The lanterns of the old road burn again, and every step you take makes them brighter than before.");
  Layout();
  const float oneLine = shortText.Get<RectTransform>()->size().y;
  const float wrapped = longText.Get<RectTransform>()->size().y;
  EXPECT_GT(oneLine, 20);
  EXPECT_GT(wrapped, oneLine * 1.8f) << "the long text wraps at the column's inner width";
  // The column's 600 less the side padding of 20 + 20.
  EXPECT_FLOAT_EQ(longText.Get<RectTransform>()->size().x, 560);
  // The column was placed with height 0, so its height comes from its content: 60 is the padding
  // above and below, 30 + 30, and 10 is the one gap between the two texts.
  EXPECT_NEAR(column.Get<RectTransform>()->size().y, 60 + oneLine + 10 + wrapped, 0.01);
  EXPECT_FALSE(longText.Get<Label>()->clipped());
}

TEST_F(Interface, GridFillsRowsFromTheTopLeft) {
  Node& grid = Box(*canvasNode, "grid", {0, 1}, {0, 0}, {500, 400});
  grid.Get<RectTransform>()->pivot = {0, 1};
  auto& g = grid.Add<GridLayout>();
  g.cellSize = {100, 120};
  g.spacing = {20, 10};
  g.align = Align::TopLeft;
  for (int i = 0; i < 5; ++i) Box(grid, "cell", {0, 0}, {0, 0}, {1, 1});
  Layout();
  const Rect fifth = grid.child(4).Get<RectTransform>()->CanvasRect();
  // Four cells take 4 * 100 + 3 * 20 = 460, and a fifth would need 580. The second row's top lies
  // one cell and one gap down, 120 + 10 = 130.
  EXPECT_EQ(fifth.min.x, 0);  // four fit a row of 500; the fifth starts the second row
  EXPECT_EQ(fifth.max.y, 1920 - 130);
}

TEST_F(Interface, TouchesGoToTheTopmostGraphicAndClickOnlyWhenLiftedOverIt) {
  int clicks = 0, coverClicks = 0;
  Button& under = ButtonAt(*canvasNode, "under", {100, 100});
  under.onClick.Connect([&] { ++clicks; });
  Layout();
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EventSystem::Get().PointerDown(0, {150, 150});
  EventSystem::Get().PointerUp(0, {900, 900});
  EXPECT_EQ(clicks, 1) << "lifted elsewhere: no click";
  Button& cover = ButtonAt(*canvasNode, "cover", {120, 120});  // a later sibling lies on top
  cover.onClick.Connect([&] { ++coverClicks; });
  Layout();
  // The point lies inside both buttons, so the order of the siblings alone decides which one
  // clicks.
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(coverClicks, 1);
  EXPECT_FALSE(EventSystem::Get().Reachable(under.node()));
  // No Layout follows: hiding the cover has to uncover the button at once.
  cover.node().SetActive(false);
  EXPECT_TRUE(EventSystem::Get().Reachable(under.node()));
  under.interactable = false;
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "not interactable: no click";
}

TEST_F(Interface, ASpotlightLetsTouchesThroughItsHoleOnly) {
  int clicks = 0;
  Button& target = ButtonAt(*canvasNode, "target", {100, 100});
  target.onClick.Connect([&] { ++clicks; });
  Button& other = ButtonAt(*canvasNode, "other", {600, 100});
  Node& mask = canvasNode->AddChild("mask");
  mask.Add<RectTransform>().Stretch();
  auto& hole = mask.Add<HoleMask>();
  Layout();
  // Copied after Layout, when the target's rectangle is known. The mask stretches over the whole
  // canvas and is a later sibling of both buttons, so what can be reached depends on the hole
  // alone.
  hole.hole = target.node().Get<RectTransform>()->CanvasRect();
  EXPECT_TRUE(EventSystem::Get().Reachable(target.node()));
  EXPECT_FALSE(EventSystem::Get().Reachable(other.node()));
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, ADragThatStartsOnAButtonScrollsTheListWithoutAClick) {
  Node& view = Box(*canvasNode, "view", {0, 0}, {100, 100}, {600, 800});
  view.Get<RectTransform>()->pivot = {0, 0};
  view.Add<Image>();
  view.Add<RectClip>();
  auto& scroll = view.Add<ScrollView>();
  Node& content = view.AddChild("content");
  auto& contentRect = content.Add<RectTransform>();
  contentRect.Place({0, 1}, {0, 0}, {600, 2000});
  scroll.viewport = *view.Get<RectTransform>();
  scroll.content = contentRect;
  int clicks = 0;
  Button& row = ButtonAt(content, "row", {0, 1500}, {600, 150});
  row.onClick.Connect([&] { ++clicks; });
  Layout();
  const glm::vec2 on = row.node().Get<RectTransform>()->CanvasRect().Centre();
  EventSystem::Get().PointerDown(0, on);
  // The press begins on the row and then travels 300 units up in steps of 30. The scroll view has
  // to take it over from the button, which is why no click may follow even though the button got
  // the press first.
  for (int i = 1; i <= 10; ++i) EventSystem::Get().PointerMove(0, on + glm::vec2(0, 30.0f * i));
  EventSystem::Get().PointerUp(0, on + glm::vec2(0, 300));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(row.pressed());
  Frames(60);
  // The content is 2000 high in a view of 800, so it can scroll 1200. A drag of 300 is a quarter
  // of that, well over the 0.1 asked for.
  EXPECT_GT(scroll.normalizedPosition().y, 0.1f) << "the content moved up";
  EXPECT_LE(scroll.normalizedPosition().y, 1.0f);
  // Pulled far past the start, it springs back to the start.
  EventSystem::Get().PointerDown(0, {300, 500});
  for (int i = 1; i <= 10; ++i) EventSystem::Get().PointerMove(0, {300, 500.0f - 200.0f * i});
  EventSystem::Get().PointerUp(0, {300, -1500});
  Frames(90);
  EXPECT_NEAR(contentRect.anchoredPosition.y, 0, 1.0f);
  // No frame runs between the wheel and the check, so the wheel has to move the content directly.
  EventSystem::Get().Wheel({300, 500}, {0, 240});
  EXPECT_GT(contentRect.anchoredPosition.y, 200);
}

// Counts what a held button tells its listeners.
struct PressCounts {
  int downs = 0;
  int ups = 0;
  int clicks = 0;
  // The listeners keep this object's address, so it must stay in place while the button can still
  // call them. Clear the counts by assigning to the object, as the test does, and they stay
  // connected.
  void Listen(Button& button) {
    button.onDown.Connect([this] { ++downs; });
    button.onUp.Connect([this] { ++ups; });
    button.onClick.Connect([this] { ++clicks; });
  }
};

// Each way a button can stop taking presses, and the way back.
struct SwitchOff {
  const char* how;
  // Plain function pointers, which lambdas without captures convert to, so the table can be
  // constexpr. One button goes through every entry in turn, so `on` has to undo all that `off`
  // did.
  void (*off)(Button& button, CanvasGroup& group);
  void (*on)(Button& button, CanvasGroup& group);
};
constexpr SwitchOff kSwitchOffs[] = {
    {"hidden", [](Button& b, CanvasGroup&) { b.node().SetActive(false); },
     [](Button& b, CanvasGroup&) { b.node().SetActive(true); }},
    {"turned off", [](Button& b, CanvasGroup&) { b.SetEnabled(false); },
     [](Button& b, CanvasGroup&) { b.SetEnabled(true); }},
    {"not interactable", [](Button& b, CanvasGroup&) { b.interactable = false; },
     [](Button& b, CanvasGroup&) { b.interactable = true; }},
    {"in a group that takes no presses", [](Button&, CanvasGroup& g) { g.interactable = false; },
     [](Button&, CanvasGroup& g) { g.interactable = true; }},
};

TEST_F(Interface, AButtonSwitchedOffUnderTheFingerLetsGoOnceAndNeverClicks) {
  Node& panel = Box(*canvasNode, "panel", {0, 0}, {0, 0}, {1080, 1920});
  auto& group = panel.Add<CanvasGroup>();
  Button& button = ButtonAt(panel, "button", {100, 100});
  PressCounts counts;
  counts.Listen(button);
  Layout();
  for (const SwitchOff& way : kSwitchOffs) {
    SCOPED_TRACE(way.how);
    counts = {};
    EventSystem::Get().PointerDown(0, {150, 150});
    way.off(button, group);
    // `interactable` is simply assigned, with no call that could release the button there and
    // then, so a frame passes before the release is checked.
    Frames(1);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(counts.ups, 1) << "the press ends as soon as the button is off";
    way.on(button, group);
    Frames(1);
    // The finger comes up over a button that works again. The press it belonged to is already
    // over, so this must give neither a second release nor a click.
    EventSystem::Get().PointerUp(0, {150, 150});
    EXPECT_EQ(counts.ups, 1) << "one release per press";
    EXPECT_EQ(counts.clicks, 0) << "lifted over the button again, still no click";
    Tap({150, 150});
    // One from the press that was cut short and one from the tap.
    EXPECT_EQ(counts.downs, 2);
    EXPECT_EQ(counts.clicks, 1) << "the next press is whole";
  }
}

// Repeats while its button is held, as the hold buttons do, and on the third repeat switches the button
// off itself, as spending the last of something does. It sits above the button, so only the release
// stops its repeat.
struct Repeater : Behaviour {
  Ref<Button> button;
  void (*switchOff)(Button& button, CanvasGroup& group) = nullptr;
  Ref<CanvasGroup> group;
  int repeats = 0;
  int stops = 0;
  RoutineHandle repeat;

  // Reads `button`, so the reference has to be set before the node first wakes.
  void OnCreate() override {
    button->onDown.Connect(this, &Repeater::Down);
    button->onUp.Connect(this, &Repeater::Up);
  }
  void Down() { repeat = StartRoutine(Repeat()); }
  // Can run from inside Repeat: if switching the button off releases it at once, the routine being
  // stopped is the one now executing.
  void Up() {
    ++stops;
    StopRoutine(repeat);
  }
  Routine Repeat() {
    while (true) {
      // Equality, not "at least", so the switch-off happens once even if the repeat were to go on.
      if (++repeats == 3) switchOff(*button, *group);
      co_await NextFrame{};
    }
  }
};

TEST_F(Interface, AHoldWhoseOwnRepeatSwitchesItsButtonOffStopsOnceAndCleanly) {
  for (const SwitchOff& way : kSwitchOffs) {
    SCOPED_TRACE(way.how);
    // Wired while inactive, as a template is, so that the repeater wakes with its button.
    Node& panel = Box(*canvasNode, "panel", {0, 0}, {0, 0}, {1080, 1920});
    panel.SetActive(false);
    Button& button = ButtonAt(panel, "button", {100, 100});
    auto& repeater = panel.Add<Repeater>();
    repeater.button = button;
    repeater.group = panel.Add<CanvasGroup>();
    repeater.switchOff = way.off;
    panel.SetActive(true);
    Layout();
    // Taken before the press, so that any routine the hold leaves behind shows as a difference.
    const std::size_t running = Scheduler::Get().runningCount();
    EventSystem::Get().PointerDown(0, {150, 150});
    Frames(10);
    // Exactly three in ten frames: the release has to stop the routine before its next turn,
    // whichever way the button was switched off.
    EXPECT_EQ(repeater.repeats, 3);
    EXPECT_EQ(repeater.stops, 1);
    EXPECT_FALSE(repeater.repeat);
    EXPECT_EQ(Scheduler::Get().runningCount(), running) << "the repeat's frame is gone";
    EventSystem::Get().PointerUp(0, {150, 150});
    EXPECT_EQ(repeater.stops, 1);
    // The next pass builds a new panel in the same place, so this one goes first and cannot get in
    // the way of its touches.
    panel.Destroy();
    Frames(1);
  }
}

TEST_F(Interface, RevealBringsARowIntoView) {
  Node& view = Box(*canvasNode, "view", {0, 0}, {0, 0}, {600, 500});
  view.Get<RectTransform>()->pivot = {0, 0};
  auto& scroll = view.Add<ScrollView>();
  Node& content = view.AddChild("content");
  auto& contentRect = content.Add<RectTransform>();
  contentRect.Place({0, 1}, {0, 0}, {600, 3000});
  scroll.viewport = *view.Get<RectTransform>();
  scroll.content = contentRect;
  Node& deep = Box(content, "deep", {0, 1}, {0, -2500}, {600, 100});
  deep.Get<RectTransform>()->pivot = {0, 1};
  Layout();
  // The row lies 2500 to 2600 below the content's top and the view is 500 high, so any scroll from
  // 2100 to 2500 shows it whole.
  scroll.Reveal(deep);
  Layout();
  const Rect r = deep.Get<RectTransform>()->CanvasRect();
  EXPECT_GE(r.min.y, -0.01f);
  EXPECT_LE(r.max.y, 500.01f);
  // Centring puts the row in the middle, and stops where the content ends.
  scroll.Centre(deep);
  Layout();
  // The row's middle is 2550 down, so the content scrolls 2550 - 250 = 2300, within its limit of
  // 3000 - 500 = 2500.
  EXPECT_NEAR(deep.Get<RectTransform>()->CanvasRect().Centre().y, 250, 0.01f);
  Node& first = Box(content, "first", {0, 1}, {0, 0}, {600, 100});
  first.Get<RectTransform>()->pivot = {0, 1};
  Layout();
  scroll.Centre(first);
  Layout();
  // Centring this row would need a scroll of 50 - 250 = -200, which is held at 0.
  EXPECT_NEAR(contentRect.anchoredPosition.y, 0, 0.01f) << "the top row cannot come lower than the top";
}

}  // namespace
}  // namespace lf::ui

#include "engine/ui/ui_tween.h"

namespace lf::ui {
namespace {

using InterfaceTweens = testing::EngineTest;

TEST_F(InterfaceTweens, ColourFillAndTypedText) {
  Node& node = scene->AddRoot("n");
  node.Add<RectTransform>();
  auto& image = node.Add<Image>();
  image.kind = Image::Kind::Filled;
  image.SetFillAmount(0.0f);
  auto& label = node.AddChild("label").Add<Label>();
  node.child(0).Add<RectTransform>();
  tween::Fill(image, 1.0f, 0.5f).SetEase(Ease::Linear);
  tween::Color(image, render::Color{1, 0, 0, 0}, 0.5f).SetEase(Ease::Linear);
  tween::Type(label, "Héllo", 0.5f);
  // 0.25 s, half of each tween: the fill is on its way from 0 to 1, green from 1 to 0, and two and
  // a half of the five letters are due, which shows two.
  Frames(15);
  EXPECT_NEAR(image.fill.amount, 0.5f, 0.05f);
  EXPECT_NEAR(image.color.g, 0.5f, 0.05f);
  EXPECT_EQ(label.text(), "Hé") << "whole characters only";
  Frames(20);
  EXPECT_FLOAT_EQ(image.fill.amount, 1.0f);
  EXPECT_EQ(label.text(), "Héllo");
}

}  // namespace
}  // namespace lf::ui
