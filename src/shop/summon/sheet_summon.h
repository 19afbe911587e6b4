#pragma once

#include <functional>
#include <vector>

#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "shop/summon/summon_item_view.h"
#include "shop/summon/summon_reward_popup.h"

namespace lf {

// The shop's summon tab: one panel for each of gear, skills and companions, in a list that scrolls. It
// remembers the result popup that the panels share, and guides the first summon of each kind in the
// tutorial: the spotlight on that kind's 11-pull, gems topped up to pay for it, and once the result is
// closed the hand-over to the main screen's tab that equips what came. Main thread.
class SheetSummon : public Sheet {
 public:
  static constexpr int32_t kTutorialGems = 1500;
  // The main screen's tabs that each tutorial hands over to, and the order of the spotlight there.
  static constexpr int kHeroTabIndex = 0;
  static constexpr int kPetTabIndex = 1;
  static constexpr int kHandOverSortOrder = 5;

  Ref<ui::ScrollView> scrollRect;
  Ref<ui::Button> btnGearCanvas, btnSkillCanvas, btnPetCanvas;
  std::vector<Ref<SummonItemView>> summonItemViews;
  Ref<ui::Button> currentBtn;
  Ref<SummonRewardPopup> RewardPopup;

  // Where the tutorial goes on after the first result closes: the main screen's bottom-button spotlight
  // on a tab (0 the hero tab, 1 the pet tab) with a sort order. Set once by the scene.
  static void SetTutorialHandOver(std::function<void(int tabIndex, int sortOrder)> handOver);

  // Picks the button of the current tutorial step and spotlights it, a frame after the tab opened.
  void ShowTut();
  void HideTut();
  void ScrollToItem(SummonType type);
  SummonItemView* GetItemView(SummonType type) const;

  void Build(Node& root);

 private:
  Task ShowTutTask();
  Task HideTutTask();
  void OnClickTutAddSkill();
  void OnClickChangePet();
  void HandOver(int tabIndex);

  Connection tutCloseHook_;
};

}  // namespace lf
