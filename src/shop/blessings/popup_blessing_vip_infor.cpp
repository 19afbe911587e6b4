/*
 * Writes the VIP rank, its bonuses and the progress toward the next rank into the popup, from
 * values the VIP cell passes in.
 */
#include "shop/blessings/popup_blessing_vip_infor.h"

#include <fmt/format.h>

#include "engine/ui/localization.h"
#include "shop/blessings/item_vip.h"

namespace lf {

bool PopupBlessingVipInfor::MaxLevel(int32_t level) { return level >= ItemVip::kMaxLevel; }

void PopupBlessingVipInfor::SetUp(int32_t count, int32_t target, const LargeNumber& attack,
                                  const LargeNumber& health, int32_t level) {
  txtLevel->SetText(fmt::format("Vip {}", level + 1));
  txtPercentOwnedAtk->SetText(attack.ToString() + "%");
  txtPercentOwnedHp->SetText(health.ToString() + "%");
  // At level 9, shown as Vip 10, there is no next rank, so count and target are ignored.
  if (MaxLevel(level)) {
    txtLevelProgress->SetText(ui::Localization::Get().Localize("btn_MaxLevel"));
    imgLevelProgress->SetFillAmount(1);
    return;
  }
  txtLevelProgress->SetText(fmt::format("{}/{}", count, target));
  // The count is a lifetime total, so the bar does not restart at each rank: 30 of 50 fills 0.6. A
  // target of zero gives a full bar instead of a division by zero.
  imgLevelProgress->SetFillAmount(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f);
}

}  // namespace lf
