#pragma once

#include <string>

#include "core/button_base.h"
#include "core/kinds_from_data.h"
#include "core/kit/kit.h"
#include "core/numbers/large_number.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace lf {

// A button with a price in one item kind: pressable while the player owns the price; a press takes the
// price from the wallet and then runs the owner's actions, a press without enough opens the way to get
// more. The balance is read again at the press itself, so a balance that fell since the button was last
// refreshed never buys for less. Holding it (when `isAutoOnPointerDown`) repeats the purchase, faster and
// faster, until the finger lifts or the wallet runs short. Game time; main thread.
class ButtonBaseItemValue : public ButtonBase {
 public:
  static constexpr float kFirstRepeatSeconds = 0.15f;
  static constexpr float kRepeatSpeedUpSeconds = 0.05f;
  static constexpr float kMostSpeedUpSeconds = 0.1f;
  static constexpr float kShortestRepeatSeconds = 0.01f;

  ItemType itemType{};
  Ref<ui::Label> txtValue;
  Ref<ui::Image> icValue;
  bool refreshOnEnable = true;
  bool isAutoOnPointerDown = false;
  bool isAutoSetTextTotal = false;
  Ref<ui::RectTransform> layoutTrans;
  // Where the spending happens, reported with every payment: a member name of the analytics' locations.
  std::string locationMessageType;
  // With `toneFollowsWallet`, the face shows `tone` while affordable and slate while short, as the look
  // has unaffordable buttons.
  kit::Tone tone = kit::Tone::Confirm;
  bool toneFollowsWallet = false;
  // What each hold repeat runs.
  std::function<void()> OnClickPointerDown;

  ButtonBaseItemValue();

  void SetUpData(ItemType type, const LargeNumber& price);
  const LargeNumber& Value() const { return value_; }
  void SetValue(const LargeNumber& price);
  void SetTextValue(const LargeNumber& amount);
  // The spent look: no badge, not pressable, no cost icon.
  void SetMaxButton();
  // Opens the popup that shows where the item can be had: the navigation's own opener once it is set,
  // else the not-enough toast.
  void OpenPopupNav() { OpenNavigation(itemType); }
  // The same for any item kind, for controls that are not cost buttons.
  static void OpenNavigation(ItemType type);
  static void SetNavigationOpener(std::function<void(ItemType)> opener);
  // Whether the wallet holds the price now.
  bool CanAfford() const;

  void SetState(bool enable, bool isSetNoti = false) override;
  using ButtonBase::AddListener;
  void AddListener(ButtonAction action, bool resetAll = false) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void Click() override;

 private:
  void Pay();
  void Refresh();
  void RefreshLabel();
  LargeNumber Balance() const;
  Routine RepeatWhileHeld();
  Routine RebuildLayout();

  LargeNumber value_;
  RoutineHandle repeat_;
};

}  // namespace lf
