#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "data/tables/item_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "quests/navigate/navigate_manager.h"

namespace lf {

class PopupNavigateItem;

// One way to get an item, in the not-enough popup: shown only for its own item, it pops in and leads to
// its place when pressed (not while a tutorial spotlight is up).
class NavigateItem : public Behaviour {
 public:
  static constexpr float kPopSeconds = 0.2f;

  // Set by the template.
  ItemType itemType = ItemType::None;
  NavigatePlace navigatePlace = NavigatePlace::SheetBattle;
  Ref<ButtonBase> btnNavigate;

  lf::ItemType ItemType() const { return itemType; }
  // Shows the entry, popping in, when `item` is its own; hides it otherwise.
  void Init(PopupNavigateItem& popup, lf::ItemType item);

  void OnBegin() override;

 private:
  void OnClick();
  Ref<PopupNavigateItem> popupNavigateItem_;
  Tween pop_;
};

// "Not enough ..." for an item the player is short of: its icon, the line, and the places that give it,
// which pop in one after another. Opened by cost buttons, summon buttons and the hero's enhance button.
class PopupNavigateItem : public Popup {
 public:
  static constexpr float kEntryGapSeconds = 0.1f;

  // Set by the template.
  std::vector<Ref<NavigateItem>> navigateItems;
  Ref<ui::Image> icItem;
  Ref<ui::Label> txtNotEnough;

  // Called by the openers before the popup shows.
  void Init(lf::ItemType item);
  lf::ItemType itemType() const { return itemType_; }
  void TriggerClosePopup() { OnClosePopup(); }
  // A member name spelt as words, each capital after a space: "CommonMasteryPoint" -> " Common Mastery
  // Point".
  static std::string SolveString(std::string_view name);
  // "Not enough" and the item's name in the current language.
  static std::string NotEnoughText(lf::ItemType item);

  void OnInit() override {}
  void OnShowDone() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  Routine DisplayItem();
  lf::ItemType itemType_ = lf::ItemType::None;
  RoutineHandle display_;
};

}  // namespace lf
