#pragma once

#include <functional>

#include "core/button_base.h"
#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

class ButtonAdsBase;

// The door of the trait dungeon: the best damage and furthest bar so far, the keys, the fight (with a key
// or after an advertisement) and the sweep at the furthest bar. Main thread.
class PopupDungeonLevelSelectTrait : public Popup {
 public:
  Ref<ui::Label> txtKey, txtHighestLevel, txtHighestDamage;
  Ref<ui::Image> iconKey;
  Ref<ButtonBase> btnBattle, btnSweep;
  Ref<ui::Button> btnPreview;
  Ref<ButtonAdsBase> btnAds;

  void SetUp(int keys);
  void OnClickBattle(std::function<void()> startState);
  void BtnAdsActionDone();
  void AutoSetKey();
  void ShowTut();
  void OnClickSweep();
  void OnClickPreview();

  void OnInit() override;
  void OnShowDone() override;
  void Build(Node& root);

 private:
  Task HideNextFrame();

  int keyValue_ = 0;
  std::function<void()> currentStartState_;
};

}  // namespace lf
