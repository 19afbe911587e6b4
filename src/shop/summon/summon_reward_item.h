#pragma once

#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/summon/summon_roll.h"

namespace lf {

// One summoned item as a tile: its icon in the frame of its rarity, lit and flashed in the rarity's
// colour; from epic up it glows, from legendary up rays turn behind it. A single pull shows no count; a
// summary entry counts "x" up to its count. Sizes in canvas units; main thread.
class SummonRewardItem : public Behaviour {
 public:
  static constexpr int kFirstGlowRarity = 3;
  static constexpr int kFirstRaysRarity = 4;
  static constexpr float kCountUpSeconds = 0.55f;
  static constexpr float kPulseSeconds = 0.15f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kFlashSeconds = 0.35f;

  Ref<ui::Image> _image, _frame, _light, _flash, glowBorder, rays;
  Ref<ui::Label> _text;

  // A tile under `parent`, filled with the result and count.
  static SummonRewardItem& Make(Node& parent, const SummonResult& result, int32_t count, float size);

  void Init(const SummonResult& result, int32_t count);
  int32_t GetAmount() const { return _amount; }
  const SummonResult& GetSummonResult() const { return _summonResult; }

  void OnDisable() override;

 private:
  Tween _textTween;
  int32_t _amount = 0;
  SummonResult _summonResult;
};

// The light of a tile: the rarity's colour from uncommon up for a single pull, none (black) otherwise.
render::Color SummonLightColor(int32_t rarityIndex, int32_t count);
// The flash of a tile: the rarity's colour with its saturation halved, hue and value kept.
render::Color SummonFlashColor(int32_t rarityIndex);

}  // namespace lf
