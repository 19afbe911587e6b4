/*
 * Shows the login calendar and moves its entries from locked through claimable to claimed.
 * Progress is kept by the daily quest manager under one numbering: entries 0 to 20 are the days,
 * 21 to 23 the streak rewards. InProgress means an entry can be claimed and Unlocked that it has
 * been. A day's claim stores the new count and state first, then pays, and when the payment is
 * over moves the progress bar and may open a streak reward. The cells hold a copy of their entry's
 * state, so a change in the manager shows only after the cell is updated.
 */
#include "shop/calendar/popup_daily_month.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/kit/kit.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "core/ui_game_event.h"
#include "data/heroes/hero_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "quests/daily/daily_quest_data_manager.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {
namespace {

DailyQuestDataManager& Data() { return *DailyQuestDataManager::Instance(); }

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

void Badge(bool on) { UiGameEvent::TriggerNotiDailyMonth(on); }

// Pairs types and amounts by position and stops at the shorter list: three types with two amounts
// give two rewards.
std::vector<Reward> RewardsOf(const DailyRewardData& row) {
  std::vector<Reward> rewards;
  for (std::size_t i = 0; i < row.reward.size() && i < row.amount.size(); ++i)
    rewards.push_back({row.reward[i], LargeNumber(static_cast<float>(row.amount[i]))});
  return rewards;
}

void FillIcons(const std::vector<Ref<ItemDailyValue>>& icons, const DailyRewardData& row) {
  const SpriteManager& sprites = *SpriteManager::Instance();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    ItemDailyValue* icon = icons[i].get();
    if (!icon) continue;
    const bool used = i < row.reward.size() && i < row.amount.size();
    // The same cells serve all weeks, so icons the new row does not fill are hidden, or they would
    // keep the last week's reward.
    icon->node().SetActive(used);
    if (used)
      icon->Init(sprites.GetSpriteReward(row.reward[i]), "x" + std::to_string(row.amount[i]), row.reward[i]);
  }
}

}  // namespace

// --- a reward icon

void ItemDailyValue::Init(std::string_view icon, std::string_view text, RewardType reward) {
  imgIcon->SetPicture(icon);
  txtValue->SetText(text);
  SetPreviewItem(reward);
}

void ItemDailyValue::SetPreviewItem(RewardType reward) {
  TriggerPreviewItem* trigger = triggerPreviewItem.get();
  TriggerPreviewHero* hero = triggerPreviewHero.get();
  // Both triggers are switched off first, since the cell may have held another kind of reward
  // before. At most one is switched on below.
  if (trigger) trigger->node().SetActive(false);
  if (hero) hero->node().SetActive(false);
  if (const auto preview = SpriteManager::ConvertEnum<PreviewItemType>(reward)) {
    if (trigger) {
      trigger->SetType(*preview);
      trigger->node().SetActive(true);
    }
    return;
  }
  // Pellune is the one reward previewed as a hero; other types without an item preview get no
  // preview at all.
  if (reward != RewardType::Pellune) return;
  const HeroData* roster = HeroData::Find();
  const ItemHeroData* pellune = roster ? roster->GetHeroByName("Pellune") : nullptr;
  if (hero && pellune) {
    hero->Init(*pellune);
    hero->node().SetActive(true);
  }
}

// --- a day

void ItemDailyMonth::OnCreate() {
  if (ButtonBase* button = btnReward.get()) button->AddListener(this, &ItemDailyMonth::Reward);
}

void ItemDailyMonth::SetData(const DailyRewardData& row, int32_t week) {
  dailyRewardDatas = &row;
  // Turns the day, counted from 1, and the week, counted from 0, into an entry counted from 0: day
  // 3 of week 1 gives 3 + 7 - 1 = 9.
  index = day + PopupDailyMonth::kDaysAWeek * week - 1;
  UpdateUI();
}

