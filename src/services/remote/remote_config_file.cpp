/*
 * Serves remote configuration out of a local JSON file through three tables: defaults, fetched
 * values and active values. Fetch parses the file into the fetched table, Activate copies that
 * table over the active one, and Value looks in the active table before the defaults. A successful
 * fetch therefore changes no answer until Activate runs. A fetch that fails leaves the fetched
 * table as it was.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "services/remote/remote_config_service.h"

namespace lf {
namespace {

// Linear search where the first match wins. The pointer refers into the table, so it lasts only
// until that table is changed.
const RemoteScalar* FindValue(const RemoteTable& values, std::string_view key) {
  for (const auto& [name, value] : values)
    if (name == key) return &value;
  return nullptr;
}

// The file's object as remote values; none when it holds anything else, or a value that is not a scalar.
std::optional<RemoteTable> ReadValues(const nlohmann::json& document) {
  if (!document.is_object()) return std::nullopt;
  RemoteTable values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) {
      values.emplace_back(key, value.get<bool>());
    } else if (value.is_number_integer()) {
      // This test has to precede is_number, which is also true of integers: 3 is kept as an int64,
      // while 3.0 becomes a double.
      values.emplace_back(key, value.get<std::int64_t>());
    } else if (value.is_number()) {
      values.emplace_back(key, value.get<double>());
    } else if (value.is_string()) {
      values.emplace_back(key, value.get<std::string>());
    } else {
      log::Warn("{}: the value of '{}' is not a number, a flag or a text", RemoteConfigFile::kFileName, key);
      // One null, array or nested object rejects the whole file, so a half-read table never
      // reaches fetched_.
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

RemoteConfigFile::RemoteConfigFile(std::filesystem::path dataFolder)
    : file_(std::move(dataFolder) / kFileName) {}

void RemoteConfigFile::SetDefaults(const RemoteTable& defaults, std::function<void(bool)> done) {
  defaults_ = defaults;
  if (done) done(true);
}

// Runs to its end within the call, so done is called before Fetch returns. The task's state stays
// Completed even when the file can't be used; callers must read info.status to learn of a failure.
void RemoteConfigFile::Fetch(std::function<void(const RemoteFetchTask&)> done) {
  RemoteFetchTask task;
  task.info.status = RemoteFetchInfo::Status::Failure;
  std::ifstream in(file_);
  if (!in) {
    log::Info("{} not found: the built-in values stand", kFileName);
  } else {
    // With exceptions turned off, broken or empty input comes back as a discarded value, which is
    // tested next.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
      log::Warn("{} is not valid JSON: the built-in values stand", kFileName);
    } else if (auto values = ReadValues(document)) {
      fetched_ = std::move(*values);
      task.info.status = RemoteFetchInfo::Status::Success;
      task.info.fetchTime = CalendarClock::Get().UtcNow();
    } else {
      log::Warn("{} is not an object of keys and values: the built-in values stand", kFileName);
    }
  }
  if (done) done(task);
}

// Copies instead of moving, so a second Activate without a new fetch gives the same values.
void RemoteConfigFile::Activate() { active_ = fetched_; }

std::optional<RemoteScalar> RemoteConfigFile::Value(std::string_view key) const {
  if (const RemoteScalar* value = FindValue(active_, key)) return *value;
  if (const RemoteScalar* value = FindValue(defaults_, key)) return *value;
  return std::nullopt;
}

}  // namespace lf
