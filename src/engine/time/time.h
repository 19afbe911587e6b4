#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace lf {

// Frame timing of the current runtime, in seconds. Scaled time stops when `timeScale` is 0; unscaled time
// always runs. The frame runner advances it once per frame and `fixedTime` once per fixed step.
struct Time {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  std::int64_t frameCount = 0;
  // Frames a second the game asks for; the platform paces frames to it.
  int targetFrameRate = 60;
  // No frame counts for more than this, so a stall does not become a burst of fixed steps.
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;

  static Time& Get();
};

// The calendar clock: universal time now, and the local offset at a moment. Real by default; the playtest
// driver and tests put a manual clock in its place.
class CalendarClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~CalendarClock() = default;
  virtual TimePoint UtcNow() const = 0;
  // Seconds to add to universal time to get local time at that moment, following TZ.
  virtual std::chrono::seconds LocalOffset(TimePoint at) const;
  // The wall-clock time here, as a time point whose calendar fields read local.
  TimePoint LocalNow() const;
  // Today's local date, "yyyy-MM-dd".
  std::string LocalDayText() const;
  // The universal time of the next local midnight.
  TimePoint NextLocalMidnight() const;

  static CalendarClock& Get();
  // Puts `clock` in place for the current runtime.
  static void Set(std::unique_ptr<CalendarClock> clock);
};

// A clock that moves only when told to.
class ManualClock final : public CalendarClock {
 public:
  explicit ManualClock(TimePoint start) : now_(start) {}
  TimePoint UtcNow() const override { return now_; }
  void Advance(std::chrono::microseconds by) { now_ += by; }
  void SetNow(TimePoint now) { now_ = now; }

 private:
  TimePoint now_;
};

}  // namespace lf
