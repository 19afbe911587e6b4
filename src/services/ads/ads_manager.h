#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/named_enum.h"
#include "core/state_spam_enemy.h"
#include "engine/scene/ref.h"
#include "services/ads/ad_network.h"

namespace lf {

// A placement of a rewarded advertisement; its member name is the placement text.
LF_NAMED_ENUM(AdLocation, int32_t, (None, 0), (Spin, 1), (Win, 2), (Revive, 3), (Reroll, 4), (BuySlot, 5),
              (BuyTraitSaveSlot, 6), (GetPickaxeMine, 7), (FlyInGameAds, 8), (ItemBonus, 9), (DailyQuest, 10),
              (Lose, 11), (PopupBlessing, 12), (PopupReward, 13), (EnhanceStats, 14), (ChestAdsFly, 15),
              (Summon, 16), (LuckySpin, 17), (DungeonGem, 18), (DungeonGold, 19), (DungeonRelic, 20),
              (DungeonTrait, 21), (SkipResearch, 22), (EnhanceHero, 23), (EnhanceRelic, 24), (FindRelic, 25),
              (ChangeTrait, 26), (WelcomeBack, 27), (AdsCountElementDetail, 28), (SummonCompanion, 29),
              (SummonGear, 30), (SummonSkill, 31), (PackAdGem, 32), (UpgradeRankHero, 33), (ChestAdGold, 34),
              (ChestAdGem, 35), (ChestAdBlessing, 36), (OpenCardRewardBoss, 37))

// A placement of an interstitial advertisement.
LF_NAMED_ENUM(AdsInterType, int32_t, (ad_inter_swich_btn_sheet_main, 0), (ad_inter_losedungeon, 1),
              (ad_inter_windungeon, 2), (ad_inter_exitexplore, 3), (ad_inter_exitsleepmode, 4),
              (ad_inter_defeat, 5))

// One row of the daily quota table: a placement and its views a local day.
struct AdsCount {
  AdLocation adLocation = AdLocation::None;
  std::int32_t count = 0;
};

// The game's advertisement service. It starts the network, keeps one interstitial and one rewarded
// advertisement loading with fixed retry rules, shows interstitials at named placements under a cooldown
// (seconds of real time, from the remote "time_show_inter"), shows rewarded ones and tells the requester,
// once, when the show is over, whether the reward was earned. It counts views in plain entries for
// analytics and reports revenue. A scene component on the managers' node, found in the loaded scenes on
// first use; main thread.
class AdsManager : public Behaviour, private AdNetworkListener {
 public:
  static constexpr float kInitialCooldownSeconds = 180.0f;
  static constexpr int kMaxInterstitialRetryAttempts = 6;
  static constexpr int kMaxRewardedRetryExponent = 6;
  static constexpr float kReloadAfterDismissSeconds = 2.0f;
  // Plain entries.
  static constexpr std::string_view kTotalInterKey = "total_inter";
  static constexpr std::string_view kTotalRewardedKey = "total_rv";
  static constexpr std::string_view kFirstSessionKey = "first_session";
  static constexpr std::string_view kRemoveInterstitialsKey = "OnBuyPackRemoveAds";
  static constexpr std::string_view kRemoveRewardedKey = "PopupRemoveVideoAd";

  // The encrypted entry of the power surge's count of completed views.
  static constexpr std::string_view kPowerSurgeViewsKey = "countAdsPowerSurge";
  // Encrypted: the local day the quotas were last reset ("yyyy-MM-dd"); each placement's views left are
  // saved under its name followed by kAdsCountSuffix.
  static constexpr std::string_view kDayOpenGameKey = "dayOpenGame";
  static constexpr std::string_view kAdsCountSuffix = "adsCount";

  // Set with the scene: the network, and what a view that was not completed opens (the no-advertisement
  // popup).
  Ref<AdNetwork> network;
  std::function<void()> onNoAd;