void ItemDailyMonth::UpdateUI() {
  statsMission = Data().GetStatsMissionDailyWeek(index);
  txtDay->SetText(Localize("LoginReward_Day") + " " + std::to_string(day));
  if (dailyRewardDatas) FillIcons(itemDailyValues, *dailyRewardDatas);
  SetStateReward(statsMission == StatsMission::InProgress);
  complete->SetActive(statsMission == StatsMission::Unlocked);
}

void ItemDailyMonth::SetStateReward(bool on) {
  btnReward->SetEnabled(on);
  // A day to claim stands out in amber.
  if (ui::Button* face = btnReward->Button()) kit::SetTone(*face, on ? kit::Tone::Bonus : kit::Tone::Neutral);
  glowBoder->SetActive(on);
  // The badge is only lit here. A cell that cannot be claimed must not clear it, as another entry
  // may still be open.
  if (on) Badge(true);
}

void ItemDailyMonth::SetDataConsecutiveLogin(const DailyRewardData& row) {
  dailyRewardDatas = &row;
  index = day;
  UpdateUI();
}

void ItemDailyMonth::Reward() {
  // The stored state changes only when the pop ends, so isReceive is what stops a second press
  // from claiming the day twice.
  if (isReceive || statsMission != StatsMission::InProgress) return;
  isReceive = true;
  btnReward->SetEnabled(false);
  glowBoder->SetActive(false);
  // Turning the week during the pop would bind this cell to another day, and the claim would then
  // pay and mark that one.
  if (PopupDailyMonth* popup = popupDailyMonth.get()) popup->SetActiveBtn(false);
  complete->SetActive(true);
  // The claim's pop: the tick stamps in, then the reward is paid.
  complete->SetLocalScale({1.6f, 1.6f, 1});
  claim_ = tween::Scale(*complete, 1.0f, kClaimSeconds).SetEase(Ease::OutBack).OnComplete([this] {
    OnAnimationEventComplete();
  });
}

void ItemDailyMonth::OnAnimationEventComplete() {
  PopupDailyMonth* popup = popupDailyMonth.get();
  if (popup) popup->SetActiveBtn(true);
  isReceive = false;
  // Inside this class the plain name Reward means the method, so the type needs its namespace.
  std::vector<lf::Reward> rewards =
      dailyRewardDatas ? RewardsOf(*dailyRewardDatas) : std::vector<lf::Reward>{};
  DailyQuestDataManager& data = Data();
  // The count decides which week opens, how far the bar fills and which streaks are reached, so it
  // rises before the callback below reads it.
  if (isItemWeek) data.SetTotalRewardWeek(data.GetTotalRewardWeek() + 1);
  data.SetStatsMissionDailyWeek(index, StatsMission::Unlocked);
  statsMission = StatsMission::Unlocked;
  data.SetDateTimeRewardQuestMonth();
  // Cleared first, then CheckNoti lights it again if another entry is still open. The reverse
  // order would lose that badge.
  Badge(false);
  PopupDailyMonth::CheckNoti();
  // The calendar may be gone by the time the payment ends, so it is held by Ref and checked again
  // in the callback.
  PopupDailyMonth::PayOut(std::move(rewards), [popup = Ref<PopupDailyMonth>(popupDailyMonth)] {
    PopupDailyMonth* open = popup.get();
    if (!open) return;
    open->UpdateProgressConsecutive(nullptr);
    open->StartTask(open->CheckCosecutiveMonth());
  });
}

// --- a streak

void ItemConsecutiveMonth::OnCreate() {
  if (ButtonBase* button = btnReward.get()) {
    button->AddListener(this, &ItemConsecutiveMonth::OnActiveBtn);
    // A press on the disabled button has its own handler, which opens the preview of the gift.
    button->AddListenerDisable(ButtonAction::Of(this, &ItemConsecutiveMonth::OnDisableBtn));
  }
}

void ItemConsecutiveMonth::SetDataConsecutiveLogin(PopupDailyMonth& popup, const DailyRewardData& row) {
  popupDailyMonth = popup;
  dailyRewardDatas = &row;
  rewards = RewardsOf(row);
  UpdateUI();
}

