/*
 * Runs the daily quest list from counted progress to claimed reward. A row compares the count of
 * its kind with its target and writes Unlock, then Unlocked, to DailyQuestDataManager, while the
 * popup keeps its own list of claimable rows for Receive All. Claims go through OnRewardQuest,
 * which pays out, stores the new state and has the popup set up and sort its rows again. A routine
 * counts down to local midnight and, on a new day, resets the data before the rows are refreshed.
 */
#include "quests/daily/popup_daily_day.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/fly_item_manager.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "core/sprite_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "quests/tutorial/tut_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {
namespace {

constexpr float kSplashSeconds = 0.3f;
constexpr float kFlightDelaySeconds = 0.5f;
const RandomDirectionRange kSplash{{-100, -100}, {100, 100}, 50, 100};
constexpr std::string_view kAnalyticsLocation = "daily_quest";

DailyQuestDataManager* Data() { return DailyQuestDataManager::Instance(); }

// Seconds from now to 23:59:59 of today, local time.
int64_t SecondsToEndOfDay() {
  // One second is taken off midnight, so at 23:59:30 the result is 29, and during the last second
  // it is 0, as the cast drops the fraction towards zero.
  const CalendarClock& clock = CalendarClock::Get();
  const auto left = clock.NextLocalMidnight() - std::chrono::seconds(1) - clock.UtcNow();
  return std::chrono::duration_cast<std::chrono::seconds>(left).count();
}

}  // namespace

// --- a row

void ItemPopupDailyDay::OnCreate() {
  QBEventManager::AddListener<UiGameEvent>(this);
  if (ButtonBase* collect = btnCollect.get()) {
    collect->AddListener(this, &ItemPopupDailyDay::OnCollectQuest);
    collect->AddListenerDisable(ButtonAction::Of(this, &ItemPopupDailyDay::OpenPopupNoti));
  }
}

void ItemPopupDailyDay::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

// Hidden rows ignore the event; SortListItemQuests catches them up at the next Show. Of the
// visible ones only a row stored as Lock goes on, as a further count changes nothing for a
// claimable or collected one.
void ItemPopupDailyDay::OnQBEvent(UiGameEvent record) {
  if (record.EventType != UiGameEventType::DailyQuest || !node().activeInHierarchy()) return;
  if (GetStatsMission() != StatsMission::Lock) return;
  // The kind comes from the shared event state, not from the record passed in, so it must be set
  // before the event is raised.
  if (questData.questDailyDayType == UiGameEvent::shared().questDailyDayType) SetUpItem();
}

StatsMission ItemPopupDailyDay::GetStatsMission() const { return Data()->GetStatsMissionItem(questId); }

std::string ItemPopupDailyDay::Text(int32_t count) const {
  return fmt::format("{} ({}/{})", ui::Localization::Get().Localize(questData.questName), count,
                     questData.count);
}

// Picks the row's look from the stored state first and the count second. With a target of 5, a
// count of 3 leads to NotDone(3) and a count of 7 to DoneStatsMission, unless the quest was
// already collected. Rows of the same kind share one count.
void ItemPopupDailyDay::SetUpItem() {
  const bool offered = questData.IsActive(PopupDailyDay::Context());
  node().SetActive(offered);
  if (!offered) return;
  // Cleared here because NotDone and DoneStatsMission leave the mark alone; Collected turns it on
  // again.
  goComplete->SetActive(false);
  if (GetStatsMission() == StatsMission::Unlocked) {
    Collected();
    return;
  }
  const int32_t count = Data()->GetCount(questData.questDailyDayType);
  if (count >= questData.count) {
    DoneStatsMission();
  } else {
    NotDone(count);
  }
}

void ItemPopupDailyDay::Collected() {
  btnCollect->SetState(false, true);
  btnCollect->node().SetActive(false);
  goComplete->SetActive(true);
  txtComplete->node().SetActive(true);
  bg->SetPicture(spBgOn);
  imageProgressBar->SetFillAmount(1);
  txtQuestDescription->SetText(Text(questData.count));
}

void ItemPopupDailyDay::DoneStatsMission() {
  // The guard reads the row's own field, not the stored state. A freshly built row starts at None,
  // so a quest already stored as Unlock still passes once and enters the popup's claimable list;
  // later refreshes stop here.
  if (statsMission == StatsMission::Unlock) return;
  statsMission = StatsMission::Unlock;
  Data()->SetStatsMissionItem(questId, StatsMission::Unlock);
  btnCollect->node().SetActive(true);
  btnCollect->SetState(true, true);
  txtComplete->node().SetActive(true);
  bg->SetPicture(spBgOn);
  imageProgressBar->SetFillAmount(1);
  txtQuestDescription->SetText(Text(questData.count));
  if (PopupDailyDay* popup = popupDailyDay.get()) popup->AddListItemDailyDayCanReward(*this, true);
}

