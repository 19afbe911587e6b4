/*
 * Opens the two tutorial popups through the manager, each filled in by the callback passed to
 * OpenPopup, and closes them as a tap would. The paged popup uses a close to turn to the next page
 * and really closes only after the last, while the notice closes at the first. In both, the
 * follow-up must run exactly once however often close is called.
 */
#include "quests/tutorial/popup_tut.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

class TutorialPages : public testing::EngineTest {
 protected:
  TutorialPages() {
    runtime->templates().RegisterComponent<PopupTut>("UI/Popups/PopupTut");
    runtime->templates().RegisterComponent<PopupUnlockFeature>("UI/Popups/PopupUnlockFeature");
    manager = &testing::MakePopupLayer(*scene);
  }
  PopupManager* manager;
};

TEST_F(TutorialPages, EachCloseTurnsAPageAndTheLastRunsTheFollowUpOnce) {
  int done = 0;
  manager->OpenPopup<PopupTut>([&](PopupTut& popup) {
    popup.SetText({"one", "two", "three"});
    popup.ActionDone = [&] { ++done; };
  });
  PopupTut& popup = *manager->Find<PopupTut>();
  Frames(40);
  EXPECT_EQ(popup.txtDes->text(), "one") << "typed out in half a second";
  popup.OnClosePopup();
  Frames(40);
  EXPECT_EQ(popup.txtDes->text(), "two");
  popup.OnClosePopup();
  Frames(40);
  EXPECT_EQ(popup.txtDes->text(), "three");
  // Two closes have only turned pages, so the popup is still up with its third.
  EXPECT_TRUE(popup.node().activeSelf());
  popup.OnClosePopup();
  popup.OnClosePopup();  // a second tap while it shrinks
  Frames(40);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(manager->IsAnyPopupOpen());
}

TEST_F(TutorialPages, AFeatureNoticeRunsItsFollowUpAsItCloses) {
  int after = 0;
  manager->OpenPopup<PopupUnlockFeature>([&](PopupUnlockFeature& popup) {
    popup.SetText("Skills are open");
    popup.afterShowDone = [&] { ++after; };
  });
  Frames(30);
  PopupUnlockFeature& notice = *manager->Find<PopupUnlockFeature>();
  EXPECT_EQ(notice.txtContent->text(), "Skills are open");
  notice.OnClosePopup();
  // No frame passes between the close and this check: the follow-up runs inside the call, not at
  // the end of an animation.
  EXPECT_EQ(after, 1);
  notice.OnClosePopup();
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace lf
