#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "core/mono_singleton.h"
#include "core/numbers/named_enum.h"

namespace lf {

class Sheet;

// The places a hint or a not-enough popup can lead to.
LF_NAMED_ENUM(NavigatePlace, int32_t, (SheetHero, 0), (SheetCompanion, 1), (SheetBattle, 2),
              (SheetDungeon, 3), (SheetCampaign, 4), (SheetResearch, 5), (ScreenMine, 6), (SheetSummon, 7),
              (SheetPackage, 8), (SheetShopGem, 9), (PopupBlessing, 10), (PopupDailyQuest, 11),
              (PopupDailyMonth, 12), (SheetHeroInfo, 13), (SheetSkill, 14), (SheetRelic, 15),
              (SheetMastery, 16), (SheetTrait, 17))

// Leads the player to a named place by pressing what a finger would: the bottom-bar tab, then, a frame
// later, the tab inside its sheet, or the battle tab and then a popup. A sheet's inner tabs are found by
// the names of their controls, so a place whose sheet is not built yet opens as far as it exists and no
// further. Its tables are made once at start-up, with the opened flags of that moment. Main thread;
// lives across scenes.
class NavigateManager : public MonoSingleton<NavigateManager> {
 public:
  void LoadData();
  // Logs a warning for a place without an action.
  void NavigateTo(NavigatePlace place);
  // Whether the place was open when the tables were made; a place without a flag logs and is closed.
  bool IsOpened(NavigatePlace place) const;
  // Presses the explore tab and its campaign tab in this frame: the campaign hub, when there is one.
  Sheet* GetSheetCampaign();
  void DelayFrame(std::function<void()> cb);

  // Presses the control named `name` inside `sheet`, as a finger would; false when the sheet has none.
  static bool PressInside(const Sheet* sheet, std::string_view name);

 private:
  std::function<void()> CreateNavigationAction(NavigatePlace place);
  bool CreateNavigationCheck(NavigatePlace place) const;
  Task DelayFrameTask(std::function<void()> cb);

  std::map<NavigatePlace, std::function<void()>> dictNavigate;
  std::map<NavigatePlace, bool> dictCheckOpened;
};

}  // namespace lf