void ItemConsecutiveMonth::UpdateUI() {
  if (dailyRewardDatas) FillIcons(itemDailyValues, *dailyRewardDatas);
  // Entry 21 is position 0 in the table, so entry 22 gives 22 - 21 = 1 and a streak of 8 days. A
  // day outside 21 to 23 makes at() throw.
  const int32_t streak = PopupDailyMonth::countConsecutiveLogin.at(day - PopupDailyMonth::kFirstStreakEntry);
  txtDay->SetText(fmt::format("{} {}", streak, Localize("LoginReward_Days")));
  UpdateStatsMission();
}

void ItemConsecutiveMonth::UpdateStatsMission() { SetStateMission(Data().GetStatsMissionDailyWeek(day)); }

void ItemConsecutiveMonth::SetStateMission(StatsMission state) {
  statsMission = state;
  const bool open = state == StatsMission::InProgress;
  // The chest is drawn open only after the claim; while claimable it stays closed and the glow
  // marks it.
  imgGift->SetPicture(state == StatsMission::Unlocked ? spUnlocked : spLock);
  btnReward->SetEnabled(open);
  glowBoder->SetActive(open);
  if (open) Badge(true);
}

void ItemConsecutiveMonth::OnActiveBtn() {
  if (statsMission != StatsMission::InProgress) return;
  DailyQuestDataManager& data = Data();
  // Stored before the payment, so that a further press finds the entry already claimed once
  // UpdateStatsMission has read it back.
  data.SetStatsMissionDailyWeek(day, StatsMission::Unlocked);
  data.SetDateTimeRewardQuestMonth();
  Badge(false);
  PopupDailyMonth::PayOut(rewards, nullptr);
  UpdateStatsMission();
  PopupDailyMonth::CheckNoti();
}

void ItemConsecutiveMonth::OnDisableBtn() {
  if (PreviewGift* preview = previewReward.get()) preview->SetActive(true);
}

// --- the touch area

void TriggerRecieveDaily::SetState(bool on) {
  // With the raycast off, presses go through to the cells and buttons beneath.
  if (ui::Image* image = imgRaycast.get()) image->raycastTarget = on;
}

void TriggerRecieveDaily::OnCreate() {
  if (ui::Button* area = button.get()) area->onClick.Connect(this, &TriggerRecieveDaily::OnPress);
}

void TriggerRecieveDaily::OnPress() {
  if (PopupDailyMonth* popup = popupDailyMonth.get()) popup->TriggerReceiveDailyReward();
}

// --- the calendar

void PopupDailyMonth::OnInit() {
  if (ButtonBase* right = btnRight.get()) right->AddListener(this, &PopupDailyMonth::OnClickNextWeek);
  if (ButtonBase* left = btnLeft.get()) left->AddListener(this, &PopupDailyMonth::OnClickPreviousWeek);
}

void PopupDailyMonth::PayOut(std::vector<lf::Reward> rewards, std::function<void()> then) {
  RewardPopupShop::Claim(std::move(rewards), AdLocation::PopupReward, std::move(then));
}

Task PopupDailyMonth::Show() {
  // The streak cells are filled on the first showing and again when a cycle restarts; in between
  // they update themselves. The bar is set here without animation, which gives later animations
  // their starting value.
  if (!firstShown_) {
    firstShown_ = true;
    SetSlider(static_cast<float>(Data().GetTotalRewardWeek()));
    SetUpDataConsecutive();
    CheckNoti();
    CheckDailyReward();
  }
  SetTimerRefreshQuest();
  // The countdown loop has no end of its own, so the previous one is stopped; two of them would
  // count the minutes down twice as fast.
  StopRoutine(timer_);
  timer_ = StartRoutine(IE_StartTime());
  co_await Popup::Show();
}

