/*
 * Opens the common dialogs through a PopupManager and steps frames to check what they show and
 * when they close. The fixture registers the templates, builds the popup layer and loads a small
 * text table before the first frame. Closing hides a popup but keeps its object, so a reference
 * from Find stays usable across openings and is read even after the popup has gone. Board
 * placement is a plain calculation, tested from a table without an engine.
 */
#include <gtest/gtest.h>

#include "core/kit/kit.h"
#include "core/message_change_total_stats_popup.h"
#include "core/message_popup.h"
#include "core/popup_noti.h"
#include "core/popup_preview_item.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/pointer.h"
#include "support/engine_fixture.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// The popup layer on a screen canvas, with the common dialogs' templates.
class Dialogs : public testing::EngineTest {
 protected:
  Dialogs() {
    auto& templates = runtime->templates();
    templates.RegisterComponent<MessagePopup>("UI/Popups/MessagePopup");
    templates.RegisterComponent<PopupNoti>("UI/Popups/PopupNoti");
    templates.RegisterComponent<PopupPreviewItem>("UI/Popups/PopupPreviewItem");
    templates.RegisterComponent<MessageChangeTotalStatsPopup>("UI/Popups/MessageChangeTotalStatsPopup");
    manager = &testing::MakePopupLayer(*scene);
    ui::Localization::Get().LoadTable(
        "ENG",
        "text_heroinfo_1 = Reach level X first (X)\ntext_WaitTime = Wait a moment\n"
        "text_NeedMoreMaterials = More materials needed\n");
    Frames(1);
  }
  template <class T>
  bool Open() const {
    // Find gives null for a popup that it cannot find, and one that was closed is still found but
    // inactive, so both are ruled out.
    const T* popup = manager->Find<T>();
    return popup && popup->node().activeInHierarchy();
  }
  PopupManager* manager;
};

TEST_F(Dialogs, AMessageClosesItselfASecondAfterItsLatestOpening) {
  manager->OpenPopup<MessagePopup>([](MessagePopup& m) { m.SetText("Not yet", false); });
  MessagePopup& message = *manager->Find<MessagePopup>();
  EXPECT_FALSE(message._image->node().activeSelf());
  EXPECT_EQ(message._text->color, kit::palette::kText);
  Frames(60);  // opened, and half-way through its second
  // The same popup object is reused, so the reference taken above sees the new colour. Had its
  // time not started again, the half second left from the first opening would run out within the
  // next 60 frames.
  manager->OpenPopup<MessagePopup>([](MessagePopup& m) { m.SetText("Locked", true); });
  EXPECT_EQ(message._text->color, kit::palette::kInk);
  Frames(60);
  EXPECT_TRUE(Open<MessagePopup>()) << "the second opening restarted its second";
  Frames(60);
  EXPECT_FALSE(Open<MessagePopup>());
}

TEST_F(Dialogs, AToastShowsOneTextAtATimeAndGoesAfterASecond) {
  // Both X marks in the loaded text take the number, and without colour tags.
  EXPECT_EQ(NotiText(NotiType::HeroLevel, 120), "Reach level 120 first (120)");
  PopupNoti::OpenPopupNoti(NotiType::NeedMoreMaterials);
  Frames(10);
  PopupNoti::OpenPopupNoti(NotiType::WaitTime);
  PopupNoti& toast = *manager->Find<PopupNoti>();
  // The second request is already stored in des while the label still shows the first text.
  EXPECT_EQ(toast.des, "Wait a moment");
  EXPECT_EQ(toast.txtDes->text(), "More materials needed");
  Frames(50);  // risen, and staying
  EXPECT_TRUE(Open<PopupNoti>());
  EXPECT_FLOAT_EQ(toast.canvasGroup->alpha, 1);
  Frames(60);
  EXPECT_FALSE(Open<PopupNoti>());
  EXPECT_FALSE(toast.isShowed());
}

TEST(PreviewPlacement, TheBoardStaysOnScreenBesideItsIcon) {
  const glm::vec2 screen{1080, 1920};
  const glm::vec2 board{300, 200};
  struct Case {
    glm::vec2 icon;
    glm::vec2 centre;
  };
  // Heights grow upwards. A board 200 high sits 60 clear of the icon, so its centre is 60 + 100 =
  // 160 away: 900 gives 1060. From 1800 that centre would be 1960, beyond the 1920 screen, so the
  // board goes below, to 1640. Sideways the centre stays 40 + 150 = 190 from either edge.
  const Case cases[] = {
      {{540, 900}, {540, 1060}},               // above, 60 clear
      {{540, 1800}, {540, 1800 - 160}},        // near the top: below instead
      {{10, 900}, {190, 1060}},                // kept 40 from the left
      {{1080 - 10, 900}, {1080 - 190, 1060}},  // and from the right
  };
  for (const Case& c : cases) EXPECT_EQ(PreviewBoardCentre(c.icon, board, screen), c.centre) << c.icon.x;
}

