#pragma once

#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// What the VIP rank gives and how far the next rank is, in watched advertisements.
class PopupBlessingVipInfor : public Popup {
 public:
  // Set by the template.
  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtPercentOwnedAtk;
  Ref<ui::Label> txtPercentOwnedHp;
  Ref<ui::Label> txtLevelProgress;
  Ref<ui::Image> imgLevelProgress;

  void SetUp(int32_t count, int32_t target, const LargeNumber& attack, const LargeNumber& health,
             int32_t level);
  static bool MaxLevel(int32_t level);

  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
