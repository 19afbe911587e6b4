#pragma once

#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/spin/spin_rules.h"

namespace lf {

// The lucky-spin wheel: one free spin a day and spins paid with rewarded advertisements. The reward is
// drawn, and saved as owed, the moment a spin starts; the wheel then turns for 4 or 5 seconds through 5
// or 6 full turns, stops on the drawn segment and the reward popup pays it. Angles are degrees, counter-
// clockwise; segment i's centre lies 360 / n x i + 22.5 clockwise of the pointer at rest. Main thread.
class PopupSpin : public Popup {
 public:
  // The segments, in wheel order; set where the popup is made.
  const std::vector<ItemRewardSpinData>* rewardSpinDataSo = nullptr;

  Ref<ButtonBase> btnSpinNormal;
  Ref<ButtonBase> btnSpinAds;
  Ref<ui::Label> txtTitle;
  Ref<ui::Label> txtFree;
  Ref<ui::Label> txtAdsCount;
  Ref<Node> bg;    // the wheel with its segment cells
  Ref<Node> bg_1;  // the ring, turned the other way
  std::vector<Ref<ui::Image>> cellIcons;
  std::vector<Ref<ui::Label>> cellAmounts;

  // Pays a spin that was spent but not yet paid when the game last stopped; run once at start.
  static void SettleUnpaidSpin();
  // The eased share of the turn done at t in [0, 1]; ends at 1, so the wheel stops on the drawn segment.
  static float TurnCurve(float t);

  int32_t reward() const { return reward_; }
  float angleReWard() const { return angleReWard_; }
  bool spinning() const { return spinning_; }

  void OnInit() override;
  void OnBeforeShow() override;
  void OnClosePopup() override;
  void Build(Node& root);

  void OnClickSpin();
  void OnClickSpinAd();
  void StartSpin();
  void RandomReward();

 private:
  void CheckSpinFree();
  void ShowSegments();
  void SetActiveButton(bool active);
  void RefreshAdButton();
  void OnReward();
  Routine IE_StartTime();
  Routine IE_Spin();

  RoutineHandle countdown_;
  int32_t reward_ = -1;
  float angleReWard_ = 0;
  float timeRotate_ = 0;
  int32_t numberRotate_ = 0;
  bool spinning_ = false;
};

}  // namespace lf
