#pragma once

#include <cstdint>

#include "core/button_base.h"
#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The promotion of a relic at a gate (shown levels 100, 120, ... 180): what the next twenty levels bring,
// bought once with emeralds and saved as "isPromotion<relic><gate>". Reused between openings. Main thread.
class PopupRelicPromotion : public Popup {
 public:
  Ref<ui::Label> txtIndexStar;
  Ref<ui::Label> txtCost;
  Ref<ui::Label> txtName;
  Ref<ui::Label> levelEffect;
  Ref<ui::Label> textDesLevelEffect;
  Ref<ui::Label> txtLevelCurrent;
  Ref<ui::Label> txtLevelNext;
  Ref<ui::Label> txtOwnedAtkCurrent;
  Ref<ui::Label> txtOwnedAtkNext;
  Ref<ui::Image> icon;
  Ref<ButtonBase> btnPromotion;
  LargeNumber cost;
  int32_t idRelic = 0;
  int32_t indexPromotion = 0;

  void SetUp(int32_t level, int32_t relicId, int32_t gate);
  void Buy();

  void OnInit() override;
  void Build(Node& root);
};

}  // namespace lf