void PopupDailyMonth::OnBeforeShow() {
  const int32_t claimed = Data().GetTotalRewardWeek();
  // Opens at the week of the next day to claim: 9 claimed days give 9 / 7 = 1, the second week.
  // All 21 would give 3, so the result is held at the last week, 2.
  indexWeek = std::min(claimed / kDaysAWeek, kWeeks - 1);
  SetUpDataItem();
  UpdateProgressConsecutive(nullptr);
  CheckDailyReward();
}

void PopupDailyMonth::SetUpDataItem() {
  // The week is shown counted from 1, so index 1 reads [2/3]. The 3 is part of the text and has to
  // change together with kWeeks.
  txtTitle->SetText(fmt::format("{} [{}/3]", Localize("text_LoginReward"), indexWeek + 1));
  const std::vector<DailyRewardData>& week = dailyRewardDataSoWeek->at(indexWeek);
  for (std::size_t i = 0; i < itemWeek.size() && i < week.size(); ++i)
    itemWeek[i]->SetData(week[i], indexWeek);
}

void PopupDailyMonth::SetUpDataConsecutive() {
  for (std::size_t i = 0; i < itemConsecutiveLogin.size() && i < consecutiveLogin->size(); ++i)
    itemConsecutiveLogin[i]->SetDataConsecutiveLogin(*this, (*consecutiveLogin)[i]);
}

void PopupDailyMonth::CheckDailyReward() {
  const DailyQuestDataManager& data = Data();
  bool open = false;
  // Streak entries are left out, because the touch area claims days and would otherwise cover the
  // streak buttons for nothing.
  for (int32_t entry = 0; entry < kFirstStreakEntry; ++entry)
    open = open || data.GetStatsMissionDailyWeek(entry) == StatsMission::InProgress;
  if (TriggerRecieveDaily* trigger = triggerRecieveDaily.get()) trigger->SetState(open);
}

// Covers days and streaks alike, but only lights the badge; a caller that wants it cleared does so
// beforehand.
void PopupDailyMonth::CheckNoti() {
  const DailyQuestDataManager& data = Data();
  for (int32_t entry = 0; entry < DailyQuestDataManager::kCalendarEntries; ++entry)
    if (data.GetStatsMissionDailyWeek(entry) == StatsMission::InProgress) Badge(true);
}

void PopupDailyMonth::TriggerReceiveDailyReward() {
  for (const Ref<ItemDailyMonth>& cell : itemWeek) {
    if (cell && cell->GetStatsMission() == StatsMission::InProgress) {
      cell->Reward();
      break;
    }
  }
  // Off after one press, so that the area does not catch further ones. CheckDailyReward decides
  // when it comes back.
  if (TriggerRecieveDaily* trigger = triggerRecieveDaily.get()) trigger->SetState(false);
}

void PopupDailyMonth::SetActiveBtn(bool on) {
  btnLeft->SetEnabled(on);
  btnRight->SetEnabled(on);
  if (ui::Button* close = btnClose.get()) close->interactable = on;
}

void PopupDailyMonth::SetSlider(float value) {
  sliderValue = value;
  const float last = static_cast<float>(countConsecutiveLogin.back());
  // The last streak, 16 days, is the full bar: 8 claimed days fill half of it, and days beyond 16
  // leave it full.
  progressConsecutive->SetFillAmount(std::clamp(value / last, 0.0f, 1.0f));
}

void PopupDailyMonth::UpdateProgressConsecutive(std::function<void()> action) {
  // Starts from the value on display, so a new animation goes on from where the bar stands.
  StartTask(AnimateSlider(sliderValue, static_cast<float>(Data().GetTotalRewardWeek()), kSliderSeconds,
                          std::move(action)));
}

Task PopupDailyMonth::AnimateSlider(float from, float to, float seconds, std::function<void()> action) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await NextFrame{};
    elapsed += Time::Get().deltaTime;
    SetSlider(from + std::clamp(elapsed / seconds, 0.0f, 1.0f) * (to - from));
  }
  // Lands exactly on the target, and covers a duration of zero, for which the loop does not run.
  SetSlider(to);
  if (action) action();
}

