#pragma once

#include "core/anim_helper.h"
#include "core/popup.h"
#include "data/tables/item_type.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// What one boss card gave: a chest opens and shows the item and its amount. It can be closed a second
// after it has shown, so that a tap meant for the card does not close it unseen.
class PopupCardReward : public Popup {
 public:
  static constexpr float kRevealSeconds = 0.65f;

  int timeCountInit = 1;  // seconds before it can be closed
  Ref<Node> rewardHolder;
  Ref<ui::Image> imgItem;
  Ref<ui::Label> txtValue;
  Ref<AnimHelperUi> animHelperUi;

  void Init(ItemType item, int amount, bool isFree);

  void OnInit() override {}
  void OnShowDone() override;
  void Build(Node& root);

 private:
  Routine Reveal();
};

}  // namespace lf
