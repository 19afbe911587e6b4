/*
 * Keeps the daily quest counters, row states and login calendar in memory and mirrors each change
 * to the preferences. LoadData has to run first, since counting, resetting and the calendar step
 * all work on the fields it fills. Game events then arrive through the countDaily hook, which Init
 * sets and OnRemoved clears. The quests reset by a local day text, while the calendar compares
 * universal time.
 */
#include "quests/daily/daily_quest_data_manager.h"

#include <algorithm>

#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "data/progress/summon_data_manager.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;
using Kind = QuestDailyDayType;

constexpr const char* kDayOpenKey = "DayOpenDailyQuest";
constexpr const char* kTotalRewardWeekKey = "TotalRewardWeek";
constexpr const char* kTimeRewardMonthKey = "timeRewardQuestMonth";
constexpr const char* kTimeResetMonthKey = "timeResetQuestMonth";
// Ads is absent because its count lives in the player profile, not in counts_.
constexpr Kind kLoadOrder[] = {Kind::Stages,     Kind::Summon,   Kind::DailyQuestsDay, Kind::GoldRush,
                               Kind::EvilHunt,   Kind::Enemies,  Kind::EnhanceHero,    Kind::MineTiles,
                               Kind::EnhanceAtk, Kind::EnhanceHP};
constexpr Kind kResetOrder[] = {Kind::Enemies,   Kind::Summon,     Kind::DailyQuestsDay, Kind::GoldRush,
                                Kind::Ads,       Kind::EvilHunt,   Kind::Stages,         Kind::EnhanceHero,
                                Kind::MineTiles, Kind::EnhanceAtk, Kind::EnhanceHP};

std::string RowKey(int32_t id) { return "DailyQuestDayDataItem" + std::to_string(id); }
std::string CalendarKey(int32_t index) { return "DailyQuestWeekDataItem" + std::to_string(index); }
std::string CountKey(Kind kind) {
  const std::string_view name = ToString(kind);
  return name.empty() ? std::to_string(static_cast<int32_t>(kind)) : std::string(name);
}

