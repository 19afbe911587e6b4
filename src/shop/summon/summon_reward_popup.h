#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/summon/reward_summary.h"
#include "shop/summon/summon_reward_item.h"
#include "shop/summon/summon_roll.h"

namespace lf {

// The summon result: reveals each pull one tile a frame, repeats 11- and 35-pulls from inside, and runs
// the automatic 35-pull loop, which goes on until stopped or out of gems and ends in a summary of every
// pull. Reused while open. Main thread.
class SummonRewardPopup : public Popup {
 public:
  static constexpr float kAutoPauseSeconds = 0.5f;

  // A summon action: true when the pulls were made (and handed back through ShowRewards).
  using SummonAction = std::function<bool()>;

  Ref<ui::Label> txtTitle;
  Ref<Node> _gridLayoutGroup;
  Ref<ui::Button> _summonX11, _summonX35, _autoGacha, _stopButton;
  Ref<ui::Label> _summonX11CostText, _summonX35CostText;
  Ref<Node> _buttonsGroup;
  Ref<Node> _tapToClose;
  Ref<RewardSummary> _rewardSummary;

  void Init(SummonAction x11, SummonAction x35, const LargeNumber& x11Cost, const LargeNumber& x35Cost);
  void ShowRewards(const std::vector<SummonResult>& results);
  void UpdateCost();
  void AutoGacha();
  void OnClickStop() { isAutoGachaActive_ = false; }
  void EnableInteractable(bool enable);

  bool blockSpam() const { return blockSpam_; }
  bool isAuto() const { return isAuto_; }
  int TileCount() const { return static_cast<int>(tiles_.size()); }
  int32_t TotalPulls() const;
  const SummonTotals& totalRewards() const { return totals_; }

  void OnInit() override;
  void Hide() override;
  void Build(Node& root);

 private:
  void ClearItems();
  void FitGrid(int tiles);
  void AddTile(const SummonResult& result, int32_t count);
  Routine Display(std::vector<SummonResult> results);
  Routine AutoRun();

  SummonAction x11_, x35_;
  LargeNumber x11Cost_, x35Cost_;
  std::vector<Ref<SummonRewardItem>> tiles_;
  SummonTotals totals_;
  bool blockSpam_ = false;
  bool isAutoGachaActive_ = false;
  bool isAuto_ = false;
};

}  // namespace lf
