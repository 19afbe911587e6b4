/*
 * Badges and reminders are driven by events. A listening tab gets a notice, asks the callbacks set
 * on it, and changes its badge through SetNoti; an unset callback counts as nothing to report. The
 * battle tab also listens to quest events: a cleared level may put a reminder in queuePopup_,
 * which Dequeue empties when the tab is open or gets opened.
 */
#include "core/shell/sheet_button_tabs.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/popup_manager.h"
#include "data/tables/quest_kinds.h"
#include "engine/time/routine.h"

namespace lf {

bool IsResetDue(double secondsLeft) {
  if (secondsLeft < static_cast<double>(INT_MIN)) return false;
  const auto whole = static_cast<int64_t>(std::trunc(secondsLeft));
  // Due means a whole part of 1 or less: 1.9 is cut to 1 and is due, 2.0 is not, and -5.5 is.
  return whole - 1 < 1;
}

std::optional<std::string> FeatureReminderKey(int32_t levelBossHp, int32_t doingQuestIndex) {
  constexpr std::array kSkillSlotLevels{10, 20, 30, 60, 100};
  constexpr std::array kPetSlotLevels{15, 54, 90};
  constexpr int32_t kSkillsQuest = 25;
  constexpr int32_t kPetsQuest = 36;
  const auto at = [levelBossHp](const auto& levels) {
    return std::find(levels.begin(), levels.end(), levelBossHp) != levels.end();
  };
  // The level must match an entry exactly and the quest index be far enough: level 30 gives
  // "tut_25.0" at quest 25 but nothing at quest 24, and level 54 gives "tut_36.0" at quest 36.
  if (at(kSkillSlotLevels) && doingQuestIndex >= kSkillsQuest) return "tut_25.0";
  if (at(kPetSlotLevels) && doingQuestIndex >= kPetsQuest) return "tut_36.0";
  return std::nullopt;
}

void SheetButtonWithBadge::OnBegin() {
  QBEventManager::AddListener<NotificationEvent>(this);
  SheetButton::OnBegin();
}

void SheetButtonWithBadge::OnRemoved() { QBEventManager::RemoveListener<NotificationEvent>(this); }

// --- hero

void SheetButtonHero::AddListNotification(int index) {
  if (std::find(listNotifications_.begin(), listNotifications_.end(), index) == listNotifications_.end())
    listNotifications_.push_back(index);
  SetNoti(true);
}

void SheetButtonHero::CheckNotifications(int index, bool on) {
  if (on) {
    AddListNotification(index);
    return;
  }
  // std::erase removes all entries equal to the index, so a source that CheckNoti listed again
  // also goes in one call. The badge stays while another source is listed.
  std::erase(listNotifications_, index);
  if (listNotifications_.empty()) SetNoti(false);
}

void SheetButtonHero::CheckNoti() {
  for (int index = kGear; index <= kMastery; ++index) {
    if (!Test(index)) continue;
    SetNoti(true);
    listNotifications_.push_back(index);
    return;
  }
  SetNoti(false);
}

void SheetButtonHero::OnQBEvent(NotificationEvent record) {
  int source = -1;
  switch (record.EventType) {
    case NotificationType::SummonGear:
      source = kGear;
      break;
    case NotificationType::SummonSkill:
      source = kSkills;
      break;
    case NotificationType::ChangeValueOmamori:
      source = kRelics;
      break;
    case NotificationType::ChangeValueExpHero:
      source = kMastery;
      break;
    default:
      // Leaving here keeps the source -1 away from Test, which would use it to index the array.
      return;
  }
  if (Test(source)) AddListNotification(source);
}

// --- shop

bool SheetButtonShop::IsNoti() const {
  if (!readState) return false;
  // A State left at its defaults gives no badge: no views left, and resets 1e9 seconds away.
  const State state = readState();
  return std::any_of(state.adsLeft.begin(), state.adsLeft.end(), [](int32_t left) { return left > 0; }) ||
         std::any_of(state.secondsToReset.begin(), state.secondsToReset.end(), IsResetDue);
}

void SheetButtonShop::OnQBEvent(NotificationEvent record) {
  switch (record.EventType) {
    case NotificationType::SummonAds:
    case NotificationType::FreeGem:
    case NotificationType::FreePackage:
      if (!IsLock()) CheckNoti();
      break;
    default:
      break;
  }
}

// --- pet and explore

void SheetButtonPet::SetUpNotification() { SetNoti(!IsLock() && isNotiPet && isNotiPet()); }

void SheetButtonPet::OnQBEvent(NotificationEvent record) {
  if (record.EventType == NotificationType::SummonCompanion) SetUpNotification();
}

void SheetButtonExplore::SetUpNotification() { SetNoti(isNotiDungeon && isNotiDungeon()); }

void SheetButtonExplore::OnQBEvent(NotificationEvent record) {
  if (record.EventType == NotificationType::NotiDungeon) SetUpNotification();
}

// --- battle

void SheetButtonBattle::OnBegin() {
  // Each listener base needs its own registration: this one for quests, the base call for notices.
  // OnRemoved undoes both.
  QBEventManager::AddListener<QuestEvent>(this);
  SheetButtonWithBadge::OnBegin();
}

void SheetButtonBattle::OnRemoved() {
  QBEventManager::RemoveListener<QuestEvent>(this);
  SheetButtonWithBadge::OnRemoved();
}

void SheetButtonBattle::OpenSheet() {
  SheetButton::OpenSheet();
  DequeuePopup();
}

void SheetButtonBattle::OnQBEvent(QuestEvent record) {
  if (record.EventType != MainQuestType::ClearLevel || !readProgress) return;
  const UnlockProgress progress = readProgress();
  const auto key = FeatureReminderKey(progress.levelBossHp, progress.doingQuestIndex);
  if (!key) return;
  // The text is copied into the closure because key ends with this call, while the reminder may
  // wait until the tab is next opened.
  queuePopup_.push_back([this, text = *key] {
    if (showReminder) showReminder(text);
  });
  if (isOpen()) DequeuePopup();
}

void SheetButtonBattle::OnClickTut() {
  if (tutUseSkillHero) tutUseSkillHero();
}

void SheetButtonBattle::ShowTutResearch() {
  if (showTutResearch) showTutResearch();
}

void SheetButtonBattle::DequeuePopup() {
  // The research tutorial goes first; the reminders wait for a later opening.
  if (isTutResearchPending && isTutResearchPending()) {
    ShowTutResearch();
    return;
  }
  StartTask(Dequeue());
}

Task SheetButtonBattle::Dequeue() {
  co_await NextFrame{};
  co_await NextFrame{};
  // Several of these can run at once; they share the queue, so each reminder shows once.
  while (!queuePopup_.empty()) {
    // Taken off the queue before the wait, so another Dequeue running meanwhile gets the next
    // entry and not this one.
    auto show = std::move(queuePopup_.front());
    queuePopup_.pop_front();
    co_await WaitUntil{[] {
      const PopupManager* popups = MonoSingleton<PopupManager>::Find();
      // Without a popup manager the wait ends at once.
      return !popups || !popups->IsAnyPopupOpen();
    }};
    show();
  }
}

}  // namespace lf
