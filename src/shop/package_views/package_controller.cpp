/*
 * Runs a package card from binding to claim. Init ties the card to its row, then CheckCondition
 * either unlocks the button and sets up the items or calls OnFailCondition, which the kinds of
 * card answer differently: with nothing, by hiding, or with a countdown. A press asks checkStatus
 * again, lets UpdateCondition move the reset, claims the items in order and opens the reward
 * popup, which is handed the claimDone_ chain to run afterwards. The owner must set checkStatus
 * before Init, because a card without it counts as not offered.
 */
#include "shop/package_views/package_controller.h"

#include <limits>

#include "core/in_game_event.h"
#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "progression/heroes/popup_unlock_new_hero.h"
#include "services/analytics/analytics_manager.h"
#include "shop/package_views/package_rules.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {

namespace {
const std::string kFirstPurchaseHero = "Torvik";
constexpr int32_t kFirstPurchasePieces = 10;

PlayerData::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

}  // namespace

void ApplyFirstPurchaseBonus(ClaimDoneChain& claimDone) {
  PlayerData& profile = *PlayerData::Instance();
  if (!profile.IsFirstPurchase()) return;
  // Cleared before the event is raised, so its listeners already read false and the next offer
  // leaves by the return above.
  profile.SetFirstPurchase(false);
  InGameEvent::Trigger(InGameEventType::FirstPurchase);
  HeroData& roster = *HeroData::Instance();
  // Here the hero is unlocked at once and only the announcement waits for the chain. For any other
  // status the pieces are claimed inside their turn, so they arrive when the chain gets there.
  if (roster.GetStatsMissionHero(kFirstPurchaseHero) == StatsMission::Lock) {
    roster.SetStatsMissionHero(kFirstPurchaseHero, StatsMission::Unlock);
    claimDone.AddTurn([]() -> Popup* { return PopupUnlockNewHero::Announce(kFirstPurchaseHero); });
    return;
  }
  // The pieces come in a popup of their own once the package's has closed.
  claimDone.AddTurn([]() -> Popup* {
    RewardPopupShop::Claim({Reward{RewardType::PiecesTorvik, LargeNumber(kFirstPurchasePieces)}});
    return PopupManager::Instance()->Find<RewardPopupShop>();
  });
}

void PackageController::OnCreate() {
  itemPackages_.clear();
  if (Node* container = ItemPackageContainer.get()) {
    for (std::size_t index = 0; index < container->childCount(); ++index) {
      Node& child = container->child(index);
      // Only direct children that are active at this moment are collected; their order is the
      // order of claiming and of the reward cells.
      if (!child.activeSelf()) continue;
      if (auto* item = child.Get<ItemPackage>()) itemPackages_.emplace_back(*item);
    }
  }
  if (ButtonBase* buy = btnBuy.get()) buy->AddListener(this, &PackageController::OnClickBuy);
}

void PackageController::OnBegin() {
  ui::Localization::Get().onLanguageChanged.Connect(this, &PackageController::UpdateUI);
}

void PackageController::Init(const PackageData& data) {
  packageData_ = &data;
  node().SetActive(true);
  // Set before CheckCondition, which returns early on an unbound card. On a first Init it is still
  // false while SetActive runs, so an OnEnable raised there does nothing.
  hasInit_ = true;
  UpdateUI();
  CheckCondition();
}

void PackageController::CheckCondition() {
  if (!hasInit_) return;
  if (!checkStatus || !checkStatus()) {
    OnFailCondition();
    return;
  }
  SetBuyEnabled(true);
  for (const Ref<ItemPackage>& item : itemPackages_)
    if (item) item->Init(*this);
}

void PackageController::UpdateUI() {
  if (!packageData_) return;
  const auto& texts = ui::Localization::Get();
  if (txtTitle) txtTitle->SetText(texts.Localize(packageData_->name));
  if (txtTag)
    txtTag->SetText(packageData_->tag.empty()
                        ? std::string()
                        : texts.Localize(packageData_->tag) + "  " + texts.Localize("text_Value"));
  if (txtPrice) txtPrice->SetText(texts.Localize(packageData_->price));
  if (Node* tag = goTag.get()) tag->SetActive(!packageData_->tag.empty());
}

