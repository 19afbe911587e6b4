#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lf {

// A remote value as the service holds it.
using RemoteScalar = std::variant<std::int64_t, double, bool, std::string>;
// Keys and values in the order they were declared.
using RemoteTable = std::vector<std::pair<std::string, RemoteScalar>>;

// How the last fetch went, as the service reports it.
struct RemoteFetchInfo {
  enum class Status { Success, Pending, Throttled, Failure };
  Status status = Status::Pending;
  std::chrono::system_clock::time_point fetchTime{};
  std::chrono::system_clock::time_point throttledUntil{};
};

// The end of a fetch request: it ran to its end (and `info` tells how the fetch went), was cancelled, or
// broke with an error.
struct RemoteFetchTask {
  enum class State { Completed, Cancelled, Faulted };
  State state = State::Completed;
  std::string error;
  RemoteFetchInfo info;
};

// The remote configuration service: defaults handed over once, fetched values activated after a fetch,
// typed answers by key. Every callback runs on the main thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // `done` learns whether the service took the defaults.
  virtual void SetDefaults(const RemoteTable& defaults, std::function<void(bool)> done) = 0;
  virtual void Fetch(std::function<void(const RemoteFetchTask&)> done) = 0;
  // Makes the last fetched values the ones Value answers with.
  virtual void Activate() = 0;
  // The active value of the key, else its default, else none.
  virtual std::optional<RemoteScalar> Value(std::string_view key) const = 0;
};

// The game's own remote configuration: remote_config.json in the data folder, one JSON object of keys and
// values. A fetch reads the file; a missing file, or one that is not such an object, is a failed fetch and
// leaves the defaults in force. Nothing is asked of a network.
class RemoteConfigFile final : public RemoteConfigService {
 public:
  static constexpr std::string_view kFileName = "remote_config.json";

  explicit RemoteConfigFile(std::filesystem::path dataFolder);

  void SetDefaults(const RemoteTable& defaults, std::function<void(bool)> done) override;
  void Fetch(std::function<void(const RemoteFetchTask&)> done) override;
  void Activate() override;
  std::optional<RemoteScalar> Value(std::string_view key) const override;

 private:
  std::filesystem::path file_;
  RemoteTable defaults_;
  RemoteTable fetched_;
  RemoteTable active_;
};

}  // namespace lf
