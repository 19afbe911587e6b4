#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The developer log channel, silent in the shipped game: nothing it is given is kept or shown.
class EditorLog {
 public:
  struct LogEntry {
    std::string Group;
    std::string Color;
    std::string Message;
    std::string Type;
  };

  static void Log(std::string_view message, std::string_view group = {}, std::string_view color = {},
                  bool toConsole = true, bool toWindow = true) {}
  static void LogWarning(std::string_view message, std::string_view group = {}, std::string_view color = {},
                         bool toConsole = true, bool toWindow = true) {}
  static void LogError(std::string_view message, std::string_view group = {}, std::string_view color = {},
                       bool toConsole = true, bool toWindow = true) {}
  static void Clear() {}
  static const std::vector<LogEntry>& GetLogs() {
    static const std::vector<LogEntry> kNone;
    return kNone;
  }
};

}  // namespace lf
