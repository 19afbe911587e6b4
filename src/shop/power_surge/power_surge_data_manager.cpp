/*
 * Keeps the surge's closing time, chest states and first-open flag in memory, backed by the saved
 * preferences. GetData must run before the other calls mean anything: until then the closing time
 * is the epoch, so the event reads as over, and there are no chest states. Setters write memory
 * and store together, while the view count is never cached and is read from the store each time.
 */
#include "shop/power_surge/power_surge_data_manager.h"

#include <fmt/format.h>

#include "core/ui_game_event.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/time.h"

namespace lf {
namespace {

using Prefs = SecurePlayerPrefs;
using namespace std::chrono;

constexpr const char* kCloseKey = "dateTimeClosePowerSurge";
constexpr const char* kCountKey = "countAdsPowerSurge";
constexpr const char* kFirstOpenKey = "isFirstOpenPowerSurge";

std::string StateKey(int32_t index) { return "statsMissionPowerSurge" + std::to_string(index); }
PowerSurgeDataManager::TimePoint Now() { return CalendarClock::Get().UtcNow(); }

}  // namespace

void PowerSurgeDataManager::GetData() {
  // The default is stored on the first read, so later runs get the same closing time instead of a
  // new 48 hours.
  dateTimeClose_ = Prefs::GetOrSetDefault(kCloseKey, Now() + kEventLength);
  Prefs::GetOrSetDefault(kCountKey, 0);
  isFirstOpen_ = Prefs::GetOrSetDefault(kFirstOpenKey, true);
  listStatsMission_.clear();
  const auto rows = static_cast<int32_t>(powerSurgeDataSo ? powerSurgeDataSo->size() : 0);
  for (int32_t i = 0; i < rows; ++i)
    listStatsMission_.push_back(Prefs::GetOrSetDefault(StateKey(i), StatsMission::Lock));
}

bool PowerSurgeDataManager::IsCanOpenPowerSurge() const { return Now() < dateTimeClose_; }

bool PowerSurgeDataManager::IsNotiButton() const {
  const int32_t count = GetCountAds();
  for (std::size_t i = 0; i < listStatsMission_.size(); ++i) {
    if (listStatsMission_[i] == StatsMission::Unlock) return true;
    // A chest stays at Lock until the popup is opened, even when its count has been reached, so
    // the badge must compare the count itself.
    if (listStatsMission_[i] == StatsMission::Lock && count >= (*powerSurgeDataSo)[i].countAds) return true;
  }
  return false;
}

Routine PowerSurgeDataManager::UpdateTimer(Ref<ui::Label> text, std::function<void()> onEnd) {
  const TimePoint target = dateTimeClose_;
  while (true) {
    if (!IsCanOpenPowerSurge()) {
      if (onEnd) onEnd();
      co_return;
    }
    const auto left = duration_cast<seconds>(target - Now());
    ui::Label* label = text.get();
    if (left <= seconds::zero()) {
      if (label) label->SetText("0m0s");
      co_return;
    }
    if (label) label->SetText(UpdateTextDisplay(left));
    // The wait follows the smallest unit on display: hours change hourly, minutes each minute,
    // seconds each second.
    co_await WaitRealSeconds{left >= days(1) ? 3600.0f : left >= hours(1) ? 60.0f : 1.0f};
  }
}

std::string PowerSurgeDataManager::UpdateTextDisplay(seconds left) {
  const auto whole = left.count();
  // 104400 seconds is one day with 18000 left over, which gives "1D5h".
  if (left >= days(1)) return fmt::format("{}D{}h", whole / 86400, (whole % 86400) / 3600);
  if (left >= hours(1)) return fmt::format("{}h{}m", whole / 3600, (whole % 3600) / 60);
  return fmt::format("{}m{}s", whole / 60, whole % 60);
}

int32_t PowerSurgeDataManager::GetCountAds() const { return Prefs::GetInt(kCountKey, 0); }

void PowerSurgeDataManager::SetCountAds(int32_t count) {
  Prefs::SetInt(kCountKey, count);
  UiGameEvent::Trigger(UiGameEventType::NotiPowerSurge);
}

void PowerSurgeDataManager::SetStatsMission(int32_t index, StatsMission state) {
  // at throws for an index GetData did not load, before anything is saved.
  listStatsMission_.at(index) = state;
  Prefs::SetEnum(StateKey(index), state);
}

void PowerSurgeDataManager::SetFirstOpen(bool first) {
  isFirstOpen_ = first;
  Prefs::SetBool(kFirstOpenKey, first);
}

}  // namespace lf
