/*
 * Exercises the advertisement manager from loading to payout: retry delays, cooldowns, rewarded
 * results, ad-free shortcuts and daily quotas. Start builds the managers and runs the start-up
 * routine over one of two networks. ScriptedAdNetwork answers at once and leaves later events to
 * the test, while LocalAdNetwork takes time to load and puts up a card that can be tapped, closed
 * or destroyed. Results are read from callbacks, stored preferences, the profile and the event
 * log, so a test must let simulated time or frames pass before it looks.
 */
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/time.h"
#include "services/ads/ad_card.h"
#include "services/ads/local_ad_network.h"
#include "services_fixture.h"

namespace lf {
namespace {

// A network the test drives by hand: it notes when loads are asked for, can fail them at once, and
// delivers what the test tells it to.
class ScriptedAdNetwork final : public AdNetwork {
 public:
  std::string_view name() const override { return "Scripted"; }
  std::string countryCode() const override { return "NZ"; }
  void Initialize(AdNetworkListener& l) override {
    listener = &l;
    // Start-up is reported from inside the call, so a test need not wait for this network to come
    // up.
    l.OnSdkInitialized();
  }
  void LoadInterstitial(const std::string& unit) override {
    interLoads.push_back(Time::Get().time);
    // The failure arrives before the load call has returned, so the manager must cope with being
    // called back in the middle of its own request.
    if (failInter) listener->OnInterstitialLoadFailed(unit, *failInter);
  }
  bool IsInterstitialReady(const std::string&) const override { return interReady; }
  void ShowInterstitial(const std::string&, const std::string& placement) override {
    interShows.push_back(placement);
  }
  void LoadRewarded(const std::string& unit) override {
    rewardedLoads.push_back(Time::Get().time);
    if (failRewarded) listener->OnRewardedLoadFailed(unit, *failRewarded);
  }
  // Ready for `readyLooks` looks, then gone: an advertisement that expires between the look and the show.
  bool IsRewardedReady(const std::string&) const override { return readyLooks-- > 0; }
  void ShowRewarded(const std::string&, const std::string&) override { ++rewardedShows; }

  AdNetworkListener* listener = nullptr;
  std::optional<AdError> failInter;
  std::optional<AdError> failRewarded;
  bool interReady = false;
  // Mutable because the const readiness query uses it up. Past zero it goes negative and the
  // answer stays false until a test sets it again.
  mutable int readyLooks = 0;
  std::vector<double> interLoads;
  std::vector<double> rewardedLoads;
  std::vector<std::string> interShows;
  int rewardedShows = 0;
};

std::vector<double> Gaps(const std::vector<double>& times) {
  std::vector<double> gaps;
  // Rounded to whole seconds because loads fall on frame boundaries, a little after the exact
  // delay. Starting at index 1 gives one gap fewer than there are times, and none for an empty
  // list or a single time.
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(std::round(times[i] - times[i - 1]));
  return gaps;
}

class Ads : public testing::ServicesTest {
 protected:
  // The network, the profile and the no-ad callback are in place before OnInit runs. Analytics
  // starts first, so a remote config file that a test needs must be written before this call.
  template <class Network>
  Network& Start() {
    StartAnalytics();
    profile = &managers->AddChild("PlayerData").Add<PlayerData>();
    auto& net = managers->AddChild("AdNetwork").Add<Network>();
    ads = &managers->AddChild("AdsManager").Add<AdsManager>();
    ads->network = net;
    ads->onNoAd = [this] { ++noAd; };
    ads->StartTask(ads->OnInit());
    Frames(1);
    return net;
  }
  AdNetworkListener& Listener(ScriptedAdNetwork& net) { return *net.listener; }
  int Plain(std::string_view key) const { return PrefStore::Current().GetInt(key); }
  // Completed views as the profile and the power surge count them.
  int Counted() const { return profile->GetWatchAdsCount(); }
  int PowerSurgeViews() const { return SecurePlayerPrefs::GetInt(AdsManager::kPowerSurgeViewsKey); }

