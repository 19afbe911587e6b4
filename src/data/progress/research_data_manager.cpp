/*
 * Runs one research level at a time from a saved start time instead of a stored countdown. Loading
 * rebuilds the state and level maps and resumes the row marked as in progress; starting a row
 * saves its state and start time and launches a routine that looks once a second. When the
 * computed time left reaches zero, the level is handed to DoneProgress, which grants the bonus,
 * raises the level, opens dependants and signals listeners.
 */
#include "data/progress/research_data_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/quest_event.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/time.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

constexpr float kMinutesPerDay = 24 * 60;
constexpr float kSecondsPerMinute = 60;
constexpr const char* kStartKey = "timeProgressItemResearch";

// The item's text form is part of both keys, so changing what ToString returns for an item leaves
// its saved state and level unread.
std::string StateKey(ItemResearchType type) { return fmt::format("statsMission{}", ToString(type)); }
std::string LevelKey(ItemResearchType type) { return fmt::format("level{}", ToString(type)); }

ResearchDataManager::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

}  // namespace

void ResearchDataManager::LoadData() {
  // Everything is reset first, so that a second load does not add the same levels to the total
  // again.
  dataItemResearchStatsMissions_.clear();
  dataItemResearchLevel_.clear();
  levelTotal_ = 0;
  itemResearchDataSoInprogress_ = nullptr;
  if (!itemResearchDataSo) return;
  for (const ItemResearchData& row : *itemResearchDataSo) {
    const ItemResearchType type = row.itemResearchType;
    StatsMission state = Prefs::GetOrSetDefault(StateKey(type), StatsMission::Lock);
    const int32_t level = Prefs::GetOrSetDefault(LevelKey(type), 0);
    levelTotal_ += level;
    // The running row is kept as a pointer into the table, so the table must not be moved or
    // resized while this manager uses it.
    if (state == StatsMission::InProgress) itemResearchDataSoInprogress_ = &row;
    // The root of the tree is always open.
    if (state == StatsMission::Lock && type == ItemResearchType::SushiQuillan) {
      state = StatsMission::Unlock;
      Prefs::SetEnum(StateKey(type), state);
    }
    dataItemResearchStatsMissions_[type] = state;
    dataItemResearchLevel_[type] = level;
  }
  const ItemResearchData* running = itemResearchDataSoInprogress_;
  if (!running) return;
  if (GetLevel(running->itemResearchType) >= running->MaxLevel()) {
    itemResearchDataSoInprogress_ = nullptr;  // a finished item has no level left to run
    return;
  }
  // Without a readable start time the running level counts from now, and that moment is saved so
  // the next load continues from it.
  timeProgressItem_ = Prefs::GetOrSetDefault(kStartKey, Now());
  if (!CompleteIfDue()) StartTimer(*running);
}

// The speed is read at the call and applied to the whole level, so a speed gained midway also
// shortens the part already waited. The result drops below zero once the level is overdue, which
// CompleteIfDue accepts as done. A clock set back before the start counts as no time elapsed, so
// the wait never exceeds the full level.
LargeNumber ResearchDataManager::SecondsDoneProgress() const {
  const ItemResearchData* running = itemResearchDataSoInprogress_;
  if (!running) return LargeNumber::Zero();
  const int32_t level = GetLevel(running->itemResearchType);
  if (level >= running->MaxLevel()) return LargeNumber::Zero();
  const double elapsed = std::chrono::duration<double>(Now() - timeProgressItem_).count();
  const PlayerData* profile = PlayerData::Instance();
  const LargeNumber speed = profile ? profile->GetResearchSpeedPercent() : LargeNumber::Zero();
  return LevelSeconds(*running, level, speed) - LargeNumber(std::max(elapsed, 0.0));
}

// Refuses only for a running level or a finished row; the row's locked state is not looked at. The
// start time is stamped before the timer is started, because the routine's check could otherwise
// measure from an earlier level's start.
bool ResearchDataManager::StartResearch(const ItemResearchData& row) {
  if (itemResearchDataSoInprogress_ || GetLevel(row.itemResearchType) >= row.MaxLevel()) return false;
  SetStatsMission(row.itemResearchType, StatsMission::InProgress);
  UpdateTimeProgressItemResearch();
  StartTimer(row);
  return true;
}

bool ResearchDataManager::CompleteIfDue() {
  const ItemResearchData* running = itemResearchDataSoInprogress_;
  if (!running || SecondsDoneProgress() > LargeNumber::Zero()) return false;
  DoneProgress(*running, GetLevel(running->itemResearchType));
  return true;
}

// Skips the time check. The routine needs no stop here: once DoneProgress has cleared the running
// level, its next look finds none and it ends.
bool ResearchDataManager::CompleteNow() {
  const ItemResearchData* running = itemResearchDataSoInprogress_;
  if (!running) return false;
  DoneProgress(*running, GetLevel(running->itemResearchType));
  return true;
}

const ItemResearchData* ResearchDataManager::FindRow(ItemResearchType type) const {
  if (!itemResearchDataSo) return nullptr;
  for (const ItemResearchData& row : *itemResearchDataSo) {
    if (row.itemResearchType == type) return &row;
  }
  return nullptr;
}

