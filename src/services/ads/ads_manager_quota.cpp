/*
 * Keeps the number of rewarded views left today for each placement, in dictionaryAdsCount while
 * the game runs and in the encrypted store between sessions. OnInitCountAds fills the map and
 * renews the counts each local day; SetAdsCount is the way to change one, because it writes map
 * and store together.
 */
#include <chrono>

#include "data/store/secure_player_prefs.h"
#include "engine/time/time.h"
#include "services/ads/ads_manager.h"

namespace lf {
namespace {

using Clock = std::chrono::system_clock;

std::string LocalDayText() { return CalendarClock::Get().LocalDayText(); }

Clock::time_point NextLocalMidnight() { return CalendarClock::Get().NextLocalMidnight(); }

std::string QuotaKey(AdLocation location) {
  return std::string(ToString(location)) + std::string(AdsManager::kAdsCountSuffix);
}

}  // namespace

std::int32_t AdsManager::GetCountAds(AdLocation location) const {
  const auto it = dictionaryAdsCount.find(location);
  return it == dictionaryAdsCount.end() ? 0 : it->second;
}

std::int32_t AdsManager::GetCountAdsDefault(AdLocation location) const {
  for (const AdsCount& row : adsCount)
    if (row.adLocation == location) return row.count;
  return 0;
}

void AdsManager::SetAdsCount(AdLocation location, std::int32_t value) {
  dictionaryAdsCount[location] = value;
  SecurePlayerPrefs::SetInt(QuotaKey(location), value);
}

AdLocation AdsManager::GetKeyByDungeonType(StateSpamEnemy mode) {
  switch (mode) {
    case StateSpamEnemy::DungeonGold:
      return AdLocation::DungeonGold;
    case StateSpamEnemy::DungeonRelic:
      return AdLocation::DungeonRelic;
    case StateSpamEnemy::DungeonTrait:
      return AdLocation::DungeonTrait;
    default:
      return AdLocation::DungeonGem;
  }
}

Task AdsManager::OnInitCountAds() {
  for (const AdsCount& row : adsCount) dictionaryAdsCount.emplace(row.adLocation, row.count);
  for (;;) {
    const std::string today = LocalDayText();
    if (SecurePlayerPrefs::GetOrSetDefault(kDayOpenGameKey, today) != today) {
      SecurePlayerPrefs::SetString(kDayOpenGameKey, today);
      // Writing to the map inside its own loop is sound here: SetAdsCount assigns to a key that
      // already exists, so nothing is inserted.
      for (auto& [location, left] : dictionaryAdsCount) SetAdsCount(location, GetCountAdsDefault(location));
    }
    // Runs on every pass, so counts saved earlier today replace the defaults after a restart; a
    // placement without a saved entry keeps the value it has.
    for (auto& [location, left] : dictionaryAdsCount)
      left = SecurePlayerPrefs::GetInt(QuotaKey(location), left);
    const Clock::time_point midnight = NextLocalMidnight();
    co_await WaitUntil{[midnight] { return CalendarClock::Get().UtcNow() >= midnight; }};
  }
}

}  // namespace lf
