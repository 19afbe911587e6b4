#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace lf::log {

enum class Level { Info, Warning, Error };

// Where log lines go. The default writes to standard error; tests install their own to read the lines.
using Sink = std::function<void(Level, std::string_view)>;

void SetSink(Sink sink);
void Write(Level level, std::string_view line);

// Errors logged since the current runtime began (or since start, without one).
int ErrorCount();

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warn(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace lf::log

namespace lf {

// Runs one call of game code (a hook, a routine step, a listener); an exception ends that call only, and is
// logged and counted, so the game goes on. `what` names the call in the log line.
template <class F>
bool Guarded(std::string_view what, F&& call) {
  try {
    std::forward<F>(call)();
    return true;
  } catch (const std::exception& e) {
    log::Error("{}: {}", what, e.what());
  } catch (...) {
    log::Error("{}: unknown error", what);
  }
  return false;
}

}  // namespace lf