  AdsManager* ads = nullptr;
  PlayerData* profile = nullptr;
  int noAd = 0;
};

TEST_F(Ads, InterstitialLoadsRetryDoublingThenStop) {
  auto& net = Start<ScriptedAdNetwork>();
  net.failInter = AdError{.code = 500, .name = "Internal"};
  net.interLoads.clear();
  // Starts the retry sequence by hand from a cleared list, so loads made during start-up do not
  // count as gaps.
  Listener(net).OnInterstitialLoadFailed("", *net.failInter);
  Seconds(300);
  // Stands for the failure sent above, which made no entry of its own; the clock had barely moved
  // from zero, and rounding hides the difference. The six delays add up to 126 seconds, so a
  // seventh load, 128 seconds later, would still fall inside the 300 and show up here.
  net.interLoads.insert(net.interLoads.begin(), 0.0);
  EXPECT_EQ(Gaps(net.interLoads), (std::vector<double>{2, 4, 8, 16, 32, 64}));

  // Stopped for good until a dismissal or a display failure asks again.
  net.failInter.reset();
  const auto before = net.interLoads.size();
  Listener(net).OnInterstitialDisplayFailed("", {.code = 1, .name = "Shown"}, {});
  EXPECT_EQ(net.interLoads.size(), before + 1);
}

TEST_F(Ads, ASlowNetworkWithoutFillStopsInterstitialsButKeepsTryingForRewarded) {
  auto& net = Start<LocalAdNetwork>();
  net.loadSeconds = 5;
  net.failLoadsWith = AdError{.code = AdError::kNoFill, .name = "NoFill"};
  // Just long enough for initialisation and one 5-second load of each kind to fail.
  Seconds(LocalAdNetwork::kInitSeconds + 5.1);
  EXPECT_EQ(ads->interstitialRetryAttempt, 1);
  EXPECT_EQ(ads->rewardedRetryAttempt, 1);
  // Each rewarded retry costs its delay plus the 5-second load: 2+5, 4+5 and 8+5 bring the fourth
  // failure after 29 seconds, well inside the 100. The interstitial count stays at 1 because no
  // fill ends its retries.
  Seconds(100);
  EXPECT_EQ(ads->interstitialRetryAttempt, 1);
  EXPECT_GE(ads->rewardedRetryAttempt, 4);
  EXPECT_FALSE(ads->IsVideoReady());

  net.failLoadsWith.reset();
  // Covers the worst case, in which the longest delay of 64 seconds has only just begun, followed
  // by a 5-second load that now succeeds.
  Seconds(64 + 5 + 0.5);
  EXPECT_TRUE(ads->IsVideoReady());
  EXPECT_EQ(ads->rewardedRetryAttempt, 0);
}

TEST_F(Ads, RewardedLoadsRetryForeverCappedAtSixtyFourSeconds) {
  auto& net = Start<ScriptedAdNetwork>();
  net.failRewarded = AdError{.code = 500, .name = "Internal"};
  // Seeded with the present time, so the first gap measures the delay from the failure sent next
  // to the first retry.
  net.rewardedLoads = {Time::Get().time};
  Listener(net).OnRewardedLoadFailed("", *net.failRewarded);
  // The extra second lets the eighth load, due on the last boundary, land before the list is read.
  Seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 1);
  EXPECT_EQ(Gaps(net.rewardedLoads), (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));

