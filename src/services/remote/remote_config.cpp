/*
 * Fetches remote settings and answers typed reads that fall back to a given default. Init passes
 * the built-in table to the service and starts a fetch; FetchComplete judges the result, and only
 * a success activates the values and sets the flag that opens the reads. A read then checks
 * readiness, asks the service for the key and converts what it finds to the wanted type.
 * Converters report unusable values by throwing, and the readers catch that, so a bad remote value
 * ends as the default and not as an exception in the caller.
 */
#include "services/remote/remote_config.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/log.h"

namespace lf {
namespace {

constexpr std::int32_t kFallbackTimeShowInterSeconds = 180;

// Clamps instead of cutting off the upper bits: 4294967297 becomes 2147483647, whereas a plain
// narrowing would turn it into 1 and switch on a setting that is compared with 1.
std::int32_t SaturateToInt32(std::int64_t value) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < lo ? lo : value > hi ? hi : value);
}

// Converts each kind of remote value to a whole number. Text must be a whole number from its first
// character to its last, so "180" works while "180s", " 180" and "true" throw.
std::int64_t ToLong(const RemoteScalar& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* number = std::get_if<double>(&value)) {
    if (!std::isfinite(*number)) throw std::invalid_argument("not a finite number");
    // The fraction is dropped toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<std::int64_t>(*number);
  }
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  const std::string& text = std::get<std::string>(value);
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc{} || end != text.data() + text.size())
    throw std::invalid_argument("not a whole number");
  return parsed;
}

double ToDouble(const RemoteScalar& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
  const std::string& text = std::get<std::string>(value);
  std::size_t used = 0;
  // stod throws by itself on text that starts with no number or is out of range. It also accepts a
  // number followed by other text, so the count of used characters is compared: "1.5x" uses 3 of 4
  // and is refused.
  const double parsed = std::stod(text, &used);
  if (used != text.size()) throw std::invalid_argument("not a number");
  return parsed;
}

// Every kind has a text form, so a value of another type is turned into text and not refused. A
// flag becomes "true" or "false", and a double takes its shortest form, such as 0.5.
std::string ToText(const RemoteScalar& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return fmt::format("{}", std::get<double>(value));
}

// Text counts only as exactly "true" or "false"; "1" or "True" throws, and the reader gives its
// default. Numbers are true when they are not 0.
bool ToBool(const RemoteScalar& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (*text == "true") return true;
    if (*text == "false") return false;
    throw std::invalid_argument("not a flag");
  }
  return ToDouble(value) != 0.0;
}

}  // namespace

RemoteConfig::RemoteConfig(std::shared_ptr<RemoteConfigService> service, std::function<bool()> analyticsReady)
    : service_(std::move(service)), analyticsReady_(std::move(analyticsReady)) {
  // The table pairs every key with its built-in value. A new setting needs an entry here as well
  // as its two constants, or the service gets no default for it.
  defaults_ = {
      {std::string(RemoteKey::TimeShowInter), RemoteValue::TimeShowInter},
      {std::string(RemoteKey::ShowInter), RemoteValue::ShowInter},
      {std::string(RemoteKey::VersionCurrent), RemoteValue::VersionCurrent},
      {std::string(RemoteKey::APPID_IOS), std::string(RemoteValue::APPID_IOS)},
      {std::string(RemoteKey::APPID_ANDROID), std::string(RemoteValue::APPID_ANDROID)},
      {std::string(RemoteKey::LOCK_FEATURE), RemoteValue::LOCK_FEATURE},
      {std::string(RemoteKey::ShowPackInGame), RemoteValue::ShowPackInGame},
      {std::string(RemoteKey::ShowATT), RemoteValue::ShowATT},
      {std::string(RemoteKey::LevleShowATT), RemoteValue::LevleShowATT},
      {std::string(RemoteKey::ShowAdOpenApp), RemoteValue::ShowAdOpenApp},
      {std::string(RemoteKey::SpamAds), RemoteValue::SpamAds},
      {std::string(RemoteKey::SendEvent), RemoteValue::SendEvent},
  };
}

// The flag tested here is set by a successful fetch and not by this call. A call made before that
// hands over the defaults again and starts another fetch, which also allows a retry after a
// failure.
void RemoteConfig::Init() {
  if (isInit_) {
    log::Info("RemoteConfig already initialized.");
    return;
  }
  if (!service_) {
    log::Error("RemoteConfig: the remote configuration service is missing");
    return;
  }
  service_->SetDefaults(defaults_, [](bool taken) {
    if (taken) {
      log::Info("RemoteConfig: defaults set");
    } else {
      log::Error("RemoteConfig: the defaults were not taken");
    }
  });
  // The fetch starts without waiting for the answer about the defaults, whose callback only logs.
  FetchDataAsync();
}

void RemoteConfig::FetchDataAsync() {
  service_->Fetch([this](const RemoteFetchTask& task) { FetchComplete(task); });
}

