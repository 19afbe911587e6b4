/*
 * Sends log lines to one process-wide sink, or to standard error when none is installed, and
 * counts errors on the way. The count lives in the current runtime if there is one, otherwise in a
 * local counter.
 */
#include "engine/scene/log.h"

#include <cstdio>

#include "engine/scene/runtime.h"

namespace lf::log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

int gErrorsWithoutRuntime = 0;

std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Write(Level level, std::string_view line) {
  // Counted before the sink is called, so the error counts even if the sink throws.
  if (level == Level::Error) {
    if (Runtime* runtime = Runtime::TryCurrent()) {
      runtime->CountError();
    } else {
      ++gErrorsWithoutRuntime;
    }
  }
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  // A string_view need not end in a null character, hence the explicit lengths.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
               static_cast<int>(line.size()), line.data());
}

int ErrorCount() {
  if (Runtime* runtime = Runtime::TryCurrent()) return runtime->errorCount();
  return gErrorsWithoutRuntime;
}

}  // namespace lf::log