DailyQuestDataManager::TimePoint Now() { return CalendarClock::Get().UtcNow(); }
// Cuts to midnight, so 23:59 and 00:01 are different days though two minutes apart.
std::chrono::sys_days UtcDay(DailyQuestDataManager::TimePoint time) {
  return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace

void DailyQuestDataManager::Init() {
  // A duplicate manager must not take over the hook from the live one.
  if (Find() != this) return;
  UiGameEvent::shared().countDaily = [this](Kind kind) { Count(kind); };
}

void DailyQuestDataManager::OnRemoved() {
  // The hook holds a bare `this`, so it has to go with its owner. A duplicate being removed leaves
  // the live manager's hook alone.
  if (Find() == this || !Find()) UiGameEvent::shared().countDaily = nullptr;
}

void DailyQuestDataManager::LoadData() {
  for (const Kind kind : kLoadOrder) counts_[kind] = Prefs::GetOrSetDefault(CountKey(kind), 0);
  dayOpenDailyQuestDay_ = Prefs::GetOrSetDefault(kDayOpenKey, CalendarClock::Get().LocalDayText());
  totalRewardWeek_ = Prefs::GetOrSetDefault(kTotalRewardWeekKey, 0);
  // Cleared first so that loading again does not append a second set of rows.
  statsMissionDaily_.clear();
  const auto rows = static_cast<int32_t>(dataQuestDailyDaySo ? dataQuestDailyDaySo->size() : 0);
  for (int32_t id = 0; id < rows; ++id)
    statsMissionDaily_.push_back(Prefs::GetOrSetDefault(RowKey(id), StatsMission::Lock));
  for (int32_t index = 0; index < kCalendarEntries; ++index)
    statsMissionDailyWeek_[index] = Prefs::GetOrSetDefault(CalendarKey(index), StatsMission::Lock);
  timeRewardQuestMonth_ = Prefs::GetOrSetDefault(kTimeRewardMonthKey, Now());
  // On a first run the reset moment defaults to the present, so the next calendar check finds the
  // cycle over and opens entry 0.
  timeResetQuestMonth_ = Prefs::GetOrSetDefault(kTimeResetMonthKey, Now());
}

// Asking for Ads needs a live profile. Other kinds give -1 until LoadData has filled the map.
int32_t DailyQuestDataManager::GetCount(Kind type) const {
  if (type == Kind::Ads) return PlayerData::Instance()->GetWatchAdsCount();
  const auto it = counts_.find(type);
  return it == counts_.end() ? -1 : it->second;
}

void DailyQuestDataManager::SetCount(Kind type, int32_t count) {
  if (type == Kind::Ads) {
    PlayerData& profile = *PlayerData::Instance();
    profile.SetWatchAdsCount(profile.GetWatchAdsCount() + count);
    return;
  }
  // A value that is no kind is still written to the preferences but kept out of counts_, so
  // GetCount goes on giving -1 for it.
  if (IsMember(type)) counts_[type] = count;
  Prefs::SetInt(CountKey(type), count);
}

void DailyQuestDataManager::Count(Kind type) {
  switch (type) {
    case Kind::Ads:
      // The profile keeps this total. Falling through to the default would add to it twice over: a
      // total of 10 would become 10 + 11 = 21.
      return;
    case Kind::Summon: {
      const SummonDataManager* summons = SummonDataManager::Instance();
      if (!summons) return;
      // Set from the three summon totals rather than raised by one, so a repeated event does not
      // count twice.
      SetCount(Kind::Summon, summons->GetSummonedTime(SummonType::Gears) +
                                 summons->GetSummonedTime(SummonType::Skills) +
                                 summons->GetSummonedTime(SummonType::Companions));
      return;
    }
    default:
      if (IsMember(type)) SetCount(type, GetCount(type) + 1);
  }
}

// `id` must be one of the loaded rows; at() throws otherwise.
void DailyQuestDataManager::SetStatsMissionItem(int32_t id, StatsMission state) {
  Prefs::SetEnum(RowKey(id), state);
  statsMissionDaily_.at(id) = state;
}

bool DailyQuestDataManager::IsNotiButton() const {
  return std::ranges::find(statsMissionDaily_, StatsMission::Unlock) != statsMissionDaily_.end();
}

void DailyQuestDataManager::ResetDailyQuest() {
  // Ads is in the list, but SetCount adds for that kind, so 0 leaves the lifetime total as it was.
  for (const Kind kind : kResetOrder) SetCount(kind, 0);
  // The row count comes from the loaded states, not the table, and must be read before the clear.
  const std::size_t rows = statsMissionDaily_.size();
  statsMissionDaily_.clear();
  for (std::size_t id = 0; id < rows; ++id) {
    Prefs::SetEnum(RowKey(static_cast<int32_t>(id)), StatsMission::Lock);
    statsMissionDaily_.push_back(StatsMission::Lock);
  }
  dayOpenDailyQuestDay_ = CalendarClock::Get().LocalDayText();
  Prefs::SetString(kDayOpenKey, dayOpenDailyQuestDay_);
}

// The argument is ignored: one reset does the same as several.
void DailyQuestDataManager::ResetDailyQuestDay(int32_t) { ResetDailyQuest(); }

void DailyQuestDataManager::CheckRewardDailyMonth() {
  const TimePoint now = Now();
  if (now >= timeResetQuestMonth_) {
    // Must come first: it sets totalRewardWeek_ to 0, so the entry opened below is the first of
    // the new cycle.
    ResetDailyMonth();
    SetTimeResetQuestMonth();
    SetStatsMissionDailyWeek(totalRewardWeek_, StatsMission::InProgress);
    UiGameEvent::TriggerNotiDailyMonth(true);
    return;
  }
  // The number of claimed entries is also the index of the next one: with 3 claimed, entry 3
  // opens. A day without a claim therefore opens the same entry again rather than a second one.
  // From 21 claimed on, nothing more opens until the cycle ends.
  if (UtcDay(timeRewardQuestMonth_) != UtcDay(now) && totalRewardWeek_ <= kLastDailyCalendarEntry) {
    SetDateTimeRewardQuestMonth();
    SetStatsMissionDailyWeek(totalRewardWeek_, StatsMission::InProgress);
  }
  // Also reached on a day that opened nothing, so an entry left unclaimed earlier still raises the
  // notice, one frame later.
  if (CheckNotReceiveDailyMonth()) StartTask(DelayFrame(1, [] { UiGameEvent::TriggerNotiDailyMonth(true); }));
}

void DailyQuestDataManager::SetStatsMissionDailyWeek(int32_t index, StatsMission state) {
  statsMissionDailyWeek_.at(index) = state;
  Prefs::SetEnum(CalendarKey(index), state);
  // Only an entry turning claimable queues the popup, so locking all entries in a reset stays
  // silent, as do entries 21 to 23.
  if (state == StatsMission::InProgress && index <= kLastDailyCalendarEntry && queueDailyMonthPopup)
    queueDailyMonthPopup();
}

void DailyQuestDataManager::SetTotalRewardWeek(int32_t total) {
  totalRewardWeek_ = total;
  Prefs::SetInt(kTotalRewardWeekKey, total);
}

void DailyQuestDataManager::SetDateTimeRewardQuestMonth() {
  timeRewardQuestMonth_ = Now();
  Prefs::SetDatetime(kTimeRewardMonthKey, timeRewardQuestMonth_);
}

void DailyQuestDataManager::SetTimeResetQuestMonth() {
  // Counted from now, not from the old deadline: a player due on day 30 who returns on day 35 gets
  // the next reset on day 65.
  timeResetQuestMonth_ = Now() + kCalendarCycle;
  Prefs::SetDatetime(kTimeResetMonthKey, timeResetQuestMonth_);
}

// Leaves both saved moments as they are; the caller has to start the new cycle's clock itself.
void DailyQuestDataManager::ResetDailyMonth() {
  for (int32_t index = 0; index < kCalendarEntries; ++index)
    SetStatsMissionDailyWeek(index, StatsMission::Lock);
  SetTotalRewardWeek(0);
}

bool DailyQuestDataManager::CheckNotReceiveDailyMonth() const {
  return std::ranges::find(statsMissionDailyWeek_, StatsMission::InProgress) != statsMissionDailyWeek_.end();
}

// `done` is taken by value so that it lives in the coroutine across the waits. With 0 frames it
// runs without waiting, and an empty function is allowed.
Task DailyQuestDataManager::DelayFrame(int32_t frames, std::function<void()> done) {
  for (int32_t i = 0; i < frames; ++i) co_await NextFrame{};
  if (done) done();
}

}  // namespace lf
