/*
 * Turns the count of watched advertisements into a stored VIP level, and each rise in level into
 * more owned attack and health for the heroes. Enabling the cell or an AdsCount event reads the
 * count again; UpdateCountAds then looks for a higher level, and SetLevel stores it, passes on the
 * bonus and redraws. The table must be set before any of this runs, since it is read without a
 * null check.
 */
#include "shop/blessings/item_vip.h"

#include <fmt/format.h>

#include "core/popup_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "shop/blessings/popup_blessing_vip_infor.h"

namespace lf {
namespace {

constexpr const char* kLevelKey = "levelBlessingVipItem";
constexpr float kPercent = 100;

}  // namespace

void ItemVip::OnCreate() {
  QBEventManager::AddListener<UiGameEvent>(this);
  if (ButtonBase* noti = btnNoti.get()) noti->AddListener(this, &ItemVip::OnClickNoti);
  // -1 stands for no rank yet. Only the number is restored here; the bonus is not passed to the
  // heroes again.
  level = SecurePlayerPrefs::GetInt(kLevelKey, -1);
  SetText();
}

void ItemVip::OnEnable() { CheckCountAds(); }

void ItemVip::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void ItemVip::OnQBEvent(UiGameEvent record) {
  if (record.EventType == UiGameEventType::AdsCount) CheckCountAds();
}

void ItemVip::CheckCountAds() {
  if (const PlayerData* profile = PlayerData::Find()) countAds = profile->GetWatchAdsCount();
  UpdateCountAds();
}

void ItemVip::UpdateCountAds() {
  // Signed, so an empty table gives -2 and the loop does not start. The highest level is rows - 2
  // because its bonus sits one row further on. Walking down finds the highest level reached first,
  // so one call can pass several ranks.
  const auto rows = static_cast<int32_t>(dataBlessingVipSo->size());
  for (int32_t at = rows - 2; at >= 0; --at) {
    if (countAds >= dataBlessingVipSo->at(at).ads && level < at) {
      SetLevel(at);
      return;
    }
  }
}

// Passes on only the gain over the old level: going from 0.10 to 0.15 attack hands over 5, not 15.
// The old row must therefore be read before level is overwritten.
void ItemVip::SetLevel(int32_t newLevel) {
  const VipBlessingItem& now = RowInForce(newLevel);
  float attack = now.attack * kPercent;
  float health = now.health * kPercent;
  if (level >= 0) {
    attack -= RowInForce(level).attack * kPercent;
    health -= RowInForce(level).health * kPercent;
  }
  level = newLevel;
  SecurePlayerPrefs::SetInt(kLevelKey, level);
  if (HeroData* roster = HeroData::Instance()) {
    roster->SetPercentOwnerHp(LargeNumber(health), OwnedType::Blessing, false);
    roster->SetPercentOwnerAtk(LargeNumber(attack), OwnedType::Blessing, false, true);
  }
  SetText();
}

void ItemVip::SetText() {
  const VipBlessingItem& row = dataBlessingVipSo->at(level + 1);
  txtLevel->SetText(fmt::format("Vip {}", level + 1));
  if (ui::Image* rank = imgRank.get()) rank->SetPicture(fmt::format("ui/vip-{}", level + 1));
  txtPercentOwnedAtk->SetText(LargeNumber(row.attack * kPercent).ToString() + "%");
  txtPercentOwnedHp->SetText(LargeNumber(row.health * kPercent).ToString() + "%");
}

void ItemVip::OnClickNoti() {
  const bool none = level < 0;
  // One row serves twice: its bonus is the one in force, and its ads count is what level + 1
  // needs.
  const VipBlessingItem& row = dataBlessingVipSo->at(level + 1);
  const LargeNumber attack = none ? LargeNumber::Zero() : LargeNumber(row.attack * kPercent);
  const LargeNumber health = none ? LargeNumber::Zero() : LargeNumber(row.health * kPercent);
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  popups->OpenPopup<PopupBlessingVipInfor>(
      [count = countAds, target = row.ads, attack, health, at = level](PopupBlessingVipInfor& popup) {
        popup.SetUp(count, target, attack, health, at);
      });
}

}  // namespace lf
