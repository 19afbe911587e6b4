#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/item_type.h"
#include "engine/temp_folder.h"
#include "engine/ui/localization.h"
#include "quests/navigate/navigate_manager.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {
namespace {

// What shows when a place is open: its scene, a popup, or a control of its sheet and tab.
struct Place {
  NavigatePlace place;
  std::string shows;
  // The item whose not-enough popup leads there, when one does.
  std::optional<ItemType> shortOf;
};

bool Shows(const View& view, std::string_view what) {
  if (view.scene == what || std::ranges::find(view.popups, what) != view.popups.end()) return true;
  return std::ranges::any_of(view.controls, [&](const SeenControl& c) { return c.path.starts_with(what); });
}

// A player far enough on for every place to be open.
class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    DriverOptions options;
    options.dataDir = folder_.Path();
    options.start = StartGame;
    options.load = {{"doingQuestIndex", "60"},        {"levelBossHp", "120"}, {"isShowTutLevel1", "True"},
                    {"isShowTutUpgradeHero", "True"}, {"ATTACK", "300"},      {"HEALTH", "300"}};
    game_ = std::make_unique<Driver>(std::move(options));
    game_->Run(4);
    game_->Down({540, 960});
    game_->Up();
    game_->Run(6);
  }

  // Back on the battle tab with no popup open.
  void BackToBattle() {
    Driver& game = *game_;
    for (int tries = 0; tries < 8 && !game.Look().popups.empty(); ++tries) {
      const View view = game.Look();
      const std::string close = view.popups.back() + "/btnClose";
      if (std::ranges::any_of(view.controls, [&](const SeenControl& c) { return c.path == close; })) {
        game.Tap(close);
      } else {
        game.Down({540, 1750});
        game.Up();
      }
      game.Run(1);
    }
    // A sheet over the bottom bar, as the research sheet is, closes by its own button.
    const View view = game.Look();
    if (!std::ranges::any_of(view.controls, [](const SeenControl& c) { return c.path == "tabBattle"; }))
      for (const SeenControl& control : view.controls)
        if (control.path.ends_with("/btnClose")) {
          game.Tap(control.path);
          game.Run(1);
          break;
        }
    game.Tap("tabBattle");
    game.Run(1);
  }

  // Taps the entry of the open not-enough popup that leads to `place`.
  void TapWayTo(NavigatePlace place) {
    const std::string name = ui::Localization::Get().Localize("nav_" + std::string(ToString(place)));
    for (const SeenText& text : game_->Look().texts) {
      const std::size_t at = text.path.find("txtPlace");
      if (text.text != name || at == std::string::npos) continue;
      game_->Tap(text.path.substr(0, at) + "btnNavigate" + text.path.substr(at + 8));
      return;
    }
    ADD_FAILURE() << "the not-enough popup offers no way to " << ToString(place);
  }

  test::TempFolder folder_;
  std::unique_ptr<Driver> game_;
};

// Every named place opens: by a tap on its way in the not-enough popup where the popup offers one, else
// by the navigation the quests use; the mine, which leaves the battle scene, comes last.
TEST_F(NavigationTest, AllEighteenNamedPlacesOpen) {
  const std::vector<Place> places{
      {NavigatePlace::SheetHero, "SheetHeroControl/SheetHeroInfor/", {}},
      {NavigatePlace::SheetCompanion, "SheetCompanions/", {}},
      {NavigatePlace::SheetBattle, "btnQuest", ItemType::Coin},
      {NavigatePlace::SheetDungeon, "SheetExplore/SheetDungeon/", ItemType::Gem},
      {NavigatePlace::SheetCampaign, "SheetExplore/SheetCampaign/", {}},
      {NavigatePlace::SheetResearch, "SheetResearch/", {}},
      {NavigatePlace::SheetSummon, "SheetShop/SheetSummon/", {}},
      {NavigatePlace::SheetPackage, "SheetShop/SheetPackage/", ItemType::ExpShard},
      {NavigatePlace::SheetShopGem, "SheetShop/SheetGemShop/", ItemType::Gem},
      {NavigatePlace::PopupBlessing, "PopupBlessing", ItemType::Coin},
      {NavigatePlace::PopupDailyQuest, "PopupDailyDay", ItemType::Gem},
      {NavigatePlace::PopupDailyMonth, "PopupDailyMonth", {}},
      {NavigatePlace::SheetHeroInfo, "SheetHeroControl/SheetHeroInfor/", {}},
      {NavigatePlace::SheetSkill, "SheetHeroControl/SheetSkill/", {}},
      {NavigatePlace::SheetRelic, "SheetHeroControl/SheetRelic/", {}},
      {NavigatePlace::SheetMastery, "SheetHeroControl/SheetMastery/", {}},
      {NavigatePlace::SheetTrait, "SheetHeroControl/SheetTrait/", {}},
      {NavigatePlace::ScreenMine, "MineScene", ItemType::MineCube},
  };
  Driver& game = *game_;
  for (const Place& place : places) {
    SCOPED_TRACE(ToString(place.place));
    BackToBattle();
    if (place.shortOf) {
      // What a cost button does when pressed without enough.
      ButtonBaseItemValue::OpenNavigation(*place.shortOf);
      game.Run(1.5);
      ASSERT_TRUE(Shows(game.Look(), "PopupNavigateItem"));
      TapWayTo(place.place);
    } else {
      NavigateManager::Instance()->NavigateTo(place.place);
    }
    game.Run(place.place == NavigatePlace::ScreenMine ? 6 : 2);
    const View view = game.Look();
    EXPECT_TRUE(Shows(view, place.shows)) << "shows " << place.shows;
    EXPECT_FALSE(Shows(view, "PopupNavigateItem")) << "the not-enough popup closes on the way";
    EXPECT_EQ(view.errors, 0);
  }
}

}  // namespace
}  // namespace lf::playtest
