/*
 * Holds the mine's lasting values in memory and writes each change through to the preference
 * store. LoadData reads them back and then settles the pickaxe clock, whose anchor is the moment
 * the running period began. CheckPickAxeAmount turns the time since that anchor into pickaxes, and
 * UsePickaxe restarts it while the stock is full. The depth lookups share one row search, and the
 * reward draw walks a table of percentages. The pickaxe methods work on the player profile, which
 * has to exist before they run.
 */
#include "mine/state/mine_data_manager.h"

#include <algorithm>
#include <cmath>

#include "core/collection_util.h"
#include "core/editor_log.h"
#include "core/quest_event.h"
#include "core/ui_game_event.h"
#include "data/progress/coin_reward_manager.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;

// These strings are the names of saved entries. Renaming one makes the stored value unreachable,
// and the player starts again from the default.
constexpr const char* kPickaxeUsedCountKey = "_pickaxeUsedCount";
constexpr const char* kPickaxeUseRewardKey = "_pickaxeUseReward";
constexpr const char* kDepthRewardKey = "_depthReward";
constexpr const char* kDepthGoalKey = "_depthGoal";
constexpr const char* kPickaxeRewardResetTimeKey = "_pickaxeRewardResetTime";
constexpr const char* kRegenPickaxeStartTimeKey = "_regenPickaxeStartTime";
constexpr const char* kTotalTilesKey = "totalTilesMine";
constexpr const char* kInitializedDepthRewardKey = "IsInitializedDepthReward";
constexpr const char* kInitializedPickaxeRewardKey = "IsInitializedPickaxeReward";
constexpr const char* kLastDepthGoalClaimedKey = "_depthGoalLastClaimed";
const Reward kDefaultReward{RewardType::Gem, LargeNumber(300)};

MineDataManager::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

// A reward takes two entries, named by adding to the stem: "_depthReward" gives
// "_depthRewardreward" and "_depthRewardamount".
std::string RewardKey(std::string_view stem) { return std::string(stem) + "reward"; }
std::string AmountKey(std::string_view stem) { return std::string(stem) + "amount"; }

Reward GetRewardAmountPair(std::string_view stem, const Reward& fallback) {
  // The kind is stored as its number, so renumbering RewardType would turn saved rewards into
  // other ones.
  const int32_t type = Prefs::GetOrSetDefault(RewardKey(stem), static_cast<int32_t>(fallback.Type));
  return {static_cast<RewardType>(type), Prefs::GetOrSetDefault(AmountKey(stem), fallback.Amount)};
}

void SetRewardAmountPair(std::string_view stem, const Reward& reward) {
  Prefs::SetInt(RewardKey(stem), static_cast<int32_t>(reward.Type));
  Prefs::SetLargeNumber(AmountKey(stem), reward.Amount);
}

// The depth rule shared by every depth table.
template <class Row>
const Row& RowByDepth(const std::vector<Row>& rows, int32_t depth) {
  // The table needs at least one row, and ascending depths for the nearest row to win. With rows
  // at 0, 10 and 50, depth 30 passes over 50 and takes 10. The index is unsigned, so the loop ends
  // at 1 and leaves the first row to the fallback below.
  for (std::size_t i = rows.size() - 1; i >= 1; --i) {
    if (rows[i].depth <= depth) return rows[i];
  }
  return rows.front();
}

// Dereferences the instance without a check, so callers rely on the player data being there.
PlayerData& Profile() { return *PlayerData::Instance(); }

}  // namespace

void MineDataManager::LoadData() {
  pickaxeUsedCount_ = Prefs::GetOrSetDefault(kPickaxeUsedCountKey, 0);
  pickaxeUseReward_ = GetRewardAmountPair(kPickaxeUseRewardKey, kDefaultReward);
  depthReward_ = GetRewardAmountPair(kDepthRewardKey, kDefaultReward);
  depthGoal_ = Prefs::GetOrSetDefault(kDepthGoalKey, 0);
  pickaxeRewardResetTime_ = Prefs::GetOrSetDefault(kPickaxeRewardResetTimeKey, "");
  // Asked before the read below, so that an entry which that read may itself store is not taken
  // for an earlier save.
  const bool clockStored = Prefs::HasKey(kRegenPickaxeStartTimeKey);
  regenPickaxeStartTime_ = Prefs::GetOrSetDefault(kRegenPickaxeStartTimeKey, "");
  totalTilesMine_ = Prefs::GetOrSetDefault(kTotalTilesKey, 0);
  // SetDepthGoal stops at 74, so a larger index did not come from it. The goals start over at 0,
  // and the correction is stored at once.
  if (depthGoal_ > kLastDepthGoal) {
    depthGoal_ = 0;
    Prefs::SetInt(kDepthGoalKey, depthGoal_);
  }
  LoadEnergyState(clockStored);
}

