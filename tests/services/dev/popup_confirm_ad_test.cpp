#include "services/ads/popup_confirm_ad.h"

#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "data/save_fixture.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

// The advertisement question over a popup layer; a completed view reaches it as the ad button's done
// action, as the button runs it.
class ConfirmAd : public testing::SaveTest {
 protected:
  ConfirmAd() {
    runtime->templates().RegisterComponent<PopupConfirmAd>("UI/Popups/PopupConfirmAd");
    manager = &testing::MakePopupLayer(*scene);
    Frames(1);
  }
  PopupConfirmAd& Ask() {
    manager->OpenPopup<PopupConfirmAd>([this](PopupConfirmAd& p) {
      p.Init("Double it?", "Watch a video to double the reward.", [this] { ++done; });
    });
    Frames(30);
    return *manager->Find<PopupConfirmAd>();
  }
  bool IsOpen() const { return manager->Find<PopupConfirmAd>()->node().activeSelf(); }

  PopupManager* manager = nullptr;
  int done = 0;
};

TEST_F(ConfirmAd, CancelClosesWithoutTheAction) {
  PopupConfirmAd& popup = Ask();
  EXPECT_EQ(popup.txtDes->text(), "Watch a video to double the reward.");
  popup.btnCancel->onClick.Emit();
  Frames(30);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(done, 0);
}

TEST_F(ConfirmAd, ACompletedViewRunsTheActionOnceAndCloses) {
  PopupConfirmAd& popup = Ask();
  popup.btnAd->ActionDone();
  Frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(IsOpen());
  // Asked again, the new answer is the one that runs.
  Ask().btnAd->ActionDone();
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace lf
