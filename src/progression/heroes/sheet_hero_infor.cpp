/*
 * Keeps the gear badges of the hero information tab current and runs that tab's tutorial steps.
 * Badges are checked again when the tab is enabled and when a gear notification arrives. The
 * tutorial entries put a spotlight on a button and continue from its tap: gear steps go to a hook,
 * the enhance step to tutorial pages, and the rank-up step to a popup.
 */
#include "progression/heroes/sheet_hero_infor.h"

#include "core/popup_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "progression/heroes/button_group_sheet_hero.h"
#include "progression/heroes/button_sheet_control.h"
#include "progression/heroes/popup_stats_info.h"
#include "progression/heroes/popup_upgrade_rank_hero.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

void SheetHeroInfor::OnCreate() {
  QBEventManager::AddListener<NotificationEvent>(this);
  if (ButtonBase* stats = btnStatsInfo.get())
    stats->AddListener([] {
      if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup<PopupStatsInfo>([](PopupStatsInfo& popup) { popup.Init(); });
    });
}

// Pairs with the AddListener in OnCreate, so no event reaches a removed sheet.
void SheetHeroInfor::OnRemoved() { QBEventManager::RemoveListener<NotificationEvent>(this); }

void SheetHeroInfor::OnEnable() {
  if (GearButton* weapon = gearButtonWeapon.get()) weapon->CheckNoti();
  if (GearButton* armor = gearButtonArmor.get()) armor->CheckNoti();
}

void SheetHeroInfor::OnQBEvent(NotificationEvent record) {
  if (record.EventType != NotificationType::NotiGear) return;
  // The gear type is read from the shared event, not from the record passed in.
  const GearType gear = NotificationEvent::shared().gearType;
  if (gear == GearType::Weapon)
    if (GearButton* weapon = gearButtonWeapon.get()) weapon->CheckNoti();
  if (gear == GearType::Armor)
    if (GearButton* armor = gearButtonArmor.get()) armor->CheckNoti();
  // Sent for every gear type, also one with no button here. Its type is HeroInfo, which the check
  // at the top of this handler ignores.
  NotificationEvent::TriggerNotiSheet(NotificationType::HeroInfo, false);
}

void SheetHeroInfor::SpotlightGear(ui::Button* control, GearType gear) {
  TutDataManager* tutorials = TutDataManager::Instance();
  if (!tutorials || !control) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::left_up, [this, gear] { ActionClickDone(gear); }, nullptr, control, nullptr, true);
}

void SheetHeroInfor::ShowTutGear() { SpotlightGear(btnArmor.get(), GearType::Armor); }
void SheetHeroInfor::ShowTutWeapon() { SpotlightGear(btnWeapon.get(), GearType::Weapon); }

void SheetHeroInfor::ActionClickDone(GearType gear) {
  // The hook may be unset; the tap then ends the step with nothing further.
  if (const auto& start = GearPopupHooks::Get().startTutorial) start(gear);
}

void SheetHeroInfor::ShowTutUpgradeHero() { StartTask(OnClickChangeHeroTutDone(btnEnhance)); }

void SheetHeroInfor::ShowTutUpgradeRankHero() {
  // The hero is selected first, so the check one frame later sees the rank-up button as it stands
  // for that hero.
  if (ListHeroItemSheet* list = listHeroItemSheet.get()) list->OnTut();
  StartTask(OnClickChangeHeroTutDone(btnUpRankHero));
}

// The control passed in also picks what follows: btnEnhance leads to the two pages, another button
// to the rank-up popup.
Task SheetHeroInfor::OnClickChangeHeroTutDone(Ref<ui::Button> control) {
  co_await NextFrame{};
  const bool isEnhance = control == btnEnhance;
  auto next = [this, isEnhance] {
    if (isEnhance) {
      TutDataManager::OpenPages({"tut_enhanceHero_1", "tut_enhanceHero_2"}, nullptr);
    } else {
      StartTask(OnClickButtonEnhanceTutDone());
    }
  };
  ui::Button* button = control.get();
  TutDataManager* tutorials = TutDataManager::Instance();
  if (button && tutorials && button->node().activeInHierarchy()) {
    tutorials->ShowTutFocus(HandFocusDirection::left_up, next, nullptr, button, nullptr, true);
  } else {
    // With no visible button to tap, the follow-up runs at once, so the tutorial does not wait for
    // a tap that cannot come.
    next();
  }
}

Task SheetHeroInfor::OnClickButtonEnhanceTutDone() {
  co_await NextFrame{};
  try {
    if (PopupManager* popups = PopupManager::Instance()) popups->GetPopup<PopupUpgradeRankHero>().OnTut();
  } catch (const std::exception& error) {
    log::Info("PopupUpgradeRankHero is null {}", error.what());
  }
}

}  // namespace lf
