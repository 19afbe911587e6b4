/*
 * Shows on the main screen which blessings are lit and ends them when their time runs out. One
 * flag per blessing drives the figure's skin and the notification badge, and one countdown routine
 * per lit blessing calls BlessingDataManager at zero. Enabling, resuming and buying the
 * auto-blessing restart the countdowns from the manager's remaining time, while SetActiveButton
 * restarts a single one. With the auto-blessing an ended blessing is renewed at once.
 */
#include "shop/blessings/button_blessing_screen_main.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/event_register.h"
#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "data/progress/quest_progress_data.h"
#include "quests/tutorial/tut_data_manager.h"
#include "shop/blessings/popup_blessing.h"

namespace lf {
namespace {

constexpr BlessingType kTypes[] = {BlessingType::Atk, BlessingType::Cooldown, BlessingType::Gold};

std::size_t Index(BlessingType type) { return static_cast<std::size_t>(type); }

}  // namespace

void ButtonBlessingScreenMain::OnBegin() {
  // The flag keeps a repeated OnBegin from registering twice, and lets OnRemoved unregister only
  // what was registered.
  if (!listening_) {
    EventRegister::QBEventStartListening<InGameEvent>(this);
    EventRegister::QBEventStartListening<UiGameEvent>(this);
    listening_ = true;
  }
  if (ButtonBaseScreenMain* base = button.get()) {
    base->openPopup = [] {
      if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupBlessing>();
    };
    // The base button can ask for the badge state itself, by the same rule that CheckNotification
    // applies.
    base->isNoti = [this] { return IsNoti(); };
  }
}

void ButtonBlessingScreenMain::OnRemoved() {
  if (!listening_) return;
  EventRegister::QBEventStopListening<InGameEvent>(this);
  EventRegister::QBEventStopListening<UiGameEvent>(this);
  listening_ = false;
}

void ButtonBlessingScreenMain::OnEnable() {
  const BlessingDataManager* blessings = BlessingDataManager::Find();
  if (!blessings) return;
  // The flags are copied even when the quest check below returns early, so they match the manager
  // before any countdown starts.
  for (const BlessingType type : kTypes)
    activeIndexBlessing[Index(type)] = blessings->IsUseBlessing(type) ? 1 : 0;
  const QuestProgressData* quests = QuestProgressData::Find();
  // Until the player is past this quest, or while there is no quest data, the skin, badge and
  // countdowns are left alone here.
  if (!quests || quests->DoingQuestIndex() <= kTutorialAfterQuest) return;
  SetAnimation();
  RestartAll(true);
  CheckNotification();
}

void ButtonBlessingScreenMain::OnPause(bool paused) {
  // Countdowns tick in waited seconds but a blessing ends at a calendar time, so the remaining
  // time is read afresh on return. One that ran out meanwhile starts at zero or less and is ended
  // without waiting.
  if (!paused) RestartAll(true);
}

void ButtonBlessingScreenMain::RestartAll(bool onlyFlagged) {
  const BlessingDataManager* blessings = BlessingDataManager::Find();
  // Runs before the manager is checked, so without a manager the old countdowns are stopped and
  // none are started.
  StopAllRoutines();
  routines_ = {};
  if (!blessings) return;
  for (const BlessingType type : kTypes) {
    if (onlyFlagged && activeIndexBlessing[Index(type)] == 0) continue;
    routines_[Index(type)] = StartRoutine(IE_OffItem(type, blessings->GetTimeActive(type)));
  }
}

void ButtonBlessingScreenMain::SetActiveButton(BlessingType type, int64_t seconds) {
  activeIndexBlessing[Index(type)] = 1;
  SetAnimation();
  CheckNotification();
  // A countdown left over from the previous activation would otherwise reach zero first and end
  // the renewed blessing too early.
  StopRoutine(routines_[Index(type)]);
  routines_[Index(type)] = StartRoutine(IE_OffItem(type, seconds));
}

void ButtonBlessingScreenMain::SetAnimation() {
  if (CanvasFigure* figure = animHelperUi.get())
    figure->State().SetSkin(
        fmt::format("{}{}{}", activeIndexBlessing[0], activeIndexBlessing[1], activeIndexBlessing[2]));
}

bool ButtonBlessingScreenMain::IsNoti() const {
  // The badge shows while at least one blessing is off and goes away once all three are lit.
  return std::ranges::any_of(activeIndexBlessing, [](int flag) { return flag == 0; });
}

void ButtonBlessingScreenMain::CheckNotification() {
  if (ButtonBaseScreenMain* base = button.get())
    if (Node* badge = base->noti.get()) badge->SetActive(IsNoti());
}

// Zero or negative seconds skip the wait and go straight to ending the blessing.
Routine ButtonBlessingScreenMain::IE_OffItem(BlessingType type, int64_t seconds) {
  while (seconds > 0) {
    co_await WaitSeconds{1};
    --seconds;
  }
  BlessingDataManager& blessings = *BlessingDataManager::Instance();
  blessings.SetActiveBlessing(type, false);
  if (PlayerData::Instance()->IsAutoBlessing()) {
    // Off and then on takes the old bonus back, raises the count by one and sets a new 20 minutes,
    // so an auto-blessing keeps gaining levels. The flag stays 1, so skin and badge do not change.
    blessings.SetActiveBlessing(type, true);
    // The new countdown takes over this blessing's slot, so SetActiveButton stops the right
    // routine later.
    routines_[Index(type)] = StartRoutine(IE_OffItem(type, kActiveSeconds));
    co_return;
  }
  activeIndexBlessing[Index(type)] = 0;
  SetAnimation();
  CheckNotification();
}

void ButtonBlessingScreenMain::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::OnBuyAutoBlessing) return;
  activeIndexBlessing = {1, 1, 1};
  SetAnimation();
  // The manager switched all three on before sending this event, so each gets a countdown.
  // Blessings that were already lit go on with the time they had left.
  RestartAll(false);
  CheckNotification();
}

void ButtonBlessingScreenMain::OnQBEvent(UiGameEvent record) {
  if (record.EventType == UiGameEventType::TutQuest8) OnStartTut();
}

void ButtonBlessingScreenMain::OnStartTut() {
  TutDataManager* tutorials = TutDataManager::Instance();
  ButtonBaseScreenMain* base = button.get();
  // Without the tutorial manager or the button there is nothing to point at, and the step is
  // skipped.
  if (!tutorials || !base) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::right_up,
      [] {
        // The popup is looked up when the callback runs, so no pointer to it is held while the
        // hint is showing.
        if (PopupManager* popups = PopupManager::Instance()) popups->GetPopup<PopupBlessing>().OnTut();
      },
      nullptr, base->Button(), nullptr, true);
}

}  // namespace lf
