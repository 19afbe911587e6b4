/*
 * Checks a single toggle switch and a group of them. Each switch writes its name and new state to
 * a journal, which shows the events that ran and their order. Time is stepped in frames, so a
 * slide can be caught halfway. The group test reads the switches' values after each tap, under
 * both settings of allCanBeToggledOff.
 */
#include "core/shell/setting_toggle_switch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

class Switches : public testing::EngineTest {
 protected:
  ToggleSwitch& MakeSwitch(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.Add<ui::RectTransform>();
    node.Add<ui::Slider>();
    auto& toggle = node.Add<ToggleSwitch>();
    // The name is copied into the callbacks, since they run long after the reference passed in has
    // ended.
    toggle.onToggleOn = [this, name] { journal.push_back(name + " on"); };
    toggle.onToggleOff = [this, name] { journal.push_back(name + " off"); };
    return toggle;
  }
  // Sixty frames a second, with the half added to round to the nearest: 0.25 s becomes 15 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(Switches, AnInitialValueRunsNoEventAndATapSlidesFromWhereTheKnobIs) {
  ToggleSwitch& music = MakeSwitch(scene->AddRoot("Popup"), "music");
  music.SetInitValue(0);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(music.CurrentValue());

  music.Toggle();
  // Stops partway through the slide, so the next tap arrives while the knob is still moving.
  Seconds(0.25f);
  const float midway = music.sliderValue();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.8f);
  music.Toggle();
  Frames(1);
  // One frame after the second tap the knob is already lower than before. A slide that began again
  // from the far end would be above midway here.
  EXPECT_LT(music.sliderValue(), midway);
  Seconds(0.6f);
  EXPECT_EQ(music.sliderValue(), 0.0f);
  // Setting the initial value left no entry, and each tap left one.
  EXPECT_EQ(journal, (std::vector<std::string>{"music on", "music off"}));
}

TEST_F(Switches, ASwitchWithoutASliderIsReportedAndDoesNothing) {
  Node& node = scene->AddRoot("Broken");
  auto& toggle = node.Add<ToggleSwitch>();
  toggle.onToggleOn = [this] { journal.push_back("on"); };
  // This node has no Slider, so the tap must log the problem and run no callback.
  toggle.Toggle();
  EXPECT_TRUE(journal.empty());
  EXPECT_NE(std::ranges::find_if(
                lines, [](const std::string& l) { return l.find("No slider found!") != std::string::npos; }),
            lines.end());
}

TEST_F(Switches, AGroupKeepsOneOnOrAllOff) {
  for (const bool allCanBeOff : {false, true}) {
    SCOPED_TRACE(allCanBeOff);
    journal.clear();
    Node& root = scene->AddRoot("Group");
    ToggleSwitch& a = MakeSwitch(root, "a");
    ToggleSwitch& b = MakeSwitch(root, "b");
    ToggleSwitch& c = MakeSwitch(root, "c");
    auto& group = root.Add<ToggleSwitchGroupManager>();
    group.allCanBeToggledOff = allCanBeOff;
    // The group settles its starting state in this frame.
    Frames(1);
    EXPECT_EQ(a.CurrentValue(), !allCanBeOff);  // the first starts on unless all may be off

    b.Toggle();
    EXPECT_TRUE(b.CurrentValue());
    EXPECT_FALSE(a.CurrentValue());
    // A second tap on the switch that is on: refused when one must stay on, carried out when all
    // may be off.
    b.Toggle();
    EXPECT_EQ(b.CurrentValue(), !allCanBeOff);
    EXPECT_FALSE(c.CurrentValue());
    // Removed along with its switches, so the next pass starts with a new group.
    root.Destroy();
    Frames(1);
  }

  Node& lone = scene->AddRoot("Lone");
  ToggleSwitch& only = MakeSwitch(lone, "only");
  lone.Add<ToggleSwitchGroupManager>().allCanBeToggledOff = true;
  // A group of one, tapped before any frame has been stepped, must still end up off.
  only.Toggle();
  EXPECT_FALSE(only.CurrentValue());
}

}  // namespace
}  // namespace lf
