#pragma once

#include <functional>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/ui/button.h"
#include "quests/tutorial/hand_focus.h"

namespace lf {

class TutFocus;
struct ItemHeroData;

// The tutorials' memory and their spotlight. Remembers, in the save, which one-off tutorials were shown,
// and shows one spotlight at a time over a control while the battle waits (the game state is Tutorial
// until the tap). Lives across scenes; its flags are read at start-up. Main thread, game time.
class TutDataManager : public MonoSingleton<TutDataManager> {
 public:
  static constexpr float kPopupShowDoneDelaySeconds = 0.31f;

  // Set by the scene: the overlay, and one free first use per blessing.
  Ref<TutFocus> tutFocus;
  std::vector<bool> listIsShowTutItemBlessing;

  void LoadData();

  bool IsUpgradeRankHero() const { return isUpgradeRankHero_; }
  bool IsShowTutLevel1() const { return isShowTutLevel1_; }
  bool IsFirstAttackBossNow() const { return isFirstAttackBossNow_; }
  bool IsShowTutUpgradeHero() const { return isShowTutUpgradeHero_; }
  bool IsShowTutTrait() const { return isShowTutTrait_; }
  bool IsShowTutMine() const { return isShowTutMine_; }
  // Read from the save on every call: the battle tab and the mine both change it.
  static bool IsShowTutResearch();
  static void SetShowTutResearch(bool value);
  bool IsShowAdsItemBlessing(int index) const;

  void SetUpgradeRankHero(bool value);
  void SetShowTutLevel1(bool value);
  void SetFirstAttackBossNow(bool value);
  void SetShowTutUpgradeHero(bool value);
  void SetShowTutTrait(bool value);
  void SetShowAdsItemBlessing(int index, bool value);
  // Only for this run; leaving the mine's pages for later marks the research tutorial pending.
  void SetShowTutMine(bool value);

  // Spotlights `button` (or, without one, `target`) once the battle is in play. Returns at once.
  void ShowTutFocus(HandFocusDirection direction, std::function<void()> actionClickDone,
                    std::function<void()> actionAnimDone, ui::Button* button, ui::RectTransform* target,
                    bool isOpenPopup);
  void HideTutFocus();
  bool IsShowShowTutFocus() const;
  void DelayPopupShowDone(std::function<void()> cb);

  // The first battle's two pages; `actionDone` runs after the last.
  void ShowTutLevel1(std::function<void()> actionDone);
  // The trait pages, once no sheet covers the battle.
  void ShowTutTrait();
  // The rank-up tutorial's page, unless it was shown: its close marks it shown and leads the player to
  // `hero`'s rank-up.
  void ShowTutUprankHero(const ItemHeroData& hero);
  // Opens the tutorial popup with the texts of `keys`; `actionDone` runs after the last page. Nothing
  // opens in a scene without popups.
  static void OpenPages(const std::vector<std::string>& keys, std::function<void()> actionDone);

 private:
  Task ShowTutFocusTask(HandFocusDirection direction, std::function<void()> actionClickDone,
                        std::function<void()> actionAnimDone, Ref<ui::Button> button,
                        Ref<ui::RectTransform> target, bool isOpenPopup);
  Task DelayPopupShowDoneTask(std::function<void()> cb);
  Task ShowTutTraitTask();

  bool isUpgradeRankHero_ = false;
  bool isShowTutLevel1_ = false;
  bool isFirstAttackBossNow_ = false;
  bool isShowTutUpgradeHero_ = false;
  bool isShowTutTrait_ = false;
  bool isShowTutMine_ = false;
};

}  // namespace lf
