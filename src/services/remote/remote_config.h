#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/remote/remote_config_service.h"

namespace lf {

// The keys of the remote values.
struct RemoteKey {
  static constexpr std::string_view TimeShowInter = "time_show_inter";
  static constexpr std::string_view ShowInter = "show_inter";
  static constexpr std::string_view VersionCurrent = "version_current";
  static constexpr std::string_view APPID_IOS = "app_id";
  static constexpr std::string_view APPID_ANDROID = "app_id_android";
  static constexpr std::string_view LOCK_FEATURE = "lock_feature";
  static constexpr std::string_view ShowPackInGame = "show_pack_ingame";
  static constexpr std::string_view ShowATT = "show_att";
  static constexpr std::string_view LevleShowATT = "level_show_att";
  static constexpr std::string_view ShowAdOpenApp = "show_ad_open_app";
  static constexpr std::string_view SpamAds = "spam_ads";
  static constexpr std::string_view SendEvent = "send_event";
};

// The built-in values, which stand until a fetch succeeds and for every key it does not bring.
struct RemoteValue {
  static constexpr std::int64_t TimeShowInter = 180;  // seconds
  static constexpr std::int64_t ShowInter = 0;
  static constexpr std::int64_t VersionCurrent = 0;
  // The store listing's identifiers; empty until the game has one.
  static constexpr std::string_view APPID_IOS = "";
  static constexpr std::string_view APPID_ANDROID = "";
  static constexpr std::int64_t LOCK_FEATURE = 0;
  static constexpr std::int64_t ShowPackInGame = 3;
  static constexpr std::int64_t ShowATT = 1;
  static constexpr std::int64_t LevleShowATT = 1;
  static constexpr std::int64_t ShowAdOpenApp = 0;
  static constexpr std::int64_t SpamAds = 1;
  static constexpr std::int64_t SendEvent = 1;
};

// The client of the remote configuration: hands the service the built-in values, fetches once at start-up
// and answers typed reads. Every read falls back to the caller's default until a fetch has succeeded, and
// while the analytics front is not initialised (`analyticsReady`). Made by the analytics front after its
// dependency check; main thread.
class RemoteConfig {
 public:
  RemoteConfig(std::shared_ptr<RemoteConfigService> service, std::function<bool()> analyticsReady);

  // Hands over the defaults and starts the fetch; a second call only logs.
  void Init();
  void FetchDataAsync();
  // Reads the end of a fetch; true when the fetched values were activated.
  bool FetchComplete(const RemoteFetchTask& task);

  double GetDoubleValue(std::string_view key, double fallback) const;
  std::int64_t GetLongValue(std::string_view key, std::int64_t fallback) const;
  std::string GetStringValue(std::string_view key, std::string_view fallback) const;
  bool GetBooleanValue(std::string_view key, bool fallback) const;

  // Seconds of interstitial cooldown.
  std::int32_t TimeShowInter() const;
  // Whether the chatty events are sent: only a remote 1 means on.
  bool isSendEvent() const;
  bool isStopShowInter() const;
  bool isShowAdOpenApp() const;
  std::string app_id_ios() const;
  std::string app_id_android() const;
  bool isLockFeature() const { return false; }

  bool IsInit() const { return isInit_; }
  const RemoteTable& defaults() const { return defaults_; }

 private:
  bool Ready(std::string_view reader, std::string_view fallback) const;
  // A read through the service: the caller's default when not ready or on any error, which is logged.
  template <class T, class Convert>
  T Read(std::string_view reader, std::string_view key, T fallback, std::string_view fallbackText,
         Convert convert) const;

  std::shared_ptr<RemoteConfigService> service_;
  std::function<bool()> analyticsReady_;
  RemoteTable defaults_;
  bool isInit_ = false;
};

}  // namespace lf