void PackageController::SetBuyEnabled(bool enabled) {
  ButtonBase* buy = btnBuy.get();
  if (!buy) return;
  // The badge goes with a locked button and is left as it was by an unlocked one.
  buy->SetState(enabled, !enabled);
  if (ui::Button* face = buy->Button()) kit::SetTone(*face, enabled ? buyTone : kit::Tone::Neutral);
}

void PackageController::OnClickBuy() { OnSuccessBuy(); }

void PackageController::OnSuccessBuy() {
  // A package no longer offered cannot be taken, whatever reached its button.
  if (!checkStatus || !checkStatus()) return;
  claimDone_ = {};
  UpdateCondition();
  // Has to come before ClaimAndShow, which moves the chain into the popup's callback. A turn added
  // later would stay behind in claimDone_ and be dropped at the next press.
  ApplyFirstPurchaseBonus(claimDone_);
  ClaimAndShow();
  if (!checkStatus()) OnFailCondition();
}

void PackageController::ClaimAndShow() {
  std::vector<ItemRewardData> cells;
  for (const Ref<ItemPackage>& item : itemPackages_) {
    if (!item) continue;
    // Claimed first, because the amount and pictures below are read from the item as the claim
    // leaves it.
    item->ClaimItem();
    const std::string back = item->GetSpriteBack();
    cells.push_back({.amount = item->GetAmount(),
                     .icon = item->GetSpriteIcon(),
                     .back = back,
                     .isNoBG = back.empty(),
                     .name = {}});
  }
  PopupManager::Instance()->OpenPopup<RewardPopupShop>(
      [cells = std::move(cells), chain = std::move(claimDone_)](RewardPopupShop& popup) mutable {
        popup.ShowReward(std::move(cells), [chain = std::move(chain)]() mutable { chain.Run(); });
      });
  claimDone_ = {};
}

void PackageBigController::OnFailCondition() { node().SetActive(false); }

void PackageResetByTime::OnFailCondition() {
  SetBuyEnabled(false);
  // Keeps a single countdown per card; two would both write to the price label.
  StopRoutine(countDown_);
  const auto next = PlayerData::Instance()->GetTimeNextPackageReset(packageId);
  countDown_ = StartRoutine(CountDown(SecondsLeft(Now(), next)));
}

void PackageResetByTime::UpdateCondition() {
  PlayerData::Instance()->SetTimeNextPackageReset(packageId, Now(), dayRefreshInit);
}

void PackageResetByTime::OnEnable() { CheckAgain(); }

void PackageResetByTime::OnPause(bool paused) {
  if (!paused) CheckAgain();
}

void PackageResetByTime::CheckAgain() {
  if (!hasInit()) return;
  // A countdown stops with its hidden tab; the saved reset says where it stands now.
  UpdateUI();
  // Comes after UpdateUI, since a locked card shows the time left in the label that has just
  // received the price.
  CheckCondition();
}

// Takes the rest from the stored reset at each tick instead of subtracting, so late ticks do not
// add up. The button can return up to a minute late: starting at 61 the label is written at 61 and
// at 1, and the next wake reads -59 and unlocks. Starting at 0 or less unlocks without waiting.
Routine PackageResetByTime::CountDown(int64_t remaining) {
  const PackageIdType id = packageId;
  while (remaining > 0) {
    if (txtPrice) txtPrice->SetText(ShowTime(remaining));
    co_await WaitRealSeconds{kTickSeconds};
    remaining = SecondsLeft(Now(), PlayerData::Instance()->GetTimeNextPackageReset(id));
  }
  SetBuyEnabled(true);
  UpdateUI();
}

// Follows the steps of OnSuccessBuy but leaves out ApplyFirstPurchaseBonus, so the first-purchase
// flag is kept for a later offer.
void PackageFree::OnClickBuy() {
  if (!checkStatus || !checkStatus()) return;
  log::Info("========Buy pack: {}", ToString(packageId));
  claimDone() = {};
  UpdateCondition();
  ClaimAndShow();
  if (!checkStatus()) OnFailCondition();
  if (packageId != PackageIdType::pkMiniFree) return;
  // This amount is only reported. The gems themselves come from the card's content list, where
  // pkMiniFree also has 300, so the two numbers must change together.
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_earn_virtual_currency(std::to_string(kMiniFreeGems), "minipack_free", ItemType::Gem,
                                         RewardType::None);
  NotificationEvent::Trigger(NotificationType::FreePackage);
}

}  // namespace lf
