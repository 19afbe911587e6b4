/*
 * Takes requests to show advertisements, passes them to the network and turns its notifications
 * into reloads, rewards, counts and revenue reports. Loading starts from OnSdkInitialized, and
 * after that each kind keeps its own retry count. An interstitial request passes the gates of
 * ShowIS and, once shown, restarts the cooldown. A rewarded request leaves its callback in
 * OnVideoClosed; the network's notifications set isRewarded, and once the show is hidden and focus
 * is back ReportVideoClosed hands over the result. Both kinds of show share timeShowInter, so an
 * earned reward also restarts the wait for the next interstitial.
 */
#include "services/ads/ads_manager.h"

#include <cmath>
#include <map>

#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"
#include "engine/store/pref_store.h"
#include "engine/time/time.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/scene_lookup.h"

namespace lf {
namespace {

constexpr std::string_view kCurrency = "USD";
constexpr std::string_view kLogMarker = "______________________________________";

void ShowLogMax(std::string_view network, std::string_view message) {
  log::Info("{}{}: {}", kLogMarker, network, message);
}

// The reach event for the nth view, or none: the 5th, 10th and 15th send one each.
std::string_view ReachEvent(int count, std::string_view five, std::string_view ten,
                            std::string_view fifteen) {
  // Exact matches only, so a count that moves up by one sends each event once: 5 gives five, while
  // 6 gives an empty name that SendReach drops.
  switch (count) {
    case 5:
      return five;
    case 10:
      return ten;
    case 15:
      return fifteen;
    default:
      return {};
  }
}

void SendReach(std::string_view name) {
  if (name.empty()) return;
  if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->ReachEvent(name);
}

void LogAnalytics(std::string_view name) {
  if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->LogEvent(name);
}

}  // namespace

AdsManager* AdsManager::Instance() { return FindInLoadedScenes<AdsManager>(); }

Task AdsManager::OnInit() {
  if (AdNetwork* ads = network.get()) {
    ads->Initialize(*this);
  } else {
    log::Error("AdsManager: no advertising network");
  }
  // Runs as a task of its own because OnInitCountAds loops without end; awaiting it here would
  // keep OnInit, and the splash that waits for it, from finishing.
  StartTask(OnInitCountAds());
  co_await NextFrame{};
  log::Info("AdsManager init");
}

void AdsManager::OnSdkInitialized() {
  log::Info("AdsManager: the advertising network is initialised");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  isInitSdk_ = true;
}

bool AdsManager::IsVideoReady() const {
  const AdNetwork* ads = network.get();
  return ads && ads->IsRewardedReady(RewardedAdUnitId);
}

// --- interstitials

void AdsManager::InitializeInterstitialAds() {
  if (isInterstitialAdsInitialized) return;
  LoadInterstitial();
  isInterstitialAdsInitialized = true;
}

void AdsManager::LoadInterstitial() {
  AdNetwork* ads = network.get();
  if (!ads || ads->IsInterstitialReady(InterstitialAdUnitId)) return;
  ShowLogMax(ads->name(), "Loading Interstitial Ad...");
  ads->LoadInterstitial(InterstitialAdUnitId);
}

Task AdsManager::LoadInterstitialAfter(float seconds) {
  co_await WaitSeconds{seconds};
  LoadInterstitial();
}

void AdsManager::OnInterstitialLoaded(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Loaded");
  interstitialRetryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
  ++interstitialRetryAttempt;
  // Failures 1 to 6 in a row wait 2, 4, 8, 16, 32 and 64 seconds; the seventh, or a no-fill answer
  // at any point, ends the retries. A successful load sets the count back to 0.
  if (error.code != AdError::kNoFill && interstitialRetryAttempt <= maxRetryAttempts) {
    const float delay = std::pow(2.0f, static_cast<float>(interstitialRetryAttempt));
    ShowLogMax(network->name(),
               fmt::format("Interstitial Load failed: {} - Retrying in {}s...", error.code, delay));
    StartTask(LoadInterstitialAfter(delay));
  } else {
    ShowLogMax(network->name(), "Interstitial load failed permanently. Not retrying.");
  }
}

void AdsManager::OnInterstitialDisplayFailed(const std::string&, const AdError& error, const AdInfo&) {
  ShowLogMax(network->name(), "Interstitial failed to display with error code: " + error.name);
  LoadInterstitial();
}

void AdsManager::OnInterstitialDisplayed(const std::string&, const AdInfo&) {}

void AdsManager::OnInterstitialHidden(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Interstitial dismissed");
  if (!network->IsInterstitialReady(InterstitialAdUnitId))
    StartTask(LoadInterstitialAfter(kReloadAfterDismissSeconds));
}

void AdsManager::OnInterstitialRevenuePaid(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Interstitial revenue paid");
}

void AdsManager::ShowIS(std::string_view placement) {
  // The gates apply here only: ShowInterstitial itself looks at nothing but readiness, so calling
  // it directly passes over the cooldown, the test setting and the removal entry.
  if (testApk_ || timeShowInter > 0) return;
  if (PrefStore::Current().GetInt(kRemoveInterstitialsKey) == 1) return;
  ShowInterstitial(placement);
}

void AdsManager::ShowInterstitial(std::string_view placement) {
  AdNetwork* ads = network.get();
  if (!ads || !ads->IsInterstitialReady(InterstitialAdUnitId)) {
    log::Info("Interstitial Ad not ready");
    return;
  }
  ShowLogMax(ads->name(), "Showing Interstitial Ad");
  ads->ShowInterstitial(InterstitialAdUnitId, std::string(placement));
  // The cooldown starts when the show is asked for, without waiting for the network to report it
  // displayed or dismissed.
  OnResetTimer();
  LogAnalytics(EventName::show_inter);
  const int shown = AddToPlainCount(kTotalInterKey);
  SendReach(
      ReachEvent(shown, EventName::Inter_Reach_5, EventName::Inter_Reach_10, EventName::Inter_Reach_15));
}

void AdsManager::OnResetTimer() { timeShowInter = static_cast<float>(AnalyticsManager::TimeShowInter()); }

void AdsManager::Update() {
  // Unscaled time keeps the cooldown running in a paused or slowed game. The value may end just
  // below zero, which ShowIS reads as over.
  if (timeShowInter > 0) timeShowInter -= Time::Get().unscaledDeltaTime;
}

// --- rewarded

void AdsManager::InitializeRewardedAds() {
  if (isRewardedAdsInitialized) return;
  isRewardedAdsInitialized = true;
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
  AdNetwork* ads = network.get();
  if (!ads) return;
  ShowLogMax(ads->name(), "RewardedAd Loading...");
  ads->LoadRewarded(RewardedAdUnitId);
}

Routine AdsManager::RetryLoadRewardedAd(float delaySeconds) {
  co_await WaitSeconds{delaySeconds};
  LoadRewardedAd();
}

void AdsManager::OnRewardedLoaded(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "RewardedAd Loaded");
  rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedLoadFailed(const std::string&, const AdError& error) {
  // The exponent climbs from 1 to 6 and stays there, so the delays are 2, 4, 8, 16, 32 and 64
  // seconds, then 64 each time. Unlike interstitials, loading is retried without a limit, and
  // after a no-fill answer too.
  rewardedRetryAttempt = rewardedRetryAttempt >= kMaxRewardedRetryExponent - 1 ? kMaxRewardedRetryExponent
                                                                               : rewardedRetryAttempt + 1;
  const float delay = std::pow(2.0f, static_cast<float>(rewardedRetryAttempt));
  ShowLogMax(network->name(),
             fmt::format("RewardedAd Load failed: {}. Retrying in {}s...", error.code, delay));
  log::Info("Rewarded ad failed to load with error code: {}", error.code);
  // The waiting retry is replaced, so failures close together leave one load pending instead of
  // several.
  if (retryRoutine_) StopRoutine(retryRoutine_);
  retryRoutine_ = StartRoutine(RetryLoadRewardedAd(delay));
}

void AdsManager::OnRewardedDisplayFailed(const std::string&, const AdError& error, const AdInfo&) {
  ShowLogMax(network->name(), "Rewarded ad failed to display with error code: " + error.name);
  LoadRewardedAd();
  ReportVideoClosed(false);
}

void AdsManager::OnRewardedDisplayed(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Rewarded ad displayed");
}

void AdsManager::OnRewardedClicked(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Rewarded ad clicked");
  isRewarded = true;
}

void AdsManager::OnRewardedReceivedReward(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Rewarded ad received reward");
  isRewarded = true;
}

void AdsManager::OnRewardedHidden(const std::string&, const AdInfo&) {
  ShowLogMax(network->name(), "Rewarded ad dismissed");
  LoadRewardedAd();
  // The outcome is told once, when focus is back: a reward that arrives just after the dismissal counts.
  StartRoutine(IEWaitVideoClose());
}

Routine AdsManager::IEWaitVideoClose() {
  while (!hasFocus_) co_await NextFrame{};
  if (isRewarded) {
    OnResetTimer();
    const int watched = AddToPlainCount(kTotalRewardedKey);
    SendReach(ReachEvent(watched, EventName::RV_Reach_5, EventName::RV_Reach_10, EventName::RV_Reach_15));
  }
  ReportVideoClosed(isRewarded);
}

void AdsManager::ReportVideoClosed(bool earned) {
  // The member is emptied before the call. The callback may ask for another show, which stores its
  // own callback in OnVideoClosed, and clearing afterwards would wipe that out; a second report
  // for the same show finds nothing to call.
  if (auto closed = std::exchange(OnVideoClosed, nullptr)) closed(earned);
}

void AdsManager::ShowRewardBasedVideo(std::string_view placement, std::function<void(bool)> onClosed) {
  // With either setting on, the request is answered as earned at once, without the network. This
  // path leaves isRewarded, the cooldown and kTotalRewardedKey untouched.
  if (isCheatVideo || testApk_) {
    if (onClosed) onClosed(true);
    return;
  }
  // A show still on is over for its requester: the new request takes its place.
  ReportVideoClosed(false);
  // Without this a reward from the last show would count for this one.
  isRewarded = false;
  // Stored before the readiness check, so that a refusal reaches the requester through the same
  // ReportVideoClosed as a finished show.
  OnVideoClosed = std::move(onClosed);
  AdNetwork* ads = network.get();
  // Also covers a null network, which is why ads is used below without a check.
  if (!IsVideoReady()) {
    log::Info("RewardedAd not ready");
    ReportVideoClosed(false);
    return;
  }
  if (AnalyticsManager* analytics = AnalyticsManager::instance()) {
    analytics->videoAds(placement);
    analytics->LogEvent(EventName::show_video);
  }
  if (!ads->IsRewardedReady(RewardedAdUnitId)) {
    // Gone between the two looks: the requester hears of it rather than waiting for a show that never comes.
    log::Info("RewardedAd not ready");
    ReportVideoClosed(false);
    return;
  }
  ShowLogMax(ads->name(), "RewardedAd Showing");
  ads->ShowRewarded(RewardedAdUnitId, std::string(placement));
}

void AdsManager::ShowVideoReward(AdLocation location, std::function<void()> onSuccess) {
  // The single end for both routes, the show and the removal entry below. onSuccess runs before
  // the view is counted. Every other outcome, whether not ready, failed to display, closed early
  // or replaced by a newer request, calls onNoAd when it is set.
  auto completion = [this, onSuccess = std::move(onSuccess)](bool completed) {
    if (completed) {
      if (onSuccess) onSuccess();
      CountRewardedView();
    } else if (onNoAd) {
      onNoAd();
    }
  };
  // With this entry set to 1 the reward is given without a show, yet the view still counts for the
  // profile and the power surge.
  if (PrefStore::Current().GetInt(kRemoveRewardedKey) == 1) {
    completion(true);
    return;
  }
  ShowRewardBasedVideo(ToString(location), std::move(completion));
}

// --- counts and revenue

int AdsManager::AddToPlainCount(std::string_view key) {
  PrefStore& store = PrefStore::Current();
  const int count = store.GetInt(key, 0) + 1;
  store.SetInt(key, count);
  return count;
}

void AdsManager::CountRewardedView() {
  if (PlayerData* profile = PlayerData::Instance())
    profile->SetWatchAdsCount(profile->GetWatchAdsCount() + 1);
  // Added to the saved count: the power surge may not have loaded it yet, and a view must never reset it.
  SecurePlayerPrefs::SetInt(kPowerSurgeViewsKey, SecurePlayerPrefs::GetInt(kPowerSurgeViewsKey, 0) + 1);
  // Raised after the new count is saved, so a listener that reads it sees this view included.
  UiGameEvent::Trigger(UiGameEventType::NotiPowerSurge);
}

void AdsManager::OnAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) {
  // The same payment goes out in two forms, an ad_impression event here and the service's own
  // revenue call below. Guarded wraps each separately.
  if (AnalyticsManager* analytics = AnalyticsManager::instance(); analytics && analytics->service) {
    const std::string platform(network->name());
    Guarded("ad_impression", [&] {
      analytics->service->LogEvent(EventName::ad_impression, {{"ad_platform", platform},
                                                              {"ad_source", info.networkName},
                                                              {"ad_unit_name", unit},
                                                              {"ad_format", info.format},
                                                              {"value", info.revenue},
                                                              {"currency", std::string(kCurrency)}});
    });
  }
  TrackAdRevenue(info);
}

void AdsManager::TrackAdRevenue(const AdInfo& info) {
  AnalyticsManager* analytics = AnalyticsManager::instance();
  if (!analytics || !analytics->service) return;
  const std::map<std::string, std::string> details{{"country", network->countryCode()},
                                                   {"ad_unit", info.adUnitId},
                                                   {"ad_type", info.format},
                                                   {"placement", info.placement}};
  Guarded("ad revenue", [&] {
    analytics->service->TrackAdRevenue(info.networkName, network->name(), info.revenue, kCurrency, details);
  });
}

void AdsManager::OnQuit() { PrefStore::Current().SetInt(kFirstSessionKey, 1); }

}  // namespace lf
