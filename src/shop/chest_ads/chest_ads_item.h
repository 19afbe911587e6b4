#pragma once

#include <array>
#include <string_view>

#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shop/chest_ads/chest_ads_manager.h"

namespace lf {

// The ad chest that drifts once across the battle, right to left, in 30 seconds of game time; a tap
// pauses and hides it and opens its offer. Canvas units; it lives under the main menu's layer beneath the
// cloud transition and goes when its flight ends, its advertisement is watched or the battle mode changes.
class ChestAdsItem : public Behaviour {
 public:
  static constexpr float kFlightSeconds = 30;
  static constexpr float kEdgeMargin = 100;  // how far off the right edge it starts
  static constexpr float kExitMargin = 50;   // how far off the left edge it ends
  static constexpr float kHeightDivisor = 1.3f;
  // Each kind's figure, by ChestAdsType.
  static constexpr std::array<std::string_view, 3> kSkeletonDatas{
      "props/flying-chest-coin", "props/flying-chest-gem", "props/flying-chest-blessing"};

  // Set by the template.
  Ref<ui::Button> btnChest;
  Ref<CanvasFigure> animHelperUi;
  Ref<ui::RectTransform> rectTransform;

  ChestAdsType chestAdsType = ChestAdsType::Coin;
  Ref<ChestAdsManager> chestAdsManager;

  void Init(ChestAdsType type, ChestAdsManager& manager);
  void AddListener();
  void SetUpChest();
  void ChestAdsMove();
  void OnClickDefault();
  void OnMovePause();
  void OnMoveContinue();
  void ClearChest();
  void ResetChest();
  void OnEachCoinComplete();
  std::string_view SkeletonData() const { return kSkeletonDatas.at(static_cast<std::size_t>(chestAdsType)); }

  void Build(Node& root);
  // Out of sight and out of reach while a sheet covers the battle; it flies on behind it.
  void Update() override;

 private:
  Tween move_;
};

}  // namespace lf