void ItemPopupDailyDay::NotDone(int32_t currentCount) {
  btnCollect->node().SetActive(true);
  btnCollect->SetState(false, true);
  const std::string text = Text(currentCount);
  txtQuestDescription->SetText(text);
  log::Info("Quest name: {}", text);
  // A target of 0 would divide by zero, hence the floor of 1. A count of 3 out of 5 fills 0.6 of
  // the bar.
  imageProgressBar->SetFillAmount(static_cast<float>(currentCount) /
                                  static_cast<float>(std::max(1, questData.count)));
  txtComplete->node().SetActive(false);
  bg->SetPicture(spBgOff);
}

void ItemPopupDailyDay::OpenPopupNoti() { PopupNoti::OpenPopupNoti(NotiType::RequirementNotMet); }

void ItemPopupDailyDay::OnCollectQuest() {
  if (IsAd()) {
    if (AdsManager* ads = AdsManager::Instance())
      ads->ShowVideoReward(AdLocation::DailyQuest, [row = Ref<ItemPopupDailyDay>(*this)] {
        // The popup may be gone when this runs, so the row is checked through its Ref before
        // paying.
        if (ItemPopupDailyDay* item = row.get()) item->OnRewardQuest();
      });
    UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::Ads);
    return;
  }
  OnRewardQuest();
  if (PopupDailyDay* popup = popupDailyDay.get()) popup->AddListItemDailyDayCanReward(*this, false);
}

// The plain claim, the advertisement's callback and Receive All end here. Neither state nor count
// is checked again, so the caller must make sure that the row is claimable.
void ItemPopupDailyDay::OnRewardQuest() {
  const ItemValueLargeNumber& reward = questData.itemValue;
  if (reward.item == ItemType::HeroPiece) {
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<RewardPopupShop>([amount = reward.value](RewardPopupShop& popup) {
        popup.ClaimRewardAndShow(Reward{RewardType::HeroPiece, amount});
      });
  } else if (FlyItemManager* fly = FlyItemManager::Instance()) {
    UiMainMenu* menu = UiMainMenu::Find();
    PopupManager* popups = PopupManager::Instance();
    if (menu && popups)
      fly->ClaimFlyItem(ItemValue{reward.item, reward.value.ToInt()}, popups->Transform(),
                        imageIcon->node().position(), Ref<Node>(menu->GetPosSpamFly(reward.item)), kSplash,
                        kSplashSeconds, kFlightDelaySeconds, nullptr, nullptr, true);
  }
  statsMission = StatsMission::Unlocked;
  // Stored before the sort below, because SetUpItem reads it: with the old value DoneStatsMission
  // would run again and put the row back among the claimable ones.
  Data()->SetStatsMissionItem(questId, StatsMission::Unlocked);
  btnCollect->SetState(false, true);
  UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::DailyQuestsDay);
  if (PopupDailyDay* popup = popupDailyDay.get()) popup->SortListItemQuests();
  goComplete->SetActive(true);
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_earn_virtual_currency(reward.value.ToString(), kAnalyticsLocation, reward.item,
                                         RewardType::None);
}

// --- the popup

DailyQuestContext PopupDailyDay::Context() {
  // A manager that is absent leaves its field at the default, so the conditions can still be
  // judged.
  DailyQuestContext context;
  if (const HeroData* roster = HeroData::Find()) context.heroLevel = roster->GetLevelHero(0);
  if (const TutDataManager* tutorials = TutDataManager::Find())
    context.heroLevelTutorialDone = tutorials->IsShowTutUpgradeHero();
  if (const PlayerData* profile = PlayerData::Find()) context.levelBossHp = profile->GetLevelBossHp();
  if (const MainQuestManager* quests = MainQuestManager::Find())
    context.mainQuestIndex = quests->IndexDoingQuest();
  return context;
}

void PopupDailyDay::OnInit() {
  if (ButtonBase* all = btnReceiveAll.get()) {
    all->AddListener(this, &PopupDailyDay::OnClickReceiveAll);
    all->AddListenerDisable(ButtonAction([] { PopupNoti::OpenPopupNoti(NotiType::RequirementNotMet); }));
  }
  DailyQuestDataManager* data = Data();
  if (data && data->GetDayOpenDailyQuest() != CalendarClock::Get().LocalDayText()) data->ResetDailyQuest();
}

Task PopupDailyDay::Show() {
  SortListItemQuests();
  SetTimerRefreshQuest();
  // A second Show would otherwise leave two routines, each taking a second off the same timer.
  StopRoutine(timer_);
  timer_ = StartRoutine(IE_StartTime());
  co_await Popup::Show();
}

void PopupDailyDay::SortListItemQuests() {
  // Rows are set up before sorting, because this can store a new Unlock state that the comparison
  // reads.
  for (const Ref<ItemPopupDailyDay>& row : listItemDailyDays) row->SetUpItem();
  // Claimable first, then in progress, then collected; plain rows before advertised ones; then by id.
  std::ranges::sort(listItemDailyDays, [](const Ref<ItemPopupDailyDay>& a, const Ref<ItemPopupDailyDay>& b) {
    const auto stateA = static_cast<int>(a->GetStatsMission());
    const auto stateB = static_cast<int>(b->GetStatsMission());
    if (stateA != stateB) return stateA > stateB;
    if (a->IsAd() != b->IsAd()) return !a->IsAd();
    // Ids are unique within the list, so no two rows tie and the unstable sort gives one definite
    // order.
    return a->questId < b->questId;
  });
  SetIndexItemQuests();
}

