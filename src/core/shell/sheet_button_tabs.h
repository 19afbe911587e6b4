#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/notification_event.h"
#include "core/qb_event_manager.h"
#include "core/quest_event.h"
#include "core/sheet_button.h"
#include "core/shell/unlock_feature_button.h"

// The five tabs of the bottom bar, each a SheetButton that keeps its own badge. The data that a badge
// tests belongs to other managers; the scene hands each tab the test to ask. Main thread.
namespace lf {

// A reset moment counts as due when at most one whole second is left, or it has passed; a moment more
// than 2^31 seconds past does not count.
bool IsResetDue(double secondsLeft);

// The feature reminder that a cleared campaign level releases, as the key of its text: new skill slots
// from quest 25 on, new pet slots from quest 36 on.
std::optional<std::string> FeatureReminderKey(int32_t levelBossHp, int32_t doingQuestIndex);

// A tab that listens to badge notices while it lives.
class SheetButtonWithBadge : public SheetButton, public QBEventListener<NotificationEvent> {
 public:
  void OnBegin() override;
  void OnRemoved() override;
};

// The hero tab: its badge shows while any of its four sources (gear, skills, relics, mastery) is listed.
// Notices only add sources; the hero sheet's own sections take them off again.
class SheetButtonHero : public SheetButtonWithBadge {
 public:
  enum Source { kGear = 0, kSkills = 1, kRelics = 2, kMastery = 3 };
  // Set by the scene: whether each source has something waiting.
  std::array<std::function<bool()>, 4> sources;

  void AddListNotification(int index);
  void CheckNotifications(int index, bool on);
  // The full test: the first source that reports something shows the badge.
  void CheckNoti();
  const std::vector<int>& listNotifications() const { return listNotifications_; }
  void OnQBEvent(NotificationEvent record) override;

 private:
  bool Test(int index) const { return sources[index] && sources[index](); }
  std::vector<int> listNotifications_;
};

// The shop tab: a badge while a summon advertisement has views left or a free offer's reset is due.
class SheetButtonShop : public SheetButtonWithBadge {
 public:
  struct State {
    std::array<int32_t, 3> adsLeft{};                     // companion, gear and skill summon advertisements
    std::array<double, 3> secondsToReset{1e9, 1e9, 1e9};  // free mini package, free gems, free gems by ad
  };
  std::function<State()> readState;

  bool IsNoti() const;
  void CheckNoti() { SetNoti(IsNoti()); }
  void OnQBEvent(NotificationEvent record) override;
};

// The pet tab: a badge while it is open to the player and a companion can be improved.
class SheetButtonPet : public SheetButtonWithBadge {
 public:
  std::function<bool()> isNotiPet;
  void SetUpNotification();
  void OnQBEvent(NotificationEvent record) override;
};

// The explore tab: a badge while a dungeon is worth a visit.
class SheetButtonExplore : public SheetButtonWithBadge {
 public:
  std::function<bool()> isNotiDungeon;
  void SetUpNotification();
  void OnQBEvent(NotificationEvent record) override;
};

// The battle tab opens no sheet: it uncovers the battle. It holds the feature reminders that cleared
// levels release and shows them, one at a time with no popup in the way, while it is the open tab.
class SheetButtonBattle : public SheetButtonWithBadge, public QBEventListener<QuestEvent> {
 public:
  std::function<UnlockProgress()> readProgress;
  // Set by the scene: shows the reminder of a text key.
  std::function<void(const std::string&)> showReminder;
  // Set by the scene: whether the research tutorial waits for the battle, and its page, which clears it.
  std::function<bool()> isTutResearchPending;
  std::function<void()> showTutResearch;
  // Set by the scene: the skill bar's step, which a spotlight on this tab leads to.
  std::function<void()> tutUseSkillHero;

  void OpenSheet() override;
  void OnClickTut() override;
  void DequeuePopup();
  void ShowTutResearch();
  std::size_t queuedReminders() const { return queuePopup_.size(); }

  void OnBegin() override;
  void OnRemoved() override;
  void OnQBEvent(NotificationEvent) override {}
  void OnQBEvent(QuestEvent record) override;

 private:
  Task Dequeue();
  std::deque<std::function<void()>> queuePopup_;
};

}  // namespace lf
