#pragma once

#include <string_view>

#include "core/popup.h"
#include "data/tables/hero_tables.h"
#include "engine/anim/canvas_figure.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The announcement of a milestone reached: the hero at its level, the stat and the bonus it gained.
class PopupUnlockHeroStats : public Popup {
 public:
  Ref<ui::Image> icStats;
  Ref<CanvasFigure> ic;
  Ref<ui::Label> txtLvAndNameHero;
  Ref<ui::Label> desValue;

  void SetUp(const ItemHeroData& hero, int32_t level, AttributeType stat, std::string_view icon,
             const LargeNumber& percent);
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
