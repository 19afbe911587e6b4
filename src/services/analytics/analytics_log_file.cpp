/*
 * Turns analytics calls into JSON records and appends them to a size-capped file. Each call starts
 * from Record, which stamps the time, adds its own fields and hands the dumped text to Append.
 * Append alone touches the disk and keeps the running size that decides when to roll over.
 */
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <chrono>

#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "services/analytics/analytics_service.h"

namespace lf {
namespace {

// Splits the time at midnight: the whole days give the date, the rest the clock, so 25689 seconds
// into a day reads 07:08:09.
std::string UtcStamp() {
  const auto now = std::chrono::floor<std::chrono::seconds>(CalendarClock::Get().UtcNow());
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now)};
  const std::chrono::hh_mm_ss clock{now - std::chrono::floor<std::chrono::days>(now)};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

nlohmann::json Record(std::string_view kind, std::string_view name) {
  return {{"time", UtcStamp()}, {"kind", kind}, {"name", name}};
}

}  // namespace

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path dataFolder, std::uintmax_t maxFileBytes)
    : folder_(std::move(dataFolder)), file_(folder_ / kFileName), maxFileBytes_(maxFileBytes) {}

// The check is finished when handed out, so the manager's loop passes it on the first look; it
// compares the status with exactly "available".
std::shared_ptr<const AnalyticsCheck> AnalyticsLogFile::CheckDependencies() {
  auto check = std::make_shared<AnalyticsCheck>();
  check->state = AnalyticsCheck::State::Completed;
  check->status = "available";
  return check;
}

void AnalyticsLogFile::SetCollectionEnabled(bool enabled) { collecting_ = enabled; }

void AnalyticsLogFile::SetUserProperty(std::string_view name, std::string_view value) {
  nlohmann::json record = Record("user_property", name);
  record["value"] = value;
  Append(record.dump());
}

void AnalyticsLogFile::SetSessionTimeout(std::int64_t seconds) {
  nlohmann::json record = Record("session_timeout", "session_timeout");
  record["seconds"] = seconds;
  Append(record.dump());
}

// Numbers stay JSON numbers and text stays text. With no parameters "params" is an empty object,
// and of two parameters with one name the later wins. dump escapes line breaks, which keeps a
// record on one line, and throws on text that is not valid UTF-8.
void AnalyticsLogFile::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json record = Record("event", name);
  nlohmann::json params = nlohmann::json::object();
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  record["params"] = std::move(params);
  Append(record.dump());
}

void AnalyticsLogFile::LogAttribution(std::string_view name,
                                      const std::map<std::string, std::string>& values) {
  nlohmann::json record = Record("attribution", name);
  record["values"] = values;
  Append(record.dump());
}

void AnalyticsLogFile::TrackAdRevenue(std::string_view network, std::string_view mediation, double revenue,
                                      std::string_view currency,
                                      const std::map<std::string, std::string>& details) {
  nlohmann::json record = Record("ad_revenue", network);
  record["mediation"] = mediation;
  record["revenue"] = revenue;
  record["currency"] = currency;
  record["details"] = details;
  Append(record.dump());
}

void AnalyticsLogFile::Append(const std::string& line) {
  if (!collecting_) return;
  // One more byte for the newline.
  const std::uintmax_t lineBytes = line.size() + 1;
  // The size is read from disk only while the stream is closed, then counted in memory. A missing
  // file counts as 0.
  if (!out_.is_open()) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const auto existing = std::filesystem::file_size(file_, error);
    size_ = error ? 0 : existing;
  }
  // With a cap of 100 and 60 bytes in the file, a line of 39 characters needs 40 bytes, reaches
  // 100 and rolls over; one of 38 stays at 99. An empty file is never rolled.
  if (size_ > 0 && size_ + lineBytes >= maxFileBytes_) {
    out_.close();
    std::error_code error;
    std::filesystem::rename(file_, folder_ / kPreviousFileName, error);
    if (error) log::Warn("{}: could not roll over: {}", kFileName, error.message());
    // Matters when the rename failed: the old file would still be there and size_ could not
    // restart at 0.
    std::filesystem::remove(file_, error);
    size_ = 0;
  }
  if (lineBytes >= maxFileBytes_) {
    log::Warn("{}: a line of {} bytes is over the cap and was dropped", kFileName, lineBytes);
    return;
  }
  // Binary mode keeps the newline at one byte on every platform, so size_ matches the file.
  if (!out_.is_open()) out_.open(file_, std::ios::app | std::ios::binary);
  if (!out_) {
    log::Warn("{}: cannot be written", kFileName);
    // Resets the stream so that the next line tries to open the file afresh; this line is lost.
    out_.close();
    out_.clear();
    return;
  }
  out_ << line << '\n';
  out_.flush();
  size_ += lineBytes;
}

}  // namespace lf