TEST_F(Dialogs, ATooltipClosesOnTheNextPressAnywhere) {
  manager->OpenPopup<PopupPreviewItem>(
      [](PopupPreviewItem& p) { p.SetUp("Gem", "Buys what coins cannot.", {540, 900, 0}); });
  Frames(3);
  PopupPreviewItem& tooltip = *manager->Find<PopupPreviewItem>();
  EXPECT_FALSE(tooltip.iconItem->node().activeSelf()) << "no picture, no icon";
  EXPECT_FLOAT_EQ(tooltip.node().localScale().x, 1);
  const glm::vec2 onBoard = tooltip.rectBoard->CanvasRect().Centre();
  // The press lands on the tooltip's own board, and even that closes it, before the finger lifts.
  ui::EventSystem::Get().PointerDown(0, onBoard);
  Frames(1);
  EXPECT_FALSE(Open<PopupPreviewItem>());
  ui::EventSystem::Get().PointerUp(0, onBoard);
}

TEST_F(Dialogs, ATriggerOpensItsTooltipOnlyWhileEnabled) {
  // The popup layer's canvas is the first root in the scene, so the icon is added beside the
  // popups.
  Node& canvas = scene->root(0);
  Node& node = canvas.AddChild("icon");
  node.Add<ui::RectTransform>().Place({0.5f, 0.5f}, {0, -400}, {160, 160});
  node.Add<ui::Image>();
  node.Add<ui::Button>();
  auto& trigger = node.Add<TriggerPreviewItem>();
  trigger.SetType(PreviewItemType::Gem);
  Frames(1);
  trigger.InvokeOnClick();
  EXPECT_TRUE(Open<PopupPreviewItem>());
  EXPECT_EQ(manager->Find<PopupPreviewItem>()->txtName->text(), "textName_Gem")
      << "the key, until a text is given";
  // Closed by hand, so that an open popup at the end could only come from the second click.
  manager->Find<PopupPreviewItem>()->OnClosePopup();
  // The cast starts the name lookup in Component, so a member of the same name in a derived class
  // cannot hide this one.
  static_cast<Component&>(trigger).SetEnabled(false);
  trigger.InvokeOnClick();
  EXPECT_FALSE(Open<PopupPreviewItem>());
}

TEST_F(Dialogs, APowerChangeCountsUpInTenStepsThenShowsTheWhole) {
  // The second argument is the size of the change, here 1000. Ten steps of 50 count up to 500, and
  // the last text jumps to the whole, +1A, where A marks thousands.
  manager->OpenPopup<MessageChangeTotalStatsPopup>(
      [](MessageChangeTotalStatsPopup& m) { m.SetUp(LargeNumber(5000), LargeNumber(1000), false); });
  auto& message = *manager->Find<MessageChangeTotalStatsPopup>();
  EXPECT_EQ(message.txtChange->text(), "+0");
  EXPECT_FLOAT_EQ(message.icChange->node().localScale().y, -1) << "an increase points up";
  std::vector<std::string> shown;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    // A text is kept only when it differs from the one before, so the list does not depend on how
    // many frames a step lasts.
    if (shown.empty() || shown.back() != message.txtChange->text())
      shown.push_back(message.txtChange->text());
  }
  const std::vector<std::string> counted{"+0",   "+50",  "+100", "+150", "+200", "+250",
                                         "+300", "+350", "+400", "+450", "+500", "+1A"};
  EXPECT_EQ(shown, counted);
  EXPECT_FALSE(Open<MessageChangeTotalStatsPopup>());
  EXPECT_FALSE(message.isShow);

  // SetUp also works directly on the closed popup. The last argument marks a decrease, which
  // changes the sign and turns the arrow the other way up.
  message.SetUp(LargeNumber(4000), LargeNumber(1000), true);
  EXPECT_EQ(message.txtPoint, "-");
  EXPECT_FLOAT_EQ(message.icChange->node().localScale().y, 1);
}

}  // namespace
}  // namespace lf