  // A load that succeeds starts the sequence again.
  Listener(net).OnRewardedLoaded("", {});
  net.rewardedLoads = {Time::Get().time};
  Listener(net).OnRewardedLoadFailed("", *net.failRewarded);
  Seconds(2.5);
  EXPECT_EQ(Gaps(net.rewardedLoads), (std::vector<double>{2}));
}

TEST_F(Ads, InterstitialsWaitForTheCooldownAndTheRemoveAdsOffer) {
  WriteFile(std::string(RemoteConfigFile::kFileName), "{\"time_show_inter\": 60}");
  auto& net = Start<ScriptedAdNetwork>();
  net.interReady = true;
  ads->ShowIS("ad_inter_defeat");
  // The 60 seconds in the config do not shorten the first wait: a show is still refused at 179
  // seconds and goes through at 180.5.
  Seconds(179);
  ads->ShowIS("ad_inter_defeat");
  EXPECT_TRUE(net.interShows.empty());

  Seconds(1.5);
  // Four earlier shows make the next one the fifth, which sends the milestone event to both the
  // analytics and the attribution log.
  PrefStore::Current().SetInt(AdsManager::kTotalInterKey, 4);
  ads->ShowIS("ad_inter_defeat");
  ASSERT_EQ(net.interShows, (std::vector<std::string>{"ad_inter_defeat"}));
  EXPECT_EQ(Plain(AdsManager::kTotalInterKey), 5);
  EXPECT_EQ(Logged("show_inter"), 1);
  EXPECT_EQ(Logged("Inter_Reach_5"), 1);
  EXPECT_EQ(Logged("Inter_Reach_5", "attribution"), 1);

  // The remote cooldown now applies, measured in real time.
  Time::Get().timeScale = 0;
  // One second short of the 60 in the config, so this show is refused; the 1.5 seconds further on
  // carry it past the limit.
  Seconds(59);
  ads->ShowIS("ad_inter_defeat");
  EXPECT_EQ(net.interShows.size(), 1u);
  Seconds(1.5);
  // The cooldown is over by now, so only this preference can hold the show back. Once it is
  // cleared the same call succeeds with no further wait, which means the refusal did not restart
  // the cooldown.
  PrefStore::Current().SetInt(AdsManager::kRemoveInterstitialsKey, 1);
  ads->ShowIS("ad_inter_defeat");
  EXPECT_EQ(net.interShows.size(), 1u);
  PrefStore::Current().SetInt(AdsManager::kRemoveInterstitialsKey, 0);
  ads->ShowIS("ad_inter_defeat");
  EXPECT_EQ(net.interShows.size(), 2u);
}

TEST_F(Ads, ARewardedCardClosedEarlyEarnsNothingUnlessTapped) {
  auto& net = Start<LocalAdNetwork>();
  Seconds(LocalAdNetwork::kInitSeconds + LocalAdNetwork::kDefaultLoadSeconds + 0.1);
  ASSERT_TRUE(ads->IsVideoReady());
  int paid = 0;
  ads->ShowVideoReward(AdLocation::Spin, [&] { ++paid; });
  ASSERT_NE(net.card(), nullptr);
  // Closes the card before its countdown has run out, so the view is unearned.
  Seconds(2);
  net.card()->btnCloseAd->onClick.Emit();
  Seconds(0.5);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Counted(), 0);
  EXPECT_EQ(PowerSurgeViews(), 0);
  EXPECT_EQ(noAd, 1);
  // The total counts completed views, while the two events below are logged for a show whether or
  // not it earned anything.
  EXPECT_EQ(Plain(AdsManager::kTotalRewardedKey), 0);
  EXPECT_EQ(Logged("videoAds"), 1);
  EXPECT_EQ(Logged("ad_impression"), 1);

  // A tap on the advertisement itself counts the view, closed early or not.
  Seconds(LocalAdNetwork::kDefaultLoadSeconds + 0.1);
  ads->ShowVideoReward(AdLocation::Spin, [&] { ++paid; });
  net.card()->btnArt->onClick.Emit();
  net.card()->btnCloseAd->onClick.Emit();
  Seconds(0.5);
  EXPECT_EQ(paid, 1);
  paid = 0;

  // A card lost with its scene ends its show cut short.
  Seconds(LocalAdNetwork::kDefaultLoadSeconds + 0.1);
  ads->ShowVideoReward(AdLocation::Spin, [&] { ++paid; });
  ASSERT_NE(net.card(), nullptr);
  net.card()->node().Destroy();
  // Waits past the full countdown, so a payout still pending from the destroyed card would be
  // caught.
  Seconds(AdCard::kCountdownSeconds + 0.5);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(noAd, 2);
}

