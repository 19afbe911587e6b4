/*
 * Fills in the parts that the collectible windows have in common. BuildFrame must run first,
 * because it sets the references that OnInit and the Show methods use. After that a window shows
 * its item through ShowHead, ShowButtons, ShowEnhance and ShowAds, and passes each newly counted
 * view to ShowAdsCounted.
 */
#include "progression/collectibles/collectible_detail_popup.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/popup_noti.h"
#include "progression/collectibles/ad_unlock.h"

namespace lf {

void CollectibleDetailPopup::OnInit() {
  // BuildFrame sets all the buttons together or none, so this one test tells a read-only preview,
  // which has nothing to wire.
  if (!_enhanceButton) return;
  _equipButton->AddListener(this, &CollectibleDetailPopup::OnClickEquip);
  _unEquipButton->AddListener(this, &CollectibleDetailPopup::OnClickUnEquip);
  _enhanceButton->AddListener(this, &CollectibleDetailPopup::OnClickEnhance);
  _enhanceButton->AddListenerDisable([] { PopupNoti::OpenPopupNoti(NotiType::NeedMoreMaterials); });
  btnAds->AddListener(this, &CollectibleDetailPopup::OnClickAds);
}

DetailFrame CollectibleDetailPopup::BuildFrame(Node& root, bool actions) {
  const DetailFrame frame = MakeDetailFrame(root, actions);
  rootCanvas = frame.body;
  btnClose = *frame.close;
  txtTitle = *frame.title;
  _frame = *frame.frame;
  _icon = *frame.icon;
  _name = *frame.name;
  _rarity = *frame.rarity;
  _level = *frame.level;
  _levelImage = *frame.barFill;
  _fragmentHave = *frame.fragmentHave;
  _ownedEffect = *frame.ownedEffect;
  _unowned = *frame.unowned;
  // Without actions these references stay empty. ShowButtons, ShowEnhance, ShowAds and
  // ShowAdsCounted use them unchecked, so only a window built with actions may call them.
  if (actions) {
    btnAds = *frame.ads;
    txtAdsCount = *frame.adsCount;
    _equipButton = *frame.equip;
    _unEquipButton = *frame.unequip;
    _enhanceButton = *frame.enhance;
  }
  return frame;
}

void CollectibleDetailPopup::ShowHead(std::string_view name, std::string_view icon, int32_t rarity) {
  txtTitle->SetText(name);
  _name->SetText(name);
  _icon->SetPicture(icon);
  _frame->SetPicture(fmt::format("frames/{}", kit::RarityName(rarity)));
  _rarity->color = kit::RarityColor(rarity);
}

void CollectibleDetailPopup::ShowButtons(bool owned, bool equipped, bool equipNoti) {
  _unEquipButton->node().SetActive(equipped);
  _equipButton->node().SetActive(owned && !equipped);
  _equipButton->SetNoti(equipNoti);
  _enhanceButton->node().SetActive(owned);
  _unowned->SetActive(!owned);
}

void CollectibleDetailPopup::ShowEnhance(bool canEnhance) {
  _enhanceButton->SetNoti(canEnhance);
  // Off, the button still answers a press, through the disabled listener set in OnInit.
  _enhanceButton->SetState(canEnhance);
}

void CollectibleDetailPopup::ShowAds(std::string_view source, int32_t id, bool owned, bool isAds,
                                     int32_t adsCount) {
  const int32_t count = ad_unlock::Watched(source, id);
  // With 3 views needed, 2 watched shows the button and "2/3"; at 3 it is hidden.
  btnAds->node().SetActive(!owned && isAds && count < adsCount);
  txtAdsCount->SetText(fmt::format("{}/{}", count, adsCount));
}

// With 3 needed, a count of 2 writes "2/3" and returns false, while 3 switches the buttons over
// and returns true. The remove button is left as it was.
bool CollectibleDetailPopup::ShowAdsCounted(int32_t count, int32_t adsCount) {
  if (count != adsCount) {
    txtAdsCount->SetText(fmt::format("{}/{}", count, adsCount));
    return false;
  }
  btnAds->node().SetActive(false);
  _equipButton->node().SetActive(true);
  _enhanceButton->node().SetActive(true);
  _unowned->SetActive(false);
  return true;
}

}  // namespace lf
