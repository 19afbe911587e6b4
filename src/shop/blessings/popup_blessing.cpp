/*
 * Fills the blessing popup each time it is shown, leads to the auto-blessing offer in the shop,
 * and runs the popup's part of the tutorial. The tutorial is a chain of callbacks: OnTut focuses
 * the free button, DoneStep1 the VIP cell, and DoneStep2 opens the closing pages and then reports
 * completion. Steps that need the interface to settle first go through DelayFrame.
 */
#include "shop/blessings/popup_blessing.h"

#include "core/in_game_event.h"
#include "core/sheet_controller.h"
#include "data/player/player_data.h"
#include "engine/scene/log.h"
#include "quests/main_quest/main_quest_manager.h"
#include "quests/tutorial/tut_data_manager.h"
#include "shop/sheet_shop/sheet_shop.h"

namespace lf {

void PopupBlessing::OnInit() {
  if (ButtonBase* obtain = btnObtain.get()) obtain->AddListener(this, &PopupBlessing::OnObtainClick);
}

Task PopupBlessing::Show() {
  // Show needs the blessing and player data to exist, as neither is checked; without quest data
  // the shop link just stays hidden.
  const BlessingDataManager& blessings = *BlessingDataManager::Instance();
  for (const Ref<BlessingItem>& item : items) {
    BlessingItem& cell = *item;
    cell.RefreshButtons();
    cell.SetText();
    cell.SetActiveTimerObj(blessings.IsUseBlessing(cell.blessingType));
  }
  if (CanvasFigure* figure = animHelperUi.get()) figure->State().SetClip(0, "animation", false);
  const MainQuestManager* quests = MainQuestManager::Find();
  const bool owned = PlayerData::Instance()->IsAutoBlessing();
  // The comparison is strict, so the link first appears at quest index 12.
  if (Node* link = navPackBlessing.get())
    link->SetActive(!owned && quests && quests->IndexDoingQuest() > kLinkAfterQuest);
  co_await Popup::Show();
}

void PopupBlessing::OnObtainClick() {
  Popup::OnClosePopup();
  SheetController* sheets = SheetController::Instance();
  if (!sheets) return;
  if (SheetButton* shop = sheets->ShopButton()) shop->OnClick();
  // The package tab is pressed one frame after the shop tab, and the sheet is looked up only then,
  // so it need not exist at the time of the click.
  StartTask(DelayFrame([] {
    const SheetController* controller = SheetController::Find();
    SheetShop* sheet = controller ? controller->GetSheet<SheetShop>() : nullptr;
    if (!sheet) return;
    if (ButtonSheetControl* packages = sheet->btnPackage.get()) packages->OnClick();
  }));
}

// The action is taken by value so that it lives in the coroutine across the wait. A standard
// exception from it ends here as a warning.
Task PopupBlessing::DelayFrame(std::function<void()> action) {
  co_await NextFrame{};
  try {
    if (action) action();
  } catch (const std::exception& error) {
    log::Warn("DelayFrame Error: {}", error.what());
  }
}

void PopupBlessing::OnTut() {
  TutDataManager* tutorials = TutDataManager::Instance();
  BlessingItem* first = items[0].get();
  if (!tutorials || !first) return;
  ButtonBase* free = first->btnReceiveNotAds.get();
  // The step needs a free button that is on screen; once it is hidden, no focus is shown and the
  // chain does not start.
  if (!free || !free->node().activeInHierarchy()) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::left_up, [this] { DoneStep1(); }, nullptr, free->Button(), nullptr, false);
}

void PopupBlessing::DoneStep1() {
  StartTask(DelayFrame([this] {
    TutDataManager* tutorials = TutDataManager::Instance();
    ButtonBase* vip = btnVipItem.get();
    if (!tutorials || !vip) return;
    tutorials->ShowTutFocus(
        HandFocusDirection::left_up, [this] { DoneStep2(); }, nullptr, vip->Button(), nullptr, false);
  }));
}

void PopupBlessing::DoneStep2() {
  TutDataManager::OpenPages({"tut_8.1"},
                            [] { InGameEvent::Trigger(InGameEventType::CompleteDoneTutBlessing); });
}

}  // namespace lf
