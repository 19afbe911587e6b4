/*
 * Counts completed rewarded videos per item in the saved preferences, with Watched reading the
 * same key that Watch increments.
 */
#include "progression/collectibles/ad_unlock.h"

#include <string>

#include "data/store/secure_player_prefs.h"
#include "progression/collectibles/collectible_rules.h"
#include "services/ads/ads_manager.h"

namespace lf::ad_unlock {

int32_t Watched(std::string_view source, int32_t id) {
  return SecurePlayerPrefs::GetInt(collectible_rules::AdsCountKey(source, id), 0);
}

void Watch(std::string_view source, int32_t id, std::function<void(int32_t count)> onCounted) {
  AdsManager* ads = AdsManager::Instance();
  // Without an ads manager nothing is counted and onCounted is not called.
  if (!ads) return;
  ads->ShowVideoReward(AdLocation::AdsCountElementDetail,
                       [key = collectible_rules::AdsCountKey(source, id), onCounted = std::move(onCounted)] {
                         // Read again when the reward arrives, not at the request, so a count
                         // saved meanwhile is kept.
                         const int32_t count = SecurePlayerPrefs::GetInt(key, 0) + 1;
                         SecurePlayerPrefs::SetInt(key, count);
                         if (onCounted) onCounted(count);
                       });
}

}  // namespace lf::ad_unlock
