#pragma once

#include <vector>

#include "core/button_base.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The VIP cell of the blessing popup: the rank that the player's lifetime of watched advertisements has
// reached, and the lasting attack and health bonus it gives. Level -1 (shown Vip 0) gives nothing; level
// L needs row L's views and gives row L + 1's bonus. The rank never falls. Main thread.
class ItemVip : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  static constexpr int32_t kMaxLevel = 9;

  // Set by the template.
  const std::vector<VipBlessingItem>* dataBlessingVipSo = nullptr;
  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtPercentOwnedAtk;
  Ref<ui::Label> txtPercentOwnedHp;
  Ref<ui::Image> imgRank;
  Ref<ButtonBase> btnNoti;

  int32_t countAds = 0;
  int32_t level = -1;

  void CheckCountAds();
  void UpdateCountAds();
  void SetLevel(int32_t newLevel);
  void SetText();
  void OnClickNoti();
  // The bonus row in force at a level.
  const VipBlessingItem& RowInForce(int32_t at) const { return dataBlessingVipSo->at(at + 1); }

  void OnCreate() override;
  void OnEnable() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;
};

}  // namespace lf
