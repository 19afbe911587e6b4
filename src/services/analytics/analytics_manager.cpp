/*
 * Brings analytics up in a start-up coroutine, then passes the game's events to the service.
 * OnInit polls the dependency check, creates the remote client and calls Initialise, which sets
 * IsInit; until then the LogEvent overloads drop what they are given. The currency and video
 * events also ask the remote switch, which is read through instance() and so from the manager
 * found in the loaded scenes.
 */
#include "services/analytics/analytics_manager.h"

#include <cmath>
#include <limits>

#include "core/numbers/large_number.h"
#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "services/analytics/scene_lookup.h"

namespace lf {

void PushMessage::OnInit() { log::Info("PushMessage: ready"); }

AnalyticsManager* AnalyticsManager::instance() { return FindInLoadedScenes<AnalyticsManager>(); }

// Each failure path returns with IsInit false and no remote client, so LogEvent stays silent and
// the static getters use their built-in values.
Task AnalyticsManager::OnInit() {
  message = std::make_unique<PushMessage>();
  if (!service) {
    log::Error("AnalyticsManager: no analytics service");
    co_return;
  }
  const auto check = service->CheckDependencies();
  const double started = Time::Get().time;
  for (;;) {
    switch (check->state) {
      case AnalyticsCheck::State::Faulted:
      case AnalyticsCheck::State::Cancelled:
        log::Error("AnalyticsManager: the dependency check failed");
        co_return;
      case AnalyticsCheck::State::Completed:
        if (check->status != "available") {
          log::Error("AnalyticsManager: could not resolve all dependencies: {}", check->status);
          co_return;
        }
        // The lambda reads IsInit when it is called, not now: it gives false during remote->Init()
        // and true once Initialise has begun.
        remote = std::make_unique<RemoteConfig>(remoteService, [this] { return IsInit; });
        remote->Init();
        Initialise();
        co_return;
      case AnalyticsCheck::State::Running:
        // Leaves only the switch; the loop goes on to the timeout test.
        break;
    }
    // Tested after the state, so a check that finishes late but before this look is still
    // accepted. Exactly 5 seconds still waits.
    if (Time::Get().time - started > kDependencyCheckSeconds) {
      log::Error("AnalyticsManager: the dependency check timed out");
      co_return;
    }
    co_await NextFrame{};
  }
}

void AnalyticsManager::Initialise() {
  IsInit = true;
  // Collection goes on before the first property, since the log file drops records while it is
  // off.
  service->SetCollectionEnabled(true);
  service->SetUserProperty(UserProperty::sign_up_method, service->SignUpMethod());
  service->SetSessionTimeout(kSessionTimeoutSeconds);
  // Goes straight to the service, past the IsInit gate and the exception handling of LogEvent.
  service->LogEvent(EventName::login, {});
  message->OnInit();
  log::Info("AnalyticsManager: initialised");
}

void AnalyticsManager::LogEvent(std::string_view name) {
  if (!IsInit) return;
  Guarded("analytics event", [&] { service->LogEvent(name, {}); });
}

// The one-parameter overloads end here, so the gate and the catch cover them too.
void AnalyticsManager::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!IsInit) return;
  try {
    service->LogEvent(name, parameters);
  } catch (const std::exception&) {
    // The event is lost; the game goes on.
  }
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
  LogEvent(name, {{std::string(parameterName), value}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName, double value) {
  LogEvent(name, {{std::string(parameterName), value}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view parameterName,
                                std::string_view value) {
  // Copied into a std::string because the parameter's variant owns its text and cannot hold a
  // view.
  LogEvent(name, {{std::string(parameterName), std::string(value)}});
}

void AnalyticsManager::videoAds(std::string_view location) {
  if (location.empty() || !isSendEvent()) return;
  LogEvent(EventName::videoAds, EventParameter::location, location);
}

// Compares the whole part of the amount with the limit: with a limit of 100000, 99999.9 becomes
// 99999 and passes, while 100000 does not. Text that cannot be read passes, and so does infinity.
bool AnalyticsManager::CurrencyBelowLimit(std::string_view value, std::int32_t limit) {
  double amount = 0;
  try {
    amount = LargeNumber::StringToDouble(value);
  } catch (const std::exception&) {
    log::Info("int_value_analytics_not convert");
    return true;
  }
  if (amount == std::numeric_limits<double>::infinity()) return true;
  constexpr double kLo = std::numeric_limits<std::int32_t>::min();
  constexpr double kHi = std::numeric_limits<std::int32_t>::max();
  // NaN counts as 0, and the clamp below comes before the cast because converting a double outside
  // the int32 range is undefined. An amount of 3000000000 becomes 2147483647.
  const double whole = std::isnan(amount) ? 0.0 : std::trunc(amount);
  const auto truncated = static_cast<std::int32_t>(whole < kLo ? kLo : whole > kHi ? kHi : whole);
  return truncated < limit;
}

// Both types must be Gem or None; any other value in either one drops the event. The value is sent
// as the text it came in, not as the parsed number.
void AnalyticsManager::Gem_earn_virtual_currency(std::string_view value, std::string_view location,
                                                 ItemType itemType, RewardType rewardType) {
  if (!isSendEvent()) return;
  if (itemType != ItemType::Gem && itemType != ItemType::None) return;
  if (rewardType != RewardType::Gem && rewardType != RewardType::None) return;
  if (!CurrencyBelowLimit(value, kGemEarnLimit)) return;
  LogEvent(EventName::earn_virtual_currency,
           {{std::string(EventParameter::itemsID), std::string("gem")},
            {std::string(EventParameter::value), std::string(value)},
            {std::string(EventParameter::location), std::string(location)}});
}

void AnalyticsManager::Gem_spend_virtual_currency(std::string_view value, std::string_view location) {
  if (!isSendEvent()) return;
  if (!CurrencyBelowLimit(value, kGemSpendLimit)) return;
  LogEvent(EventName::spend_virtual_currency,
           {{std::string(EventParameter::itemsID), std::string("gem")},
            {std::string(EventParameter::value), std::string(value)},
            {std::string(EventParameter::location), std::string(location)}});
}

// Does not ask the remote switch, so it is sent whenever the manager is initialised;
// quest_complete behaves the same way.
void AnalyticsManager::winrate(std::string_view mode, std::string_view level, std::string_view status,
                               std::string_view time) {
  LogEvent(EventName::winrate, {{std::string(EventParameter::level), std::string(level)},
                                {std::string(EventParameter::status), std::string(status)},
                                {std::string(EventParameter::time), std::string(time)},
                                {std::string(EventParameter::gameMode), std::string(mode)}});
}

// The location is always the name of quest_number; the index travels in its own parameter.
void AnalyticsManager::quest_complete(std::string_view questIndex) {
  LogEvent(EventName::quest_complete,
           {{std::string(EventParameter::location), std::string(ToString(LocationMessageType::quest_number))},
            {std::string(EventParameter::quest_number), std::string(questIndex)}});
}

void AnalyticsManager::ReachEvent(std::string_view name) {
  Guarded("reach event", [&] {
    LogEvent(name);
    LogEventAttribution(name);
  });
}

// Needs only a service and does not look at IsInit, unlike LogEvent.
void AnalyticsManager::LogEventAttribution(std::string_view name) {
  if (!service) return;
  Guarded("attribution event", [&] { service->LogAttribution(name, {}); });
}

// The client is missing until the dependency check has passed, so early callers get the built-in
// value, as they do when no manager is loaded.
std::int32_t AnalyticsManager::TimeShowInter() {
  const AnalyticsManager* front = instance();
  if (!front || !front->remote) return static_cast<std::int32_t>(RemoteValue::TimeShowInter);
  return front->remote->TimeShowInter();
}

bool AnalyticsManager::isSendEvent() {
  const AnalyticsManager* front = instance();
  // The built-in switch is a number, and only 1 means on.
  if (!front || !front->remote) return RemoteValue::SendEvent == 1;
  return front->remote->isSendEvent();
}

}  // namespace lf
