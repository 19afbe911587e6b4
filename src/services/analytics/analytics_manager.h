#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/named_enum.h"
#include "data/tables/item_type.h"
#include "engine/time/behaviour.h"
#include "services/analytics/analytics_service.h"
#include "services/remote/remote_config.h"

namespace lf {

// Where a gem income or spending, or a quest, was reported from.
LF_NAMED_ENUM(LocationMessageType, int32_t, (kill_enemy_per_level, 0), (daily_reward, 1), (quest, 2),
              (lucky_spin, 3), (daily_quest, 4), (dungeon_evil_hunt, 5), (mine_dirt_gem, 6),
              (mine_Pickaxe_reward, 7), (fly_chest, 8), (pack_free_gem, 9), (pack_ad_gem, 10),
              (minipack_free, 11), (gear_summon_500, 12), (gear_summon_1500, 13), (skills_summon_500, 14),
              (skills_summon_1500, 15), (companions_summon_500, 16), (companions_summon_1500, 17),
              (unlock_hero, 18), (rank_up_hero, 19), (time_skip_research, 20), (quest_number, 21),
              (not_location, 22), (reset_mastery, 23))

struct EventName {
  static constexpr std::string_view videoAds = "videoAds";
  static constexpr std::string_view earn_virtual_currency = "earn_virtual_currency";
  static constexpr std::string_view spend_virtual_currency = "spend_virtual_currency";
  static constexpr std::string_view winrate = "winrate";
  static constexpr std::string_view quest_complete = "quest_complete";
  static constexpr std::string_view show_video = "show_video";
  static constexpr std::string_view show_inter = "show_inter";
  static constexpr std::string_view ad_impression = "ad_impression";
  static constexpr std::string_view login = "login";
  static constexpr std::string_view Inter_Reach_5 = "Inter_Reach_5";
  static constexpr std::string_view Inter_Reach_10 = "Inter_Reach_10";
  static constexpr std::string_view Inter_Reach_15 = "Inter_Reach_15";
  static constexpr std::string_view RV_Reach_5 = "RV_Reach_5";
  static constexpr std::string_view RV_Reach_10 = "RV_Reach_10";
  static constexpr std::string_view RV_Reach_15 = "RV_Reach_15";
};

struct EventParameter {
  static constexpr std::string_view location = "location";
  static constexpr std::string_view itemsID = "itemsID";
  static constexpr std::string_view value = "value";
  static constexpr std::string_view level = "level";
  static constexpr std::string_view status = "status";
  static constexpr std::string_view time = "time";
  static constexpr std::string_view gameMode = "gameMode";
  static constexpr std::string_view quest_number = "quest_number";
};

struct UserProperty {
  static constexpr std::string_view sign_up_method = "sign_up_method";
};

// Keeps nothing but a line in the log when the analytics come up: the game sends no push messages.
class PushMessage {
 public:
  void OnInit();
};

// The game's front to the analytics and attribution services: starts them after their dependency check,
// owns the remote configuration client, and offers one operation per event the game reports. Nothing is
// sent before the start-up routine has initialised it, and the remote switch "send_event" silences the
// chatty events. A scene component found in the loaded scenes on first use; main thread.
class AnalyticsManager : public Behaviour {
 public:
  static constexpr float kDependencyCheckSeconds = 5.0f;
  static constexpr std::int64_t kSessionTimeoutSeconds = 30 * 60;
  static constexpr std::int32_t kGemEarnLimit = 100000;
  static constexpr std::int32_t kGemSpendLimit = 300000;

  // Set before start-up: the services behind the front.
  std::shared_ptr<AnalyticsService> service;
  std::shared_ptr<RemoteConfigService> remoteService;

  bool IsInit = false;
  std::unique_ptr<RemoteConfig> remote;
  std::unique_ptr<PushMessage> message;

  static AnalyticsManager* instance();

  // The start-up routine, run to its end by the splash.
  Task OnInit();

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
  void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value);
  void LogEvent(std::string_view name, std::string_view parameterName, double value);
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);

  void videoAds(std::string_view location);
  void Gem_earn_virtual_currency(std::string_view value, std::string_view location, ItemType itemType,
                                 RewardType rewardType);
  void Gem_spend_virtual_currency(std::string_view value, std::string_view location);
  void winrate(std::string_view mode, std::string_view level, std::string_view status, std::string_view time);
  void quest_complete(std::string_view questIndex);
  // One of the reach events: logged, then sent to the attribution service.
  void ReachEvent(std::string_view name);
  void LogEventAttribution(std::string_view name);

  // The remote values the game reads, with their built-in values when there is no client.
  static std::int32_t TimeShowInter();
  static bool isSendEvent();

 private:
  void Initialise();
  // Whether the currency value may be sent: unreadable and infinite values are, others below `limit`.
  static bool CurrencyBelowLimit(std::string_view value, std::int32_t limit);
};

}  // namespace lf
