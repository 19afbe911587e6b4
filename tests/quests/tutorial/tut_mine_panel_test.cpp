/*
 * Checks which of the mine panel's two tutorial pages opens on a visit, and how its buttons move
 * on from there. A flag in TutDataManager decides it, so the fixture creates that manager first. A
 * test sets the flag or leaves it down, then Visit builds the panel and runs one frame before page
 * states are read.
 */
#include "quests/tutorial/tut_mine_panel.h"

#include <gtest/gtest.h>

#include "data/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {
namespace {

class MinePages : public testing::SaveTest {
 protected:
  MinePages() { tut = &scene->AddRoot("TutDataManager").Add<TutDataManager>(); }

  TutMinePanel& Visit() {
    // Built whole before it wakes, as a scene is.
    Node& canvas = scene->AddRoot("TutorialCanvas");
    canvas.SetActive(false);
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    auto& panel = canvas.Add<TutMinePanel>();
    panel.Build(canvas);
    canvas.SetActive(true);
    Frames(1);
    return panel;
  }

  TutDataManager* tut = nullptr;
};

TEST_F(MinePages, TheVisitTheHubLedToShowsBothPagesAndMakesResearchDue) {
  // Must come before Visit: the panel has read the flag, and lowered it again, by the time Visit
  // returns.
  tut->SetShowTutMine(true);
  TutMinePanel& panel = Visit();
  EXPECT_TRUE(panel.tut1->activeSelf());
  EXPECT_FALSE(panel.tut2->activeSelf());
  EXPECT_TRUE(TutDataManager::IsShowTutResearch());
  EXPECT_FALSE(tut->IsShowTutMine()) << "the next visit shows nothing";
  panel.btnNext->InvokeOnClick();
  EXPECT_FALSE(panel.tut1->activeSelf());
  EXPECT_TRUE(panel.tut2->activeSelf());
  panel.btnDone->InvokeOnClick();
  EXPECT_FALSE(panel.tut2->activeSelf());
}

TEST_F(MinePages, AnOrdinaryVisitShowsNoPage) {
  TutMinePanel& panel = Visit();
  EXPECT_FALSE(panel.tut1->activeSelf());
  EXPECT_FALSE(panel.tut2->activeSelf());
  EXPECT_FALSE(TutDataManager::IsShowTutResearch());
}

}  // namespace
}  // namespace lf
