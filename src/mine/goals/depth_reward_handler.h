#pragma once

#include <cstdint>

#include "data/player/player_data.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class MineBoard;
class RewardButton;

namespace ui {
class Label;
}

// The mine's depth goal: the reward of the goal's row of the mine table, claimable once the board has
// been dug to its depth, then the next row. Depths are rows (metres). The introduction's countdown of a
// new board is no digging and reaches no goal; the last goal pays once. Lives with "MineScene".
class DepthRewardHandler : public Behaviour {
 public:
  Ref<RewardButton> _rewardButton;
  Ref<ui::Label> _goalText;
  Ref<MineBoard> board;

  void OnBegin() override;
  void Update() override;
  void ClaimReward();

  int32_t IndexDepthGoal() const;
  int32_t CurrentDepthGoal() const;
  Reward CurrentReward() const;
  // Every goal is paid: the last one has been claimed.
  bool AllClaimed() const;

 private:
  void Show();
  bool Reached() const;
};

}  // namespace lf