// Settles the anchor in one of three ways: a readable start is kept, a stored but unreadable one
// becomes now, and a first run fills the stock and then starts from now. For a kept start nothing
// is paid out here; the next CheckPickAxeAmount does that.
void MineDataManager::LoadEnergyState(bool clockStored) {
  std::optional<TimePoint> anchor;
  if (!regenPickaxeStartTime_.empty()) anchor = Prefs::ReadDateTime(regenPickaxeStartTime_);
  // A stored clock that does not read (damaged, or set aside as unreadable) would stop every start; it
  // starts anew instead, and the stock stays as it was rather than filling up for the damage.
  if (!anchor && clockStored) {
    log::Warn("Mine: the pickaxe clock's start \"{}\" is not a time; it starts now", regenPickaxeStartTime_);
    anchor = Now();
  }
  if (!anchor) {
    const TimePoint now = Now();
    // From the earliest time, the first check fills the stock up to the limit.
    lastPickaxeGainTime_ = TimePoint{};
    CheckPickAxeAmount();
    // The check moves the anchor by whole periods, or leaves it at the earliest time when the
    // stock is above the limit. Setting it to now begins a full period in both cases.
    anchor = now;
  }
  SetLastPickaxeGainTime(*anchor);
}

TileRate MineDataManager::GetTileRateByDepth(int32_t depth) const {
  const std::vector<float>& rates = RowByDepth(mineDataSo->tileRates, depth).rates;
  // The row lists blank, dirt and rock in this order; with fewer than three rates `at` throws.
  return {rates.at(0), rates.at(1), rates.at(2)};
}

float MineDataManager::GetOreRateByDepth(int32_t depth) const {
  return RowByDepth(mineDataSo->oreRates, depth).rate;
}

const std::vector<float>& MineDataManager::GetOreRewardRatesByDepth(int32_t depth) const {
  return RowByDepth(mineDataSo->oreRewards, depth).rates;
}

// Example with a period of 15 minutes, a stock of 3 and a limit of 10: after 40 minutes two
// periods are complete, the stock becomes 5 and the anchor moves by 30 minutes. The other 10
// minutes count toward the next pickaxe.
void MineDataManager::CheckPickAxeAmount() {
  const int32_t count = PickaxeCount();
  const int32_t limit = Profile().GetPickaxeLimit();
  // A stock above the limit is left alone, as the cut to the limit below would take pickaxes away.
  // A stock exactly at the limit goes on: it gains nothing, but its anchor keeps up with the time.
  if (count > limit) return;
  const double periodMinutes = PickaxeRegenTimeMinutes();
  const double minutes = std::chrono::duration<double, std::ratio<60>>(Now() - lastPickaxeGainTime_).count();
  const double periods = std::floor(minutes / periodMinutes);
  // Also covers a clock that was set back: the negative time gives negative periods, and nothing
  // changes.
  if (periods <= 0) return;
  // Far past the limit, a count of periods says no more than the limit does.
  const auto gained = static_cast<int64_t>(std::min(periods, static_cast<double>(limit) + 1));
  Profile().SetPickaxe(LargeNumber(static_cast<float>(std::min<int64_t>(count + gained, limit))));
  // Uses the full number of periods and not the capped gain. Otherwise time spent at the limit
  // would stay behind the anchor and pay out after the next use.
  const auto advance = std::chrono::duration<double, std::ratio<60>>(periods * periodMinutes);
  SetLastPickaxeGainTime(lastPickaxeGainTime_ + std::chrono::duration_cast<TimePoint::duration>(advance));
}

bool MineDataManager::IsMaxPickAxeLimit() const { return PickaxeCount() >= Profile().GetPickaxeLimit(); }

float MineDataManager::PickaxeRegenTimeMinutes() const {
  // The factor is a percentage on the speed, not on the time: 50 gives 15 / 1.5 = 10 minutes.
  return kBaseRegenMinutes / (1.0f + Profile().PickaxeChargeSpeedFactor() / 100.0f);
}

// Keeps the time point, its text and the stored entry in step; changing the anchor by another way
// would lose that.
void MineDataManager::SetLastPickaxeGainTime(TimePoint time) {
  lastPickaxeGainTime_ = time;
  regenPickaxeStartTime_ = Prefs::DateTimeText(time);
  Prefs::SetString(kRegenPickaxeStartTimeKey, regenPickaxeStartTime_);
}

