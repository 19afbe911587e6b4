#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lf {

// One parameter of an event.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

// The analytics service's dependency check, polled once a frame until it has finished.
struct AnalyticsCheck {
  enum class State { Running, Completed, Faulted, Cancelled };
  State state = State::Running;
  std::string status;  // when completed: "available" or what is missing
};

// The analytics and attribution services as the game uses them. Main thread.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual std::shared_ptr<const AnalyticsCheck> CheckDependencies() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetSessionTimeout(std::int64_t seconds) = 0;
  virtual std::string SignUpMethod() const = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // The attribution service's event and its advertisement revenue.
  virtual void LogAttribution(std::string_view name, const std::map<std::string, std::string>& values) = 0;
  virtual void TrackAdRevenue(std::string_view network, std::string_view mediation, double revenue,
                              std::string_view currency,
                              const std::map<std::string, std::string>& details) = 0;
};

// The game's own analytics: one JSON line per event, property or revenue report in analytics.jsonl in the
// data folder, and nothing leaves the device. A line that would take the file to kMaxFileBytes or past it
// first moves the file to analytics.1.jsonl (replacing the one before), so the log stays under the cap.
class AnalyticsLogFile final : public AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kPreviousFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  explicit AnalyticsLogFile(std::filesystem::path dataFolder, std::uintmax_t maxFileBytes = kMaxFileBytes);

  std::shared_ptr<const AnalyticsCheck> CheckDependencies() override;
  void SetCollectionEnabled(bool enabled) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetSessionTimeout(std::int64_t seconds) override;
  std::string SignUpMethod() const override { return "local"; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void LogAttribution(std::string_view name, const std::map<std::string, std::string>& values) override;
  void TrackAdRevenue(std::string_view network, std::string_view mediation, double revenue,
                      std::string_view currency, const std::map<std::string, std::string>& details) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  // Appends one line (without its newline), rolling the file over first when it must.
  void Append(const std::string& line);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::uintmax_t maxFileBytes_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
  bool collecting_ = true;
};

}  // namespace lf