Task PopupDailyMonth::CheckCosecutiveMonth() {
  co_await NextFrame{};
  DailyQuestDataManager& data = Data();
  for (std::size_t j = 0; j < countConsecutiveLogin.size(); ++j) {
    const auto entry = static_cast<int32_t>(kFirstStreakEntry + j);
    // Opens a streak that has been reached and is still locked; the Lock test keeps claimed ones
    // from opening again. With 8 days claimed and entry 21 already opened, entry 22 opens and
    // entry 23 still waits for 16.
    if (data.GetTotalRewardWeek() < countConsecutiveLogin[j] ||
        data.GetStatsMissionDailyWeek(entry) != StatsMission::Lock)
      continue;
    data.SetStatsMissionDailyWeek(entry, StatsMission::InProgress);
    if (ItemConsecutiveMonth* cell = itemConsecutiveLogin[j].get()) cell->UpdateStatsMission();
    Badge(true);
    break;
  }
}

void PopupDailyMonth::SetTimerRefreshQuest() {
  const auto left = Data().GetTimeResetQuestMonth() - CalendarClock::Get().UtcNow();
  // The cast drops the started minute, and a reset time already past counts as 0 rather than a
  // negative rest.
  timerRefreshQuestMinutes =
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::minutes>(left).count());
  ShowTime();
}

void PopupDailyMonth::ShowTime() {
  txtTimer->SetText(
      fmt::format("{}d {:02}h", timerRefreshQuestMinutes / 1440, (timerRefreshQuestMinutes % 1440) / 60));
}

Routine PopupDailyMonth::IE_StartTime() {
  while (true) {
    co_await WaitSeconds{60};
    timerRefreshQuestMinutes = std::max<int64_t>(0, timerRefreshQuestMinutes - 1);
    // The label shows whole hours, so it is redrawn only when the count reaches a multiple of 60.
    if (timerRefreshQuestMinutes > 0 && timerRefreshQuestMinutes % 60 == 0) ShowTime();
    // The count lost its partial minute when it was set and can reach 0 early, so the clock has
    // the last word on whether the cycle is over.
    if (timerRefreshQuestMinutes > 0 || CalendarClock::Get().UtcNow() < Data().GetTimeResetQuestMonth())
      continue;
    // The cycle is over while the calendar is open: the new one starts now, from its first day.
    Data().CheckRewardDailyMonth();
    // Read after the manager's daily step, so that the countdown follows the reset time as that
    // step left it.
    SetTimerRefreshQuest();
    indexWeek = 0;
    SetUpDataItem();
    SetUpDataConsecutive();
    SetSlider(static_cast<float>(Data().GetTotalRewardWeek()));
    CheckDailyReward();
  }
}

void PopupDailyMonth::NewDay() {
  DailyQuestDataManager& data = Data();
  // Entries count from 0, so the number of claimed days is also the next entry: after 9 days,
  // entry 9 is the tenth day.
  data.SetStatsMissionDailyWeek(data.GetTotalRewardWeek(), StatsMission::InProgress);
}

void PopupDailyMonth::OnClickNextWeek() {
  indexWeek = (indexWeek + 1) % kWeeks;
  SetUpDataItem();
}

void PopupDailyMonth::OnClickPreviousWeek() {
  // Adding kWeeks first keeps the value positive: from week 0 it gives (0 + 3 - 1) % 3 = 2, where
  // a plain -1 % 3 would stay -1 in C++.
  indexWeek = (indexWeek + kWeeks - 1) % kWeeks;
  SetUpDataItem();
}

Task PopupDailyMonth::Reward(int32_t entry) {
  // Takes a day's entry, so 9 selects week 1. The cells are not redrawn here; they show the opened
  // day after the next SetUpDataItem.
  indexWeek = entry / kDaysAWeek;
  co_await NextFrame{};
  Data().SetStatsMissionDailyWeek(entry, StatsMission::InProgress);
  Badge(true);
}

}  // namespace lf
