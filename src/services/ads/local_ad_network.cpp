/*
 * Simulates an advertising network inside the game: a load is a timer that sets one flag per
 * format, and a show clears that flag and opens a card. Results go back through the listener that
 * Initialize stores, so it has to run before loads and shows. The card's callbacks later report
 * the reward, the click and the closing.
 */
#include "services/ads/local_ad_network.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "services/ads/ad_card.h"

namespace lf {
namespace {
constexpr std::string_view kInterFormat = "INTER";
constexpr std::string_view kRewardedFormat = "REWARDED";
}  // namespace

void LocalAdNetwork::Initialize(AdNetworkListener& listener) {
  listener_ = &listener;
  // self is a parameter because a coroutine keeps its parameters in its own frame; a capture would
  // die with the temporary lambda during the wait.
  StartTask([](LocalAdNetwork* self) -> Task {
    co_await WaitRealSeconds{kInitSeconds};
    self->listener_->OnSdkInitialized();
  }(this));
}

// Takes the unit by value so that it outlives the caller's string during the wait. failLoadsWith
// is read after the wait, so setting it also fails loads already under way; a failed load leaves
// an earlier loaded flag as it was.
Task LocalAdNetwork::LoadAfterDelay(bool rewarded, std::string unit) {
  co_await WaitRealSeconds{loadSeconds};
  if (failLoadsWith) {
    if (rewarded) {
      listener_->OnRewardedLoadFailed(unit, *failLoadsWith);
    } else {
      listener_->OnInterstitialLoadFailed(unit, *failLoadsWith);
    }
    co_return;
  }
  (rewarded ? rewardedLoaded_ : interstitialLoaded_) = true;
  // The flag is set by now, so a listener that asks for readiness inside its callback gets true.
  if (rewarded) {
    listener_->OnRewardedLoaded(unit, Info(unit, {}, true));
  } else {
    listener_->OnInterstitialLoaded(unit, Info(unit, {}, false));
  }
}

void LocalAdNetwork::LoadInterstitial(const std::string& unit) { StartTask(LoadAfterDelay(false, unit)); }
// Readiness is per format, not per unit: loading one unit makes any interstitial unit ready.
bool LocalAdNetwork::IsInterstitialReady(const std::string&) const { return interstitialLoaded_; }
void LocalAdNetwork::LoadRewarded(const std::string& unit) { StartTask(LoadAfterDelay(true, unit)); }
bool LocalAdNetwork::IsRewardedReady(const std::string&) const { return rewardedLoaded_; }

AdInfo LocalAdNetwork::Info(const std::string& unit, const std::string& placement, bool rewarded) const {
  return {.adUnitId = unit,
          .networkName = std::string(name()),
          .placement = placement,
          .format = std::string(rewarded ? kRewardedFormat : kInterFormat)};
}

void LocalAdNetwork::ShowInterstitial(const std::string& unit, const std::string& placement) {
  // A card still on screen refuses the show without spending the loaded flag, so that
  // advertisement can be shown later.
  if (!interstitialLoaded_ || card_.get()) {
    listener_->OnInterstitialDisplayFailed(unit, {.code = -1, .name = "NotReady"},
                                           Info(unit, placement, false));
    return;
  }
  interstitialLoaded_ = false;
  OpenCard(unit, placement, false);
}

void LocalAdNetwork::ShowRewarded(const std::string& unit, const std::string& placement) {
  if (!rewardedLoaded_ || card_.get()) {
    listener_->OnRewardedDisplayFailed(unit, {.code = -1, .name = "NotReady"}, Info(unit, placement, true));
    return;
  }
  rewardedLoaded_ = false;
  OpenCard(unit, placement, true);
}

void LocalAdNetwork::OpenCard(const std::string& unit, const std::string& placement, bool rewarded) {
  Scene* scene = Runtime::Current().scenes().active();
  Scene& host = scene ? *scene : Runtime::Current().scenes().kept();
  AdCard* card = nullptr;
  {
    Runtime::BuildScope building;
    Node& root = host.AddRoot("AdCard");
    card = &root.Add<AdCard>();
    card->Build(root);
  }
  card_ = Ref<AdCard>(card);
  const AdInfo info = Info(unit, placement, rewarded);
  card->Begin(
      rewarded,
      [self = Ref<LocalAdNetwork>(this), info, rewarded](bool completed) {
        // Null once the network is gone; the card's result is then dropped.
        LocalAdNetwork* network = self.get();
        if (!network || !network->listener_) return;
        AdNetworkListener* listener_ = network->listener_;
        if (rewarded) {
          // The reward is reported before the closing; a view that was not completed reports only
          // the closing.
          if (completed) listener_->OnRewardedReceivedReward(info.adUnitId, info);
          listener_->OnRewardedHidden(info.adUnitId, info);
        } else {
          listener_->OnInterstitialHidden(info.adUnitId, info);
        }
      },
      [self = Ref<LocalAdNetwork>(this), info, rewarded] {
        LocalAdNetwork* network = self.get();
        if (rewarded && network && network->listener_)
          network->listener_->OnRewardedClicked(info.adUnitId, info);
      });
  if (rewarded) {
    listener_->OnRewardedDisplayed(unit, info);
    listener_->OnAdRevenuePaidEvent(unit, info);
  } else {
    listener_->OnInterstitialDisplayed(unit, info);
    listener_->OnInterstitialRevenuePaid(unit, info);
  }
}

}  // namespace lf
