#pragma once

#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/tables/hero_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// One price of a promotion: the item's icon and the amount, red while the wallet lacks it.
struct PromotionCostCell {
  Ref<Node> root;
  Ref<ui::Image> icon;
  Ref<ui::Label> amount;
};

// The promotion at a gate: the hero, the levels it opens, the attack bonus of the hero's rank and the
// price. Buying takes the price, lifts the gate and grants the bonus at once, then shows the result.
class PopupHeroPromotion : public Popup {
 public:
  Ref<ui::Label> levelCurrent;
  Ref<ui::Label> levelNext;
  Ref<ui::Label> txtNameHero;
  Ref<ui::Label> txtOwnerEffect;
  Ref<CanvasFigure> animHelperUi;
  std::vector<PromotionCostCell> items;
  Ref<ButtonBase> btnPromotion;

  const LargeNumber& value() const { return value_; }
  void SetUp(const PromotionData& promotion, int32_t level, const ItemHeroData& hero);
  void OnClickPromotion();
  static bool IsOnClick(const PromotionData& promotion);
  void OnInit() override;
  void Build(Node& root);

 private:
  const ItemHeroData* itemHeroData_ = nullptr;
  const PromotionData* promotionData_ = nullptr;
  LargeNumber value_;
};

// The result of a promotion: the stars reached and the bonus gained.
class PopupUnlockHeroPromotion : public Popup {
 public:
  std::vector<Ref<Node>> star;
  Ref<CanvasFigure> animHelperUi;
  Ref<ui::Label> txtNameHero;
  Ref<ui::Label> txtValue;
  Ref<ui::Label> txtLevelStar;

  void SetUp(const ItemHeroData& hero, const LargeNumber& bonus);
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
