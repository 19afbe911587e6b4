#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class ButtonAdsBase;
class MineRewardController;

namespace ui {
class Label;
}

// The mine's pickaxe counter: the balance against the limit, the minutes and seconds to the next
// regenerated pickaxe (empty at the limit), and with none left an advertisement that pays 15 pickaxes.
// Refreshed every fixed step while the mine is open; lives with "MineScene".
class PickaxeAmountDisplay : public Behaviour {
 public:
  static constexpr int32_t kAdPickaxes = 15;
  static constexpr float kAdLockSeconds = 2.0f;

  Ref<ui::Label> _amountText;
  Ref<ui::Label> _timerText;
  Ref<ButtonAdsBase> _btnAds;
  Ref<MineRewardController> _mineRewardController;

  void OnBegin() override;
  void FixedStep() override;
  void Update() override;

  // Spends pickaxes with the regeneration rule: a stock still full afterwards starts a fresh period.
  void UsePickaxe(int32_t count);
  // Seconds to the next pickaxe; 0 at or above the limit.
  static float GetTimeUntilNextRegen();
  static std::string FormatTimer(float seconds);

 private:
  void OnClickAds();
  float lockLeft_ = 0;
};

}  // namespace lf
