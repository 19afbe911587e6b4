#include <gtest/gtest.h>

#include "core/popup_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "progression/heroes/hero_templates.h"
#include "progression/heroes/sheet_hero_control.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "support/engine_fixture.h"
#include "support/popup_layer.h"

namespace lf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
int FramesFor(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

class SummaryTest : public testing::EngineTest {
 protected:
  SummaryTest() {
    RegisterHeroTemplates(runtime->templates());
    RegisterEnhanceAllSummary(runtime->templates());
    manager = &testing::MakePopupLayer(*scene);
  }
  SummaryEnhanceAllPopup& Open(int count) {
    std::vector<EnhanceResult> results;
    for (int i = 0; i < count; ++i) results.push_back({"icons/plus", 7, 5});
    manager->OpenPopup<SummaryEnhanceAllPopup>(
        nullptr, [results](SummaryEnhanceAllPopup& popup) { popup.Init(results); });
    Frames(FramesFor(Popup::kAnimationSeconds) + 1);  // the results arrive as the opening ends
    return *manager->Find<SummaryEnhanceAllPopup>();
  }
  PopupManager* manager;
};

TEST_F(SummaryTest, ThreeRowsMakeItClosableAfterTheirOwnTime) {
  SummaryEnhanceAllPopup& popup = Open(3);
  EXPECT_FALSE(popup.IsClosable());
  EXPECT_FALSE(popup.btnClose->interactable) << "the close control stays off after the opening";
  Frames(FramesFor(0.40f));
  EXPECT_FALSE(popup.IsClosable());
  EXPECT_EQ(popup.RowCount(), 3u);
  Frames(FramesFor(0.08f));
  EXPECT_TRUE(popup.IsClosable()) << "0.45 s for three rows";
}

TEST_F(SummaryTest, TenRowsMakeItClosableAfterASecondWhileRowsKeepComing) {
  SummaryEnhanceAllPopup& popup = Open(10);
  Frames(FramesFor(1.02f));
  EXPECT_TRUE(popup.IsClosable());
  EXPECT_LT(popup.RowCount(), 10u);
  Frames(FramesFor(0.4f));
  EXPECT_EQ(popup.RowCount(), 10u);
}

TEST_F(SummaryTest, ARowShowsTheLevelBeforeAndAfterAndAClosedSummaryStartsEmpty) {
  SummaryEnhanceAllPopup& popup = Open(10);
  Frames(2);
  ASSERT_GE(popup.RowCount(), 1u);
  const auto* row = popup._gridLayoutGroup->child(0).Get<EnhanceResultItem>();
  EXPECT_EQ(row->_prevLevelText->text(), "7");
  EXPECT_EQ(row->_newLevelText->text(), "12");

  popup.OnClosePopup();  // while rows still come
  Frames(FramesFor(0.5f));
  Open(2);
  Frames(FramesFor(1.0f));
  EXPECT_EQ(popup.RowCount(), 2u) << "only its own rows";
}

TEST_F(SummaryTest, AnEmptyListIsClosableAtOnce) {
  SummaryEnhanceAllPopup& popup = Open(0);
  Frames(1);
  EXPECT_TRUE(popup.IsClosable());
}

// Tab sheets that stand in for the game's, so that the container can be watched.
class SheetHeroControlTest : public testing::EngineTest {
 protected:
  SheetHeroControlTest() {
    for (const char* path : {"UI/Sheets/SheetHeroInfor", "UI/Sheets/SheetRelic"})
      runtime->templates().Register(path, [](Node& root) {
        root.Add<ui::RectTransform>();
        root.Add<Sheet>();
      });
    Node& root = scene->AddRoot("SheetHeroControl");
    root.SetActive(false);
    control = &root.Add<SheetHeroControl>();
    control->Build(root);
    root.SetActive(true);
    Frames();
  }
  Sheet* Open(ButtonSheetControl* tab) {
    tab->OnClick();
    return tab->GetSheet();
  }
  SheetHeroControl* control;
};

TEST_F(SheetHeroControlTest, TheInformationTabOpensFirstAndATabOpensOnceWithOnlyItsBackgroundOn) {
  Sheet* info = control->HeroInfoSheetButton()->GetSheet();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(control->GetSheetOpen(), info);
  EXPECT_EQ(Open(control->HeroInfoSheetButton()), info) << "the open tab again changes nothing";
  EXPECT_TRUE(info->node().activeSelf());

  Sheet* relics = Open(control->RelicSheetButton());
  ASSERT_NE(relics, nullptr);
  EXPECT_FALSE(info->node().activeSelf()) << "the old tab's sheet closes first";
  EXPECT_EQ(control->GetSheetOpen(), relics);
  EXPECT_EQ(control->RelicSheetButton()->GetBtnBgImg()->pictureName(), control->spOn);
  EXPECT_EQ(control->HeroInfoSheetButton()->GetBtnBgImg()->pictureName(), control->spOff);
  EXPECT_EQ(Open(control->SkillSheetButton()), nullptr) << "no skills sheet here: the tab keeps its lock";
  EXPECT_TRUE(control->SkillSheetButton()->lockObj->activeSelf());
  EXPECT_EQ(control->GetSheetOpen(), relics);

  control->Close();  // the hero sheet closes on the relic tab
  EXPECT_EQ(control->GetSheetOpen(), info);
  control->Open();
  EXPECT_EQ(control->GetSheetOpen(), info) << "and comes back on the information tab";
  EXPECT_EQ(Open(control->RelicSheetButton()), relics) << "each tab sheet is made once";
}

}  // namespace
}  // namespace lf