void PopupDailyDay::SetIndexItemQuests() {
  for (std::size_t i = 0; i < listItemDailyDays.size(); ++i)
    listItemDailyDays[i]->node().SetSiblingIndex(static_cast<int>(i));
}

bool PopupDailyDay::AnyPlainClaimable() const {
  return std::ranges::any_of(listItemDailyDaysCanReward,
                             [](const Ref<ItemPopupDailyDay>& row) { return !row->IsAd(); });
}

void PopupDailyDay::SetReceiveAll(bool on) { btnReceiveAll->SetState(on, true); }

// Keeps the claimable list and the Receive All button in step. Rows are matched by address, so
// adding one twice changes nothing. Advertised rows are listed too but do not switch the button
// on, since Receive All passes over them.
void PopupDailyDay::AddListItemDailyDayCanReward(ItemPopupDailyDay& row, bool isAdd) {
  const auto it = std::ranges::find_if(listItemDailyDaysCanReward,
                                       [&row](const Ref<ItemPopupDailyDay>& r) { return r.get() == &row; });
  if (isAdd) {
    if (it != listItemDailyDaysCanReward.end()) return;
    listItemDailyDaysCanReward.emplace_back(row);
    const Node* badge = btnReceiveAll->noti.get();
    if (!row.IsAd() && !(badge && badge->activeSelf())) SetReceiveAll(true);
    return;
  }
  if (it != listItemDailyDaysCanReward.end()) listItemDailyDaysCanReward.erase(it);
  if (!row.IsAd()) SetReceiveAll(AnyPlainClaimable());
  const bool allAds =
      std::ranges::all_of(listItemDailyDays, [](const Ref<ItemPopupDailyDay>& r) { return r->IsAd(); });
  if (listItemDailyDaysCanReward.empty() || allAds) {
    SetReceiveAll(false);
    if (ButtonBaseScreenMain* button = screenMainMenu.get())
      if (Node* badge = button->noti.get()) badge->SetActive(Data()->IsNotiButton());
  }
}

void PopupDailyDay::OnClickReceiveAll() {
  const DailyQuestContext context = Context();
  // Runs backwards because rows are erased on the way, and a payout can also append newly
  // claimable rows. With [A, ad, B], paying B may add C at the end; index 2 still means B, and
  // after the erase [A, ad, C] remains with A still to come. C is not paid in this pass and keeps
  // the button on.
  for (std::size_t i = listItemDailyDaysCanReward.size(); i-- > 0;) {
    ItemPopupDailyDay* row = listItemDailyDaysCanReward[i].get();
    if (!row || row->IsAd() || !row->GetQuestData().IsActive(context)) continue;
    row->OnRewardQuest();
    listItemDailyDaysCanReward.erase(listItemDailyDaysCanReward.begin() + static_cast<std::ptrdiff_t>(i));
  }
  SetReceiveAll(AnyPlainClaimable());
}

void PopupDailyDay::SetTimerRefreshQuest() {
  timerRefreshQuest = SecondsToEndOfDay();
  ShowTime(static_cast<float>(timerRefreshQuest));
}

void PopupDailyDay::ShowTime(float seconds) {
  // Negative times show as zero; 3725 becomes 01:02:05.
  const auto t = static_cast<int64_t>(std::max(0.0f, seconds));
  textRefreshQuest->SetText(fmt::format("{:02}:{:02}:{:02}", t / 3600, (t % 3600) / 60, t % 60));
}

// Counts waited seconds and reads the clock again only at zero. The loop has no end of its own;
// Show stops the old run before starting another.
Routine PopupDailyDay::IE_StartTime() {
  while (true) {
    if (timerRefreshQuest <= 0) {
      // Once a local day: the last second before midnight only waits for the new day.
      DailyQuestDataManager& data = *Data();
      if (data.GetDayOpenDailyQuest() != CalendarClock::Get().LocalDayText()) {
        data.ResetDailyQuest();
        // The rows follow the reset, also those that had reached their target.
        for (const Ref<ItemPopupDailyDay>& row : listItemDailyDays) row->statsMission = StatsMission::None;
        // Emptied before the sort, as setting up the rows may add claimable ones again.
        listItemDailyDaysCanReward.clear();
        SortListItemQuests();
      }
      SetTimerRefreshQuest();
      // In the last second of the day the remainder is 0, so the routine waits one more second and
      // compares the day again.
      if (timerRefreshQuest <= 0) timerRefreshQuest = 1;
    }
    co_await WaitSeconds{1};
    --timerRefreshQuest;
    ShowTime(static_cast<float>(timerRefreshQuest));
  }
}

}  // namespace lf