void MineDataManager::UsePickaxe(int32_t count) {
  Profile().SetPickaxe(Profile().GetPickaxe() - LargeNumber(static_cast<float>(count)));
  // Above the limit the check does not move the anchor, so it can lie far back. Restarting it here
  // keeps that old time from paying out once the stock drops. With a limit of 10, going from 12 to
  // 11 restarts the period, while going from 10 to 9 keeps the running one.
  if (IsMaxPickAxeLimit()) SetLastPickaxeGainTime(Now());
}

void MineDataManager::SetTotalTilesMine() {
  ++totalTilesMine_;
  // Stored before the events go out, so a listener that asks for the total gets the new one.
  Prefs::SetInt(kTotalTilesKey, totalTilesMine_);
  UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::MineTiles);
  QuestEvent::Trigger(MainQuestType::Mine);
}

void MineDataManager::SetDepthGoal(int32_t index) {
  depthGoal_ = std::min(index, kLastDepthGoal);
  Prefs::SetInt(kDepthGoalKey, depthGoal_);
}

void MineDataManager::SetDepthReward(const Reward& reward) {
  depthReward_ = reward;
  SetRewardAmountPair(kDepthRewardKey, reward);
}

void MineDataManager::SetPickaxeUseReward(const Reward& reward) {
  pickaxeUseReward_ = reward;
  SetRewardAmountPair(kPickaxeUseRewardKey, reward);
}

void MineDataManager::SetPickaxeUsedCount(int32_t count) {
  pickaxeUsedCount_ = count;
  Prefs::SetInt(kPickaxeUsedCountKey, count);
}

void MineDataManager::SetPickaxeRewardResetTime(std::string_view time) {
  pickaxeRewardResetTime_ = time;
  Prefs::SetString(kPickaxeRewardResetTimeKey, time);
}

bool MineDataManager::IsInitializedDepthReward() const {
  return Prefs::GetOrSetDefault(kInitializedDepthRewardKey, false);
}
void MineDataManager::SetInitializedDepthReward(bool initialized) {
  Prefs::SetBool(kInitializedDepthRewardKey, initialized);
}
bool MineDataManager::IsInitializedPickaxeReward() const {
  return Prefs::GetOrSetDefault(kInitializedPickaxeRewardKey, false);
}
void MineDataManager::SetInitializedPickaxeReward(bool initialized) {
  Prefs::SetBool(kInitializedPickaxeRewardKey, initialized);
}

// Adds up the rates until the sum reaches the draw. With rates 50, 30 and 20, a draw of 65 passes
// the first row and stops at the second, where the sum is 80. The rates should add up to 100: with
// a total of 90, draws above 90 end in None.
Reward MineDataManager::GenerateRandomReward(std::span<const RewardRatePair> table) {
  Random& random = Random::Shared();
  const float value = random.Value() * 100.0f;
  float sum = 0;
  for (const RewardRatePair& row : table) {
    sum += row.rates;
    if (value > sum) continue;
    LargeNumber amount =
        row.amount.GetRandomValue([&random](float lo, float hi) { return random.Range(lo, hi); });
    if (row.reward == RewardType::Coin) {
      if (const CoinRewardManager* coins = CoinRewardManager::Instance())
        amount = coins->GetWelcombackCoinPerMinutes(amount.ToInt());
    }
    return {row.reward, amount};
  }
  EditorLog::Log("No reward matched the random value: " + std::to_string(value), "MineDataManager",
                 "#FF3030");
  return {RewardType::None, LargeNumber::Zero()};
}

int32_t MineDataManager::PickaxeCount() const { return Profile().GetPickaxe().ToInt(); }
int32_t MineDataManager::BombCount() const { return Profile().GetBomb().ToInt(); }
int32_t MineDataManager::DrillCount() const { return Profile().GetDrill().ToInt(); }

bool MineDataManager::IsLastDepthGoalClaimed() const {
  // Kept as the number 0 or 1, unlike the other flags here, which are stored as booleans; reader
  // and writer have to change together.
  return Prefs::GetInt(kLastDepthGoalClaimedKey, 0) != 0;
}

void MineDataManager::SetLastDepthGoalClaimed(bool claimed) {
  Prefs::SetInt(kLastDepthGoalClaimedKey, claimed ? 1 : 0);
}

}  // namespace lf
