#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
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

  // The start-up managers, in the order they load, whatever order the game registers them in: each may
  // read what those before it loaded.
  static constexpr std::array<std::string_view, 18> kManagerOrder{
      "PlayerData",           "HeroData",
      "QuestProgressData",    "SkillDataManager",
      "SummonDataManager",    "ResearchDataManager",
      "GearsDataManager",     "CompanionsDataManager",
      "TutDataManager",       "DailyQuestDataManager",
      "MultiLanguageManager", "BlessingDataManager",
      "AudioManager",         "ChestAdsManager",
      "MineDataManager",      "ShopPackageManager",
      "NavigateManager",      "CoinRewardManager"};

  static Startup& Get();

  // A manager of kManagerOrder takes its place in that order; any other loader runs after all of them,
  // in the order added.
  void AddLoader(std::string manager, Loader load);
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
