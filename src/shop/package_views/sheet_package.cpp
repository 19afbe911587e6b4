/*
 * Binds the cards of the package tab to their rows and answers whether a package is offered now.
 * OnCreate collects the cards already built under packageContainer; OnBegin then gives each its
 * rule and row and indexes it by id for GetPackage and ScrollToPackage. The first-purchase banner
 * follows the profile flag at each Open and the FirstPurchase event in between.
 */
#include "shop/package_views/sheet_package.h"

#include <stdexcept>
#include <string>

#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/store/pref_store.h"
#include "engine/time/time.h"
#include "services/ads/ads_manager.h"
#include "shop/package_views/package_rules.h"
#include "shop/packages/shop_package_manager.h"

namespace lf {

bool PackageOfferedNow(PackageIdType id) {
  PlayerData& profile = *PlayerData::Instance();
  const PrefStore& plain = PrefStore::Current();
  PackageContext context{
      .levelBossHp = profile.GetLevelBossHp(),
      .removeInterstitialsOwned = plain.GetInt(AdsManager::kRemoveInterstitialsKey) == 1,
      .removeRewardedOwned = plain.GetInt(AdsManager::kRemoveRewardedKey) == 1,
      .autoBlessingOwned = profile.IsAutoBlessing(),
      .resetReached = false,
  };
  // For other ids resetReached stays false, which is fine because their rules do not look at it.
  if (ResetsByTime(id))
    context.resetReached =
        SecondsLeft(CalendarClock::Get().UtcNow(), profile.GetTimeNextPackageReset(id)) <= 0;
  return IsPackageOffered(id, context);
}

void SheetPackage::OnCreate() {
  packageControllers_.clear();
  if (Node* container = packageContainer.get()) {
    std::vector<PackageController*> found;
    container->GetAllInChildren(found, true);
    for (PackageController* view : found) packageControllers_.emplace_back(*view);
  }
}

void SheetPackage::OnBegin() {
  QBEventManager::AddListener<InGameEvent>(this);
  listening_ = true;
  const ShopPackageManager& manager = *ShopPackageManager::Instance();
  for (const Ref<PackageController>& ref : packageControllers_) {
    PackageController& view = *ref;
    const PackageIdType id = view.packageId;
    // Captures the id by value and reads the profile at each call, so the card sees current data
    // and holds nothing of this sheet.
    view.checkStatus = [id] { return PackageOfferedNow(id); };
    if (const PackageData* row = manager.GetPackageDataById(id)) {
      view.Init(*row);
    } else {
      // A view without a row would show nothing to take.
      view.node().SetActive(false);
    }
    // Cards hidden for want of a row are indexed too. A second card with the same id could not be
    // reached through the map, so it is refused.
    if (!dictPackages_.emplace(id, ref).second)
      throw std::invalid_argument("Package " + std::string(ToString(id)) + " has two views");
  }
}

void SheetPackage::OnRemoved() {
  // The flag covers a sheet removed before OnBegin ran, which has no listener to take off.
  if (listening_) QBEventManager::RemoveListener<InGameEvent>(this);
  listening_ = false;
}

void SheetPackage::Open() {
  if (Node* banner = firstPurchaseReward.get()) banner->SetActive(PlayerData::Instance()->IsFirstPurchase());
  Sheet::Open();
}

void SheetPackage::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::FirstPurchase) return;
  // The profile flag is cleared before this event is raised, so the next Open keeps the banner
  // hidden.
  if (Node* banner = firstPurchaseReward.get()) banner->SetActive(false);
}

PackageController* SheetPackage::GetPackage(PackageIdType id) const {
  const auto found = dictPackages_.find(id);
  return found == dictPackages_.end() ? nullptr : found->second.get();
}

// Relies on the index filled by OnBegin; before the tab has started, every id throws.
void SheetPackage::ScrollToPackage(PackageIdType id) {
  PackageController* view = GetPackage(id);
  if (!view) throw std::out_of_range("No view of package " + std::string(ToString(id)));
  ui::ScrollView* scroll = scrollViewPackages.get();
  if (!scroll) return;
  // Inertia is off during the jump so that an earlier swipe does not carry the list past the card.
  scroll->inertia = false;
  scroll->StopMovement();
  scroll->Reveal(view->node());
  scroll->inertia = true;
}

}  // namespace lf
