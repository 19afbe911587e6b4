/*
 * Ties a button to a price in one item kind and judges the player's balance again whenever the
 * button is shown, pressed or paid for. The owner sets the kind and price first and attaches
 * actions afterwards, because the payment step is put in front of the actions only when the kind
 * is known. A press refreshes the state, takes the price, then runs the actions; a held press
 * takes the same path on a timer unless the owner replaces the repeat callback. A price of zero
 * means there is nothing left to buy and switches the button off.
 */
#include "core/wallet/button_base_item_value.h"

#include <algorithm>

#include "core/popup_noti.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "services/analytics/analytics_manager.h"

namespace lf {
namespace {
constexpr render::Color kAffordable = kit::palette::kText;
constexpr render::Color kShort = kit::palette::kUnaffordable;

// Kept as a runtime service, so one opener serves every cost button of the current runtime. While
// it is empty, OpenNavigation falls back to the toast.
struct NavigationOpener {
  std::function<void(ItemType)> open;
};
}  // namespace

ButtonBaseItemValue::ButtonBaseItemValue() {
  // A cost button clicks on a completed tap; holding it repeats instead of sending a click on lift.
  invokeOnce = true;
  itemType = ItemType::None;
}

void ButtonBaseItemValue::SetNavigationOpener(std::function<void(ItemType)> opener) {
  Runtime::Current().Service<NavigationOpener>().open = std::move(opener);
}

void ButtonBaseItemValue::OnCreate() {
  ButtonBase::OnCreate();
  OnClickPointerDown = [this] { Click(); };
}

LargeNumber ButtonBaseItemValue::Balance() const {
  const PlayerData* profile = PlayerData::Instance();
  return profile ? profile->GetValue(itemType) : LargeNumber::Zero();
}

// A price equal to the balance is affordable. With no item kind there is nothing to compare, so
// the answer is yes; without a profile the balance counts as zero.
bool ButtonBaseItemValue::CanAfford() const { return itemType == ItemType::None || value_ <= Balance(); }

// The kind is stored before the price because SetValue reads the balance of that kind to choose
// the state.
void ButtonBaseItemValue::SetUpData(ItemType type, const LargeNumber& price) {
  itemType = type;
  SetValue(price);
  if (ui::Image* icon = icValue.get())
    if (const SpriteManager* icons = SpriteManager::Instance())
      icon->SetPicture(icons->GetSpriteItemData(type));
}

void ButtonBaseItemValue::SetValue(const LargeNumber& price) {
  value_ = price;
  if (value_ == LargeNumber::Zero()) {
    SetMaxButton();
    return;
  }
  RefreshLabel();
  SetState(CanAfford());
}

void ButtonBaseItemValue::RefreshLabel() {
  if (ui::Label* label = txtValue.get())
    label->SetText(isAutoSetTextTotal ? Balance().ToString() + "/" + value_.ToString() : value_.ToString());
  // Only an active button starts the layout routine; a hidden one gets its label refreshed again
  // by OnEnable when refreshOnEnable is set.
  if (layoutTrans && node().activeInHierarchy()) StartRoutine(RebuildLayout());
}

Routine ButtonBaseItemValue::RebuildLayout() {
  co_await NextFrame{};
  if (auto* canvas = node().GetInParent<ui::Canvas>()) canvas->Layout();
  co_await NextFrame{};
}

void ButtonBaseItemValue::SetTextValue(const LargeNumber& amount) {
  if (ui::Label* label = txtValue.get()) {
    label->SetText(amount.ToString());
    label->color = kAffordable;
  }
}

void ButtonBaseItemValue::SetMaxButton() {
  SetNoti(false);
  interactable = false;
  if (ui::Button* engine = button.get()) engine->interactable = false;
  if (ui::Image* icon = icValue.get())
    if (Node* holder = icon->node().parent()) holder->SetActive(false);
}

// The second argument is ignored: the base is told false whatever the caller passes.
void ButtonBaseItemValue::SetState(bool enable, bool) {
  ButtonBase::SetState(enable, false);
  if (ui::Label* label = txtValue.get()) label->color = enable ? kAffordable : kShort;
  if (ui::Button* engine = button.get(); engine && toneFollowsWallet)
    kit::SetTone(*engine, enable ? tone : kit::Tone::Neutral);
}

void ButtonBaseItemValue::AddListener(ButtonAction action, bool resetAll) {
  ButtonBase::AddListener(std::move(action), resetAll);
  if (itemType == ItemType::None) return;
  // One payment, ahead of every action, however many actions the button carries.
  const ButtonAction pay = ButtonAction::Of(this, &ButtonBaseItemValue::Pay);
  // Taking the payment out before adding it at the front keeps one copy at the head of the list.
  // Two AddListener calls therefore still charge one price per press.
  onClick.Remove(pay);
  onClick.AddFirst(pay);
  AddListenerDisable(this, &ButtonBaseItemValue::OpenPopupNav);
}

// A zero price skips the refresh: every balance covers zero, so SetState would switch a spent
// button back on.
void ButtonBaseItemValue::Click() {
  // The wallet may have changed since the button was last refreshed: the press decides on it as it is now.
  if (value_ != LargeNumber::Zero()) SetState(CanAfford());
  ButtonBase::Click();
}

// Does not compare price and balance itself; it relies on Click having refreshed the state just
// before. The state is set again afterwards for the next press: with 25 owned and a price of 10,
// the first payment leaves 15 and the button stays on, the second leaves 5 and it shows as short.
void ButtonBaseItemValue::Pay() {
  PlayerData* profile = PlayerData::Instance();
  if (!profile) return;
  profile->SetValue(itemType, profile->GetValue(itemType) - value_);
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_spend_virtual_currency(value_.ToString(), locationMessageType);
  SetState(CanAfford());
}

void ButtonBaseItemValue::OpenNavigation(ItemType type) {
  if (const auto& opener = Runtime::Current().Service<NavigationOpener>().open) {
    opener(type);
    return;
  }
  PopupNoti::OpenPopupNoti(NotiType::NeedMoreMaterials);
}

void ButtonBaseItemValue::OnEnable() {
  if (!refreshOnEnable || value_ == LargeNumber::Zero()) return;
  const bool affordable = CanAfford();
  if (Node* badge = noti.get()) badge->SetActive(affordable);
  RefreshLabel();
  SetState(affordable);
}

void ButtonBaseItemValue::OnDisable() {
  ButtonBase::OnDisable();
  StopRoutine(repeat_);
}

void ButtonBaseItemValue::OnPointerDown() {
  if (!isAutoOnPointerDown || !node().activeInHierarchy()) return;
  if (value_ != LargeNumber::Zero()) SetState(CanAfford());
  if (!interactable) return;
  // Any earlier repeat ends first, so two presses in a row cannot leave two loops buying side by
  // side.
  StopRoutine(repeat_);
  repeat_ = StartRoutine(RepeatWhileHeld());
}

void ButtonBaseItemValue::OnPointerUp() { StopRoutine(repeat_); }

// Waits before the first purchase, so a tap shorter than 0.15 seconds is left to the normal click.
// The waits run 0.15, 0.10, then 0.05 seconds for the rest of the hold, because the speed-up stops
// growing at 0.1.
Routine ButtonBaseItemValue::RepeatWhileHeld() {
  float held = 0;
  while (interactable) {
    co_await WaitSeconds{std::max(kShortestRepeatSeconds, kFirstRepeatSeconds - held)};
    if (Balance() > value_ && OnClickPointerDown) OnClickPointerDown();
    held = std::min(held + kRepeatSpeedUpSeconds, kMostSpeedUpSeconds);
  }
}

}  // namespace lf
