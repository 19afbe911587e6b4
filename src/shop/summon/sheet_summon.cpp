/*
 * Finds and scrolls to the summon panels and runs the summon step of the tutorial. ShowTut picks
 * the button for the current quest, scrolls to its panel and opens the spotlight, whose callback
 * runs HideTut. That hooks the result popup's close button, and the close then runs HandOver,
 * which unhooks itself and calls the continuation given to SetTutorialHandOver. The choice made in
 * currentBtn and the connection in tutCloseHook_ carry the state between these steps.
 */
#include "shop/summon/sheet_summon.h"

#include <algorithm>

#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
// The game's own continuation of the tutorial once a summon tutorial is done.
struct TutorialHandOver {
  std::function<void(int, int)> handOver;
};
}  // namespace

void SheetSummon::SetTutorialHandOver(std::function<void(int tabIndex, int sortOrder)> handOver) {
  // Kept as a service of the current runtime, so it can be set without a sheet at hand; a later
  // call replaces it.
  Runtime::Current().Service<TutorialHandOver>().handOver = std::move(handOver);
}

SummonItemView* SheetSummon::GetItemView(SummonType type) const {
  const auto found = std::ranges::find_if(summonItemViews, [type](const Ref<SummonItemView>& view) {
    // Empty refs are skipped; a kind without a panel gives null, which ScrollToItem takes as
    // nothing to do.
    return view && view->GetSummonType() == type;
  });
  return found == summonItemViews.end() ? nullptr : found->get();
}

void SheetSummon::ScrollToItem(SummonType type) {
  SummonItemView* view = GetItemView(type);
  ui::ScrollView* scroll = scrollRect.get();
  if (!view || !scroll) return;
  // Stopped dead first, so a flick under way does not carry the list past the panel.
  scroll->inertia = false;
  scroll->StopMovement();
  scroll->Reveal(view->node());
  scroll->inertia = true;
}

void SheetSummon::ShowTut() { StartTask(ShowTutTask()); }

Task SheetSummon::ShowTutTask() {
  co_await NextFrame{};
  switch (UiGameEvent::shared().tutMainType) {
    case TutMainType::Quest12:
      currentBtn = btnGearCanvas;
      ScrollToItem(SummonType::Gears);
      break;
    case TutMainType::Quest25:
      currentBtn = btnSkillCanvas;
      ScrollToItem(SummonType::Skills);
      break;
    case TutMainType::Quest36:
      currentBtn = btnPetCanvas;
      ScrollToItem(SummonType::Companions);
      break;
    default:
      break;
  }
  // The spotlight takes the button where it stands once the list has moved.
  co_await NextFrame{};
  if (ui::Button* button = currentBtn.get()) {
    if (TutDataManager* tutorials = TutDataManager::Find())
      tutorials->ShowTutFocus(
          HandFocusDirection::left_up, [this] { HideTut(); }, nullptr, button, nullptr, false);
  }
  PlayerData& profile = *PlayerData::Instance();
  const LargeNumber enough(static_cast<float>(kTutorialGems));
  // Raised to the amount, not by it: 200 gems become 1500, while 2000 stay as they are.
  if (profile.GetGem() < enough) profile.SetValue(ItemType::Gem, enough);
}

void SheetSummon::HideTut() { StartTask(HideTutTask()); }

Task SheetSummon::HideTutTask() {
  co_await NextFrame{};
  auto& result = PopupManager::Instance()->GetPopup<SummonRewardPopup>();
  ui::Button* close = result.btnClose.get();
  if (!close) co_return;
  // An earlier hook is dropped first, or running this twice would hand over twice on one close.
  if (tutCloseHook_) close->onClick.Disconnect(tutCloseHook_);
  // The pet button leads to the pet tab; gear and skills both go on to the hero tab.
  const bool pet = currentBtn.get() == btnPetCanvas.get();
  tutCloseHook_ = pet ? close->onClick.Connect(this, &SheetSummon::OnClickChangePet)
                      : close->onClick.Connect(this, &SheetSummon::OnClickTutAddSkill);
}

void SheetSummon::OnClickTutAddSkill() { HandOver(kHeroTabIndex); }
void SheetSummon::OnClickChangePet() { HandOver(kPetTabIndex); }

void SheetSummon::HandOver(int tabIndex) {
  // The panels share this popup, so the hook is removed after one use; otherwise later closes
  // would restart the hand-over.
  if (ui::Button* close = PopupManager::Instance()->GetPopup<SummonRewardPopup>().btnClose.get())
    close->onClick.Disconnect(tutCloseHook_);
  tutCloseHook_ = {};
  // With no continuation set, the tutorial step simply ends here.
  if (const auto& handOver = Runtime::Current().Service<TutorialHandOver>().handOver)
    handOver(tabIndex, kHandOverSortOrder);
}

}  // namespace lf
