#pragma once

#include <array>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/tables/collectible_tables.h"
#include "data/tables/game_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/rewards/item_reward.h"

namespace lf {

class PopupPowerSurge;

// One milestone chest of the power surge: its threshold, what it holds (shown for a moment on a tap) and
// its look: shut, glowing while it can be claimed, open once claimed. Main thread.
class ItemRewardPowerSurge : public Behaviour {
 public:
  static constexpr float kPreviewSeconds = 3;

  // Set by the template: its milestone's row, copied when the popup is made.
  PowerSurgeReward rewardPowerSurgeData;
  Ref<ui::Label> txtPowerSurgeMilliStone;
  std::vector<Ref<ui::Image>> icReward;
  Ref<CanvasFigure> animHelper;
  Ref<Node> lightObj;
  Ref<Node> rewardObj;
  Ref<ButtonBase> btnReward;
  Ref<PopupPowerSurge> popupPowerSurge;

  StatsMission statsMission = StatsMission::Lock;
  int32_t index = 0;

  void Init(StatsMission state, int32_t milestone);
  void ChangeState();
  void CanReward();
  Task Reward();
  const std::vector<PowerSurgeItem>& GetRewardTypes() const { return rewardPowerSurgeData.rewardTypes; }
  StatsMission GetStatsMission() const { return statsMission; }
  void SetData(int32_t threshold, const std::vector<std::string>& icons, const PowerSurgeReward& row);
  bool IsShowReward() const { return rewardObj && rewardObj->activeSelf(); }
  void ShowReward();
  void HideRewardObj();

 private:
  RoutineHandle hide_;
};

// The power surge's chests along a bar of thirty watched advertisements; one claim opens every chest
// reached. Main thread.
class PopupPowerSurge : public Popup {
 public:
  static constexpr int32_t kMaxCount = 30;
  static constexpr float kRewardDelaySeconds = 1.167f;
  static constexpr float kTutorialDelaySeconds = 0.4f;

  // Set where the template is registered.
  const GameTables* tables = nullptr;
  // Set by the template.
  std::vector<Ref<ItemRewardPowerSurge>> itemRewardPowerSurges;
  Ref<ui::Label> txtCountAds;
  Ref<ui::Image> imgFill;
  Ref<ButtonBase> btnClaim;
  Ref<ButtonBase> btnTut;
  Ref<ui::Label> txtTimer;

  int32_t currentCountAds = 0;

  void OnInit() override;
  Task Show() override;
  void CheckData();
  void SetTextTotal();
  void CheckStateButtonClaim();
  Task OnClickClaim();
  // Grants a chest's rewards and returns the cells that show them.
  std::vector<ItemRewardData> GetListItemReward(const std::vector<PowerSurgeItem>& rewards) const;
  void CheckOnClick(ItemRewardPowerSurge& chest);
  Routine IE_StartTut();

  void Build(Node& root);

 private:
  bool claiming_ = false;
  RoutineHandle timer_;
};

// The power surge's explanation page: its parts pop in one after another.
class PopupTutPowerSurge : public Popup {
 public:
  std::vector<Ref<Node>> tutObjects;

  void OnInit() override {}
  Task Show() override;
  void Build(Node& root);

 private:
  RoutineHandle popIn_;
};

}  // namespace lf
