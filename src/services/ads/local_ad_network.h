#pragma once

#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "services/ads/ad_card.h"
#include "services/ads/ad_network.h"

namespace lf {

// The game's own advertising network. A load takes `loadSeconds` of real time and then reports back; a
// show puts the game's full-screen card over everything (AdCard), whose three-second countdown earns a
// rewarded one its reward. Tests make it slow (`loadSeconds`) or failing (`failLoadsWith`).
class LocalAdNetwork final : public AdNetwork {
 public:
  static constexpr float kDefaultLoadSeconds = 1.0f;
  static constexpr float kInitSeconds = 0.2f;

  float loadSeconds = kDefaultLoadSeconds;
  // Every load fails with this error while it is set.
  std::optional<AdError> failLoadsWith;

  std::string_view name() const override { return "Lanternfall"; }
  std::string countryCode() const override { return ""; }
  void Initialize(AdNetworkListener& listener) override;

  void LoadInterstitial(const std::string& unit) override;
  bool IsInterstitialReady(const std::string& unit) const override;
  void ShowInterstitial(const std::string& unit, const std::string& placement) override;

  void LoadRewarded(const std::string& unit) override;
  bool IsRewardedReady(const std::string& unit) const override;
  void ShowRewarded(const std::string& unit, const std::string& placement) override;

  // The card on screen, if any.
  AdCard* card() const { return card_.get(); }
  // Takes the loaded rewarded advertisement away, as a network does when one expires.
  void ExpireRewarded() { rewardedLoaded_ = false; }

 private:
  struct Slot {
    std::string unit;
    bool loading = false;
  };
  Task LoadAfterDelay(bool rewarded, std::string unit);
  AdInfo Info(const std::string& unit, const std::string& placement, bool rewarded) const;
  void OpenCard(const std::string& unit, const std::string& placement, bool rewarded);

  AdNetworkListener* listener_ = nullptr;  // not owned: the manager that started the network
  bool interstitialLoaded_ = false;
  bool rewardedLoaded_ = false;
  Ref<AdCard> card_;
};

}  // namespace lf