StatsMission ResearchDataManager::GetStatsMission(ItemResearchType type) const {
  const auto it = dataItemResearchStatsMissions_.find(type);
  return it == dataItemResearchStatsMissions_.end() ? StatsMission::Unlocked : it->second;
}

int32_t ResearchDataManager::GetLevel(ItemResearchType type) const {
  const auto it = dataItemResearchLevel_.find(type);
  return it == dataItemResearchLevel_.end() ? 0 : it->second;
}

void ResearchDataManager::SetStatsMission(ItemResearchType type, StatsMission state) {
  dataItemResearchStatsMissions_[type] = state;
  Prefs::SetEnum(StateKey(type), state);
}

// The total rises by one whatever the step, so it matches the sum of the levels only while callers
// raise an item one level at a time, as DoneProgress does.
void ResearchDataManager::SetLevel(ItemResearchType type, int32_t level) {
  dataItemResearchLevel_[type] = level;
  Prefs::SetInt(LevelKey(type), level);
  ++levelTotal_;
  QuestEvent::Trigger(MainQuestType::Research);
}

void ResearchDataManager::UpdateTimeProgressItemResearch() {
  timeProgressItem_ = Now();
  Prefs::SetDatetime(kStartKey, timeProgressItem_);
}

// A start at 12:00 becomes 11:30, which takes 1800 seconds off the time left. Nothing completes
// here; the routine notices at its next look.
void ResearchDataManager::Add30MinuteProgressItemResearch() {
  timeProgressItem_ -= std::chrono::minutes(kTimeSkipMinutes);
  Prefs::SetDatetime(kStartKey, timeProgressItem_);
}

// Earlier routines of this component are stopped first, so one watcher runs at a time.
void ResearchDataManager::StartTimer(const ItemResearchData& row) {
  StopAllRoutines();
  itemResearchDataSoInprogress_ = &row;
  StartRoutine(IE_StartTimeProgress(this));
}

// The loop condition does the completing, and it is tested before the first wait, so a level
// already due does not wait another second.
Routine ResearchDataManager::IE_StartTimeProgress(ResearchDataManager* self) {
  while (self->itemResearchDataSoInprogress_ && !self->CompleteIfDue()) co_await WaitRealSeconds{1};
}

// The table holds running totals, and only the step is granted. With bonuses 5, 8 and 12 the
// levels add 5, 3 and 4, which sum to 12.
LargeNumber ResearchDataManager::ValueReward(int32_t level, const ItemResearchData& row) {
  if (level == 0) return LargeNumber(row.bonus.at(0));
  return LargeNumber(row.bonus.at(level) - row.bonus.at(level - 1));
}

// Speed divides the time: half a day at 100 percent is 720 minutes / 2 = 360 minutes, or 21600
// seconds.
LargeNumber ResearchDataManager::LevelSeconds(const ItemResearchData& row, int32_t level,
                                              const LargeNumber& speedPercent) {
  const LargeNumber minutes = LargeNumber(row.time.at(level)) * kMinutesPerDay;
  return minutes / (LargeNumber(1) + speedPercent / 100.0f) * kSecondsPerMinute;
}

void ResearchDataManager::DoneProgress(const ItemResearchData& row, int32_t level) {
  PlayerData* profile = PlayerData::Instance();
  if (itemResearchDataSoInprogress_ == &row && level >= row.MaxLevel())
    itemResearchDataSoInprogress_ = nullptr;
  // Without the profile the bonus could not be kept; the level completes at the next start instead.
  if (level >= row.MaxLevel() || !profile) return;
  // Cleared before the signal, so a listener can start the next level at once; StartResearch
  // refuses while this is set.
  if (itemResearchDataSoInprogress_ == &row) itemResearchDataSoInprogress_ = nullptr;
  profile->SetOwnerEffect(row.attributeIncreaseType, ValueReward(level, row), OwnedType::Research, false);
  SetLevel(row.itemResearchType, level + 1);
  // A finished item also returns to Unlock; its level, not its state, tells that it is finished.
  // The level is already raised here, as CheckUnlockedItem reads it.
  SetStatsMission(row.itemResearchType, StatsMission::Unlock);
  if (level + 1 >= row.MaxLevel()) CheckUnlockedItem(row);
  onLevelDone.Emit(row.itemResearchType);
}

// An item waiting on two others stays as it is when the first finishes and opens with the second.
// A prerequisite without a row in the table counts as met.
void ResearchDataManager::CheckUnlockedItem(const ItemResearchData& row) {
  for (const ItemResearchType unlocked : row.itemResearchTypesUnlock) {
    const ItemResearchData* dependant = FindRow(unlocked);
    if (!dependant) continue;
    const bool ready =
        std::ranges::all_of(dependant->itemResearchTypesNeedUnlock, [this](ItemResearchType need) {
          const ItemResearchData* prerequisite = FindRow(need);
          return !prerequisite || GetLevel(need) >= prerequisite->MaxLevel();
        });
    if (ready) SetStatsMission(dependant->itemResearchType, StatsMission::Unlock);
  }
}

}  // namespace lf