TEST_F(Ads, ARewardedCardWatchedToTheEndPaysOnce) {
  auto& net = Start<LocalAdNetwork>();
  Seconds(LocalAdNetwork::kInitSeconds + LocalAdNetwork::kDefaultLoadSeconds + 0.1);
  // Views counted in an earlier run, before the power surge has read them back.
  SecurePlayerPrefs::SetInt(AdsManager::kPowerSurgeViewsKey, 7);
  int paid = 0;
  ads->ShowVideoReward(AdLocation::DungeonGem, [&] { ++paid; });
  Seconds(AdCard::kCountdownSeconds + 0.5);
  // The card takes itself down when the countdown ends, with no tap on its close button.
  EXPECT_EQ(net.card(), nullptr);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Counted(), 1);
  // One is added to the stored 7; counting from zero would have overwritten the earlier views with
  // 1.
  EXPECT_EQ(PowerSurgeViews(), 8);
  EXPECT_EQ(noAd, 0);
  EXPECT_EQ(Plain(AdsManager::kTotalRewardedKey), 1);
  // The next one is loading again.
  Seconds(LocalAdNetwork::kDefaultLoadSeconds + 0.1);
  EXPECT_TRUE(ads->IsVideoReady());
}

// One order of network events during a show, with the single result the callback must receive.
struct ShowCase {
  const char* name;
  bool clicked;
  bool rewardAfterDismissal;  // the reward arrives while the game is still out of focus
  bool earned;
};

TEST_F(Ads, AShowReportsOnceWhenItIsOver) {
  const ShowCase cases[] = {
      {"dismissed unwatched", false, false, false},
      {"clicked, then dismissed", true, false, true},
      {"reward after the dismissal", false, true, true},
  };
  auto& net = Start<ScriptedAdNetwork>();
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<bool> reports;
    // Two positive looks let the show reach the network. With one, as in
    // ARewardedAdGoneAtTheShowReportsFalse, the advertisement is gone before it can be shown.
    net.readyLooks = 2;
    ads->ShowRewardBasedVideo("Spin", [&](bool earned) { reports.push_back(earned); });
    ASSERT_EQ(net.rewardedShows, 1);
    net.rewardedShows = 0;
    if (c.clicked) Listener(net).OnRewardedClicked("", {});
    // The advertisement covers the game, so the result is held until focus returns. That leaves
    // room for a reward that arrives after the dismissal; reporting at the dismissal would give
    // false in the third case.
    runtime->SendFocus(false);
    Listener(net).OnRewardedHidden("", {});
    if (c.rewardAfterDismissal) Listener(net).OnRewardedReceivedReward("", {});
    Frames(2);
    EXPECT_TRUE(reports.empty());
    runtime->SendFocus(true);
    Frames(2);
    // Comparing the whole list also catches a second report.
    EXPECT_EQ(reports, std::vector<bool>{c.earned});
  }
}

TEST_F(Ads, ARewardedAdGoneAtTheShowReportsFalse) {
  auto& net = Start<ScriptedAdNetwork>();
  net.readyLooks = 1;
  int paid = 0;
  ads->ShowVideoReward(AdLocation::Revive, [&] { ++paid; });
  EXPECT_EQ(net.rewardedShows, 0);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(noAd, 1);
  // A show that failed to start must not leave the manager believing one is still on screen.
  EXPECT_FALSE(ads->showingRewarded());
}

