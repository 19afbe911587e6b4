/*
 * Takes PopupManager through opening, closing and queueing, with PopupConfirm as the popup.
 * Openings and closings take time, so tests run frames between steps; 30 frames are half a second,
 * long enough for either to finish. A root canvas scale of 1 marks a finished opening. Template
 * registration comes first in the fixture, before a test can open a popup.
 */
#include "core/popup_manager.h"

#include <gtest/gtest.h>

#include "core/popup_confirm.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "support/engine_fixture.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// A screen canvas holding the popup layer, and a popup manager that opens into it.
class Popups : public testing::EngineTest {
 protected:
  Popups() {
    runtime->templates().RegisterComponent<PopupConfirm>("UI/Popups/PopupConfirm");
    manager = &testing::MakePopupLayer(*scene);
  }
  void Tap(Node& node) {
    Frames(1);
    // Down and up at one point with the same pointer id make a tap.
    const glm::vec2 at = node.Get<ui::RectTransform>()->CanvasRect().Centre();
    ui::EventSystem::Get().PointerDown(0, at);
    ui::EventSystem::Get().PointerUp(0, at);
  }
  PopupManager* manager;
};

TEST_F(Popups, OneInstancePerTypeFilledBeforeItShows) {
  int oks = 0;
  manager->OpenPopup<PopupConfirm>(
      [&](PopupConfirm& p) { p.Init("Quit?", "Leave the mine now?", [&] { ++oks; }); });
  PopupConfirm* first = manager->Find<PopupConfirm>();
  ASSERT_NE(first, nullptr);
  // No frame has run yet, so the setup callback was called within OpenPopup itself.
  EXPECT_EQ(first->txtDes->text(), "Leave the mine now?");
  EXPECT_TRUE(manager->IsAnyPopupOpen());
  Frames(30);
  EXPECT_FLOAT_EQ(first->rootCanvas->localScale().x, 1.0f);
  Tap(first->btnOk->node());
  EXPECT_EQ(oks, 1);
  Frames(30);
  EXPECT_FALSE(manager->IsAnyPopupOpen());
  manager->OpenPopup<PopupConfirm>();
  EXPECT_EQ(manager->Find<PopupConfirm>(), first) << "reused, not made again";
}

TEST_F(Popups, AClosingPopupTakesNoPresses) {
  int oks = 0;
  manager->OpenPopup<PopupConfirm>([&](PopupConfirm& p) { p.Init("Buy?", "", [&] { ++oks; }); });
  Frames(30);
  PopupConfirm& popup = *manager->Find<PopupConfirm>();
  Tap(popup.btnOk->node());
  // Only the single frame inside Tap has passed since the first tap, so the popup is still closing
  // and oks must stay at 1.
  Tap(popup.btnOk->node());  // a second tap while it closes
  EXPECT_EQ(oks, 1);
}

TEST_F(Popups, TheOpeningIgnoresTheTimeScale) {
  manager->OpenPopup<PopupConfirm>();
  // With scaled time standing still, the scale can reach 1 only if the opening runs on unscaled
  // time.
  Time::Get().timeScale = 0.0f;
  Frames(20);
  EXPECT_FLOAT_EQ(manager->Find<PopupConfirm>()->rootCanvas->localScale().x, 1.0f);
}

TEST_F(Popups, QueuedPopupsOpenOneAtATime) {
  std::vector<std::string> opened;
  manager->AddPopupInQueue<PopupConfirm>([&](PopupConfirm&) { opened.push_back("first"); });
  manager->AddPopupInQueue<PopupConfirm>([&](PopupConfirm&) { opened.push_back("second"); });
  Frames(12);  // 0.2 s
  EXPECT_TRUE(opened.empty());
  Frames(12);
  EXPECT_EQ(opened, std::vector<std::string>{"first"});
  Frames(60);
  // The first popup is still open after another full second, so waiting alone does not release the
  // second.
  EXPECT_EQ(opened.size(), 1u) << "the second waits for the screen to be free";
  manager->Find<PopupConfirm>()->OnClosePopup();
  Frames(20);  // closed after 0.3 s
  Frames(20);  // and 0.3 s later the next
  EXPECT_EQ(opened, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Popups, CloseWithAnActionRunsItBeforeHiding) {
  manager->OpenPopup<PopupConfirm>();
  Frames(30);
  PopupConfirm& popup = *manager->Find<PopupConfirm>();
  bool wasActive = false;
  int plainCloses = 0;
  popup.ActionOnClose = [&] { ++plainCloses; };
  // The action notes whether the node is still active, which shows that it runs before the popup
  // is hidden.
  popup.OnClosePopup([&] { wasActive = popup.node().activeSelf(); });
  Frames(30);
  EXPECT_TRUE(wasActive);
  EXPECT_EQ(plainCloses, 0) << "a close with its own action leaves ActionOnClose alone";
  manager->OpenPopup<PopupConfirm>();
  Frames(30);
  popup.OnClosePopup();
  Frames(30);
  // The popup is already hidden here, so this further close must not run ActionOnClose again and
  // the count stays at 1.
  popup.OnClosePopup();
  Frames(30);
  EXPECT_EQ(plainCloses, 1);
}

TEST_F(Popups, AnOpeningWhileItClosesKeepsThePopupShown) {
  manager->OpenPopup<PopupConfirm>();
  Frames(30);
  PopupConfirm& popup = *manager->Find<PopupConfirm>();
  int plainCloses = 0;
  popup.ActionOnClose = [&] { ++plainCloses; };
  popup.OnClosePopup();
  Frames(6);  // 0.1 s into the close
  manager->OpenPopup<PopupConfirm>();
  // Long enough for the interrupted close, which takes 0.3 s in all, to have ended and hidden the
  // popup if it were still running.
  Frames(30);
  EXPECT_TRUE(popup.node().activeSelf()) << "the close it overtook does not hide it";
  EXPECT_FLOAT_EQ(popup.rootCanvas->localScale().x, 1.0f);
  EXPECT_FALSE(popup.closing());
  // The interrupted close never finished, so its ActionOnClose did not run either.
  EXPECT_EQ(plainCloses, 0);
  popup.OnClosePopup();
  Frames(30);
  EXPECT_FALSE(popup.node().activeSelf());
  EXPECT_EQ(plainCloses, 1) << "the next close is a whole one";
}

}  // namespace
}  // namespace lf
