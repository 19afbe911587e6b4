#pragma once

#include <SDL_log.h>

#include <string>
#include <vector>

namespace lf::test {

// Collects what the engine logs while it is alive, so a test can count the lines a fault produced.
class LogCapture {
 public:
  LogCapture() {
    SDL_LogGetOutputFunction(&previous_, &previousData_);
    SDL_LogSetOutputFunction(&LogCapture::Collect, this);
  }
  ~LogCapture() { SDL_LogSetOutputFunction(previous_, previousData_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  static void Collect(void* self, int, SDL_LogPriority, const char* message) {
    static_cast<LogCapture*>(self)->lines_.emplace_back(message);
  }

  std::vector<std::string> lines_;
  SDL_LogOutputFunction previous_ = nullptr;
  void* previousData_ = nullptr;
};

}  // namespace lf::test