TEST_F(Ads, WithoutAdvertisementsARewardedActionRunsAtOnce) {
  enum class Way { RemoveOffer, TestMode, CheatVideo };
  for (const Way way : {Way::RemoveOffer, Way::TestMode, Way::CheatVideo}) {
    SCOPED_TRACE(static_cast<int>(way));
    auto& net = Start<ScriptedAdNetwork>();
    // Written in every round, including the 0, because the preference outlasts the managers and
    // would otherwise carry into the next way.
    PrefStore::Current().SetInt(AdsManager::kRemoveRewardedKey, way == Way::RemoveOffer ? 1 : 0);
    ads->SetTestAPK(way == Way::TestMode);
    ads->isCheatVideo = way == Way::CheatVideo;
    int paid = 0;
    // The surge count lives in stored preferences and grows from round to round, so it is compared
    // as a difference. The profile is built anew each time and counts from zero.
    const int surgeBefore = PowerSurgeViews();
    ads->ShowVideoReward(AdLocation::Summon, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(PowerSurgeViews(), surgeBefore + 1);
    EXPECT_EQ(net.rewardedShows, 0);
    EXPECT_EQ(Plain(AdsManager::kTotalRewardedKey), 0);
    // Start adds its children to this root, so each round needs an empty one; the frame between
    // lets the old managers go first.
    managers->Destroy();
    Frames(1);
    managers = &scene->AddRoot("Managers");
  }
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

TEST_F(Ads, DailyQuotasComeBackOnANewLocalDay) {
  using namespace std::chrono;
  // Ten in the morning, local time.
  const auto morning = sys_days(2026y / 3 / 14) + 10h;
  // The clock takes UTC, so the local offset is subtracted: at an offset of +13 hours, ten in the
  // morning on the 14th is 21:00 UTC on the 13th.
  auto owned = std::make_unique<ManualClock>(morning - CalendarClock::Get().LocalOffset(morning));
  // Ownership passes to CalendarClock on the next line; this reference keeps the clock adjustable
  // and is valid only while that clock stays installed.
  ManualClock& clock = *owned;
  CalendarClock::Set(std::move(owned));
  // Plays a fresh launch: the managers are rebuilt with full quotas configured, while the stored
  // preferences stay, so a count that survives must have come from storage.
  auto restart = [&] {
    managers->Destroy();
    Frames(1);
    managers = &scene->AddRoot("Managers");
    auto& net = managers->AddChild("AdNetwork").Add<ScriptedAdNetwork>();
    ads = &managers->AddChild("AdsManager").Add<AdsManager>();
    ads->network = net;
    ads->adsCount = {{AdLocation::DungeonGem, 3}, {AdLocation::DungeonGold, 2}};
    ads->StartTask(ads->OnInit());
    Frames(1);
  };
  restart();
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 3);
  EXPECT_EQ(ads->GetCountAds(AdLocation::Spin), 0);
  EXPECT_EQ(ads->GetCountAdsDefault(AdLocation::Spin), 0);

  ads->SetAdsCount(AdLocation::DungeonGem, 1);
  // Noon on the same local day, so the restart must keep the count at 1 and not refill it to 3.
  clock.Advance(2h);
  restart();
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 1);
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGold), 2);

  // Midnight passes while the game runs.
  const auto now = clock.UtcNow();
  // Moves to one second past the next local midnight. UTC time is shifted to local, cut down to
  // the start of its day, moved on a day and shifted back: from noon on the 14th this gives
  // 00:00:01 local on the 15th.
  clock.SetNow(floor<days>(now + clock.LocalOffset(now)) + days(1) - clock.LocalOffset(now) + 1s);
  Frames(1);
  EXPECT_EQ(ads->GetCountAds(AdLocation::DungeonGem), 3);
  EXPECT_EQ(SecurePlayerPrefs::GetString(AdsManager::kDayOpenGameKey), "2026-03-15");

  // Normal play has no placement of its own and falls back to the gem dungeon's.
  EXPECT_EQ(AdsManager::GetKeyByDungeonType(StateSpamEnemy::Normal), AdLocation::DungeonGem);
  EXPECT_EQ(AdsManager::GetKeyByDungeonType(StateSpamEnemy::DungeonGem), AdLocation::DungeonGem);
  EXPECT_EQ(AdsManager::GetKeyByDungeonType(StateSpamEnemy::DungeonTrait), AdLocation::DungeonTrait);
}

}  // namespace
}  // namespace lf