  std::function<void(bool)> OnVideoClosed;
  bool isRewarded = false;
  bool isCheatVideo = false;
  // The daily quotas, set with the scene (each placement once), and the views left today.
  std::vector<AdsCount> adsCount;
  std::map<AdLocation, std::int32_t> dictionaryAdsCount;
  float timeShowInter = kInitialCooldownSeconds;
  std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
  std::string RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
  std::int32_t interstitialRetryAttempt = 0;
  std::int32_t rewardedRetryAttempt = 0;
  bool isInterstitialAdsInitialized = false;
  bool isRewardedAdsInitialized = false;
  std::int32_t maxRetryAttempts = kMaxInterstitialRetryAttempts;

  static AdsManager* Instance();

  // The start-up routine, run to its end by the splash.
  Task OnInit();
  bool isInitSdk() const { return isInitSdk_; }
  bool IsVideoReady() const;

  // A rewarded view for the game: `onSuccess` runs only when it was completed, and the view is counted.
  void ShowVideoReward(AdLocation location, std::function<void()> onSuccess);
  void ShowRewardBasedVideo(std::string_view placement, std::function<void(bool)> onClosed);
  void ShowIS(std::string_view placement);
  void ShowInterstitial(std::string_view placement);
  void OnResetTimer();

  // Daily quotas: views left today (0 without a quota), the daily count, and storing views left.
  std::int32_t GetCountAds(AdLocation location) const;
  std::int32_t GetCountAdsDefault(AdLocation location) const;
  void SetAdsCount(AdLocation location, std::int32_t value);
  static AdLocation GetKeyByDungeonType(StateSpamEnemy mode);
  // Gives every quota its full count on a new local day and at each local midnight; lives with the service.
  Task OnInitCountAds();

  bool TestAPK() const { return testApk_; }
  void SetTestAPK(bool on) { testApk_ = on; }

  // Whether a rewarded show is on and has not reported yet.
  bool showingRewarded() const { return static_cast<bool>(OnVideoClosed); }

  void Update() override;
  void OnFocus(bool focused) override { hasFocus_ = focused; }
  void OnQuit() override;

 private:
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  Task LoadInterstitialAfter(float seconds);
  Routine RetryLoadRewardedAd(float delaySeconds);
  Routine IEWaitVideoClose();
  // Hands the outcome to the show's requester and forgets it, so a show reports once.
  void ReportVideoClosed(bool earned);
  static int AddToPlainCount(std::string_view key);
  // A completed view counts for the profile's watched total and the power surge.
  static void CountRewardedView();
  void TrackAdRevenue(const AdInfo& info);

  void OnSdkInitialized() override;
  void OnInterstitialLoaded(const std::string& unit, const AdInfo& info) override;
  void OnInterstitialLoadFailed(const std::string& unit, const AdError& error) override;
  void OnInterstitialDisplayFailed(const std::string& unit, const AdError& error,
                                   const AdInfo& info) override;
  void OnInterstitialDisplayed(const std::string& unit, const AdInfo& info) override;
  void OnInterstitialHidden(const std::string& unit, const AdInfo& info) override;
  void OnInterstitialRevenuePaid(const std::string& unit, const AdInfo& info) override;
  void OnRewardedLoaded(const std::string& unit, const AdInfo& info) override;
  void OnRewardedLoadFailed(const std::string& unit, const AdError& error) override;
  void OnRewardedDisplayFailed(const std::string& unit, const AdError& error, const AdInfo& info) override;
  void OnRewardedDisplayed(const std::string& unit, const AdInfo& info) override;
  void OnRewardedClicked(const std::string& unit, const AdInfo& info) override;
  void OnRewardedHidden(const std::string& unit, const AdInfo& info) override;
  void OnRewardedReceivedReward(const std::string& unit, const AdInfo& info) override;
  void OnAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) override;

  bool isInitSdk_ = false;
  bool testApk_ = false;
  bool hasFocus_ = true;
  RoutineHandle retryRoutine_;
};

}  // namespace lf