// Tells two levels apart: the task may be cancelled or faulted, and a task that did complete still
// carries a status of its own. Only Success goes past the switch; every other outcome returns
// false and leaves the flag as it was, so an earlier success stays in force.
bool RemoteConfig::FetchComplete(const RemoteFetchTask& task) {
  if (task.state == RemoteFetchTask::State::Cancelled) {
    log::Error("RemoteConfig: fetch cancelled");
    return false;
  }
  if (task.state == RemoteFetchTask::State::Faulted) {
    log::Error("RemoteConfig: fetch encountered an error: {}", task.error);
    return false;
  }
  log::Info("RemoteConfig: fetch completed");
  switch (task.info.status) {
    case RemoteFetchInfo::Status::Pending:
      log::Info("Latest fetch call is still pending.");
      return false;
    case RemoteFetchInfo::Status::Throttled:
      log::Info("Fetch throttled until {}", task.info.throttledUntil.time_since_epoch().count());
      return false;
    case RemoteFetchInfo::Status::Failure:
      log::Info("Fetch failed for an unknown reason.");
      return false;
    case RemoteFetchInfo::Status::Success:
      break;
  }
  // Activation comes before the flag, so that reads are not let through before the fetched values
  // have been put in use.
  service_->Activate();
  log::Info("Remote data loaded successfully (last fetch time: {}).",
            task.info.fetchTime.time_since_epoch().count());
  isInit_ = true;
  return true;
}

// Checked anew at each read, because the analytics side can become ready after the fetch has
// finished. An empty analyticsReady function counts as not ready. Both arguments serve the log
// line alone.
bool RemoteConfig::Ready(std::string_view reader, std::string_view fallback) const {
  if (!isInit_ || !service_) {
    log::Warn("[RemoteConfig] {}: the service is not ready. Returning the default ({}).", reader, fallback);
    return false;
  }
  if (!analyticsReady_ || !analyticsReady_()) {
    log::Warn("[RemoteConfig] {}: AnalyticsManager chưa khởi tạo. Trả về giá trị mặc định ({}).", reader,
              fallback);
    return false;
  }
  return true;
}

// The shared path of the number and text reads. The fallback text is only for the log; what the
// caller gets is `fallback` itself.
template <class T, class Convert>
T RemoteConfig::Read(std::string_view reader, std::string_view key, T fallback, std::string_view fallbackText,
                     Convert convert) const {
  if (!Ready(reader, fallbackText)) return fallback;
  try {
    const auto value = service_->Value(key);
    // A key without a value gives the default silently, while a value that cannot be converted
    // gives it with an error in the log.
    return value ? convert(*value) : fallback;
  } catch (const std::exception& e) {
    log::Error("[RemoteConfig] Lỗi khi lấy giá trị key '{}': {}", key, e.what());
    return fallback;
  }
}

double RemoteConfig::GetDoubleValue(std::string_view key, double fallback) const {
  return Read("GetDoubleValue", key, fallback, fmt::format("{}", fallback), ToDouble);
}

std::int64_t RemoteConfig::GetLongValue(std::string_view key, std::int64_t fallback) const {
  return Read("GetLongValue", key, fallback, std::to_string(fallback), ToLong);
}

std::string RemoteConfig::GetStringValue(std::string_view key, std::string_view fallback) const {
  return Read("GetStringValue", key, std::string(fallback), fallback, ToText);
}

// Makes the same checks as the other reads but logs nothing, neither when it is not ready nor when
// the value cannot be converted.
bool RemoteConfig::GetBooleanValue(std::string_view key, bool fallback) const {
  if (!isInit_ || !service_ || !analyticsReady_ || !analyticsReady_()) return fallback;
  try {
    const auto value = service_->Value(key);
    return value ? ToBool(*value) : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

// A remote "90" and a remote 90 both give 90. Zero and negative values are passed on as they are,
// so the caller has to expect them.
std::int32_t RemoteConfig::TimeShowInter() const {
  return SaturateToInt32(GetLongValue(RemoteKey::TimeShowInter, kFallbackTimeShowInterSeconds));
}

// The built-in value is 1, so this answers true while reads are not ready. Once they are, 0, 2 or
// any other number turns it off.
bool RemoteConfig::isSendEvent() const {
  return SaturateToInt32(GetLongValue(RemoteKey::SendEvent, RemoteValue::SendEvent)) == 1;
}

// True when the value under the ShowInter key is 1. The built-in 0 makes it false until a fetched
// value says otherwise.
bool RemoteConfig::isStopShowInter() const {
  return SaturateToInt32(GetLongValue(RemoteKey::ShowInter, RemoteValue::ShowInter)) == 1;
}

// Off by default, since the built-in value is 0, and switched on by exactly 1.
bool RemoteConfig::isShowAdOpenApp() const {
  return SaturateToInt32(GetLongValue(RemoteKey::ShowAdOpenApp, RemoteValue::ShowAdOpenApp)) == 1;
}

// A remote identifier made only of digits may arrive as a number; ToText turns it back into text.
std::string RemoteConfig::app_id_ios() const {
  return GetStringValue(RemoteKey::APPID_IOS, RemoteValue::APPID_IOS);
}

std::string RemoteConfig::app_id_android() const {
  return GetStringValue(RemoteKey::APPID_ANDROID, RemoteValue::APPID_ANDROID);
}

}  // namespace lf
