#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/routine.h"

namespace lf {

// What the splash brings up, in order, filled by the game when it starts: the start-up managers' loaders
// (the profile first: later loaders read it), the localization tables, analytics and advertisements.
// The splash knows the order of the steps; the game knows the managers.
class Startup {
 public:
  using Loader = std::function<void()>;

  static Startup& Get();

  void AddLoader(std::string manager, Loader load) {
    loaders_.emplace_back(std::move(manager), std::move(load));
  }
  std::function<bool()> localizationLoaded;
  std::function<Task()> initAnalytics;
  std::function<Task()> initAds;
  std::function<bool()> adsReady;
  std::function<bool()> rewardedVideoReady;

  // Runs every loader in order; one that fails is logged and the next goes on.
  static void LoadManagers();
  static bool LocalizationLoaded();
  static Task InitAnalytics();
  static Task InitAds();
  static bool AdsReady();
  static bool RewardedVideoReady();

  const std::vector<std::pair<std::string, Loader>>& loaders() const { return loaders_; }

 private:
  std::vector<std::pair<std::string, Loader>> loaders_;
};

}  // namespace lf
