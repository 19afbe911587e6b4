#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "data/player/player_data.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class RewardButton;

namespace ui {
class Image;
class Label;
}  // namespace ui

// The mine's pickaxe-use goal: every 40 pickaxe uses within a 14-day cycle pay a reward drawn from the
// mine table; uses beyond the goal carry over to the next claim. At the cycle's end the count starts
// again at 0 with a new reward. A cycle end that cannot be read counts as now. Checked every second while
// the mine is open; lives with "MineScene".
class PickaxeUseRewardHandler : public Behaviour {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr int32_t _goalAmount = 40;
  static constexpr std::chrono::hours kCycle{14 * 24};

  Ref<ui::Image> _barFill;
  Ref<ui::Label> _barText;
  Ref<ui::Label> _timeRemainingText;
  Ref<RewardButton> _rewardButton;

  void OnBegin() override;
  void Update() override;

  void OnUsePickaxe();
  void ClaimReward();
  int32_t PickaxeUsedCount() const;
  static std::string FormatTimeRemaining(std::chrono::seconds remaining);
  TimePoint ResetTime() const { return resetTime_; }

 private:
  void SetPickaxeUsedCount(int32_t count);
  void SetCurrentReward(const Reward& reward);
  void ResetRewardProcess();
  void Tick();

  TimePoint resetTime_{};
  float sinceTick_ = 0;
};

}  // namespace lf
