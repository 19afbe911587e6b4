#pragma once

#include <string>
#include <string_view>

#include "engine/time/behaviour.h"

namespace lf {

// What the network reports with a notification about one advertisement.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string format;    // "INTER" or "REWARDED"
  double revenue = 0.0;  // US dollars
};

struct AdError {
  // The network had no advertisement to give: not worth asking again soon.
  static constexpr int kNoFill = 204;
  int code = 0;
  std::string name;
};

// The notifications of the advertising network, delivered on the main thread.
class AdNetworkListener {
 public:
  virtual ~AdNetworkListener() = default;
  virtual void OnSdkInitialized() = 0;

  virtual void OnInterstitialLoaded(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnInterstitialLoadFailed(const std::string& unit, const AdError& error) = 0;
  virtual void OnInterstitialDisplayFailed(const std::string& unit, const AdError& error,
                                           const AdInfo& info) = 0;
  virtual void OnInterstitialDisplayed(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnInterstitialHidden(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnInterstitialRevenuePaid(const std::string& unit, const AdInfo& info) = 0;

  virtual void OnRewardedLoaded(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnRewardedLoadFailed(const std::string& unit, const AdError& error) = 0;
  virtual void OnRewardedDisplayFailed(const std::string& unit, const AdError& error, const AdInfo& info) = 0;
  virtual void OnRewardedDisplayed(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnRewardedClicked(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnRewardedHidden(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnRewardedReceivedReward(const std::string& unit, const AdInfo& info) = 0;
  virtual void OnAdRevenuePaidEvent(const std::string& unit, const AdInfo& info) = 0;
};

// The advertising network: initialises, loads and shows one interstitial and one rewarded advertisement per
// unit, and tells its listener how each step went. A component, so that it can take time.
class AdNetwork : public Behaviour {
 public:
  // The network's name, as the revenue reports carry it.
  virtual std::string_view name() const = 0;
  virtual std::string countryCode() const = 0;
  // Starts the network; OnSdkInitialized follows. The listener must outlive the network's use of it.
  virtual void Initialize(AdNetworkListener& listener) = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

  virtual void LoadRewarded(const std::string& unit) = 0;
  virtual bool IsRewardedReady(const std::string& unit) const = 0;
  virtual void ShowRewarded(const std::string& unit, const std::string& placement) = 0;
};

}  // namespace lf
