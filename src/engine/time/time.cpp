/*
 * Finds the frame timing, calendar clock and shared random generator among the current runtime's
 * services. Local dates come from one universal reading plus the offset at that moment, so a
 * replaced clock shifts them too. Random turns a seed into state words that each draw advances, so
 * the order of draws decides the results.
 */
#include "engine/time/time.h"

#include <cstdio>
#include <ctime>

#include "engine/scene/runtime.h"
#include "engine/time/random.h"

namespace lf {
namespace {

class SystemClock final : public CalendarClock {
 public:
  TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

// Wraps the abstract clock in a type that can be built by default, already holding the system
// clock.
struct ClockSlot {
  std::unique_ptr<CalendarClock> clock = std::make_unique<SystemClock>();
};

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Time& Time::Get() { return Runtime::Current().Service<Time>(); }

std::chrono::seconds CalendarClock::LocalOffset(TimePoint at) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

CalendarClock::TimePoint CalendarClock::LocalNow() const {
  const TimePoint now = UtcNow();
  return now + LocalOffset(now);
}

std::string CalendarClock::LocalDayText() const {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(LocalNow()));
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

CalendarClock::TimePoint CalendarClock::NextLocalMidnight() const {
  const TimePoint now = UtcNow();
  const auto localMidnight =
      std::chrono::floor<std::chrono::days>(now + LocalOffset(now)) + std::chrono::days(1);
  return TimePoint(localMidnight) - LocalOffset(now);
}

CalendarClock& CalendarClock::Get() { return *Runtime::Current().Service<ClockSlot>().clock; }

// The clock must not be null, since Get dereferences it. The previous clock is destroyed here, so
// references from an earlier Get end with it.
void CalendarClock::Set(std::unique_ptr<CalendarClock> clock) {
  Runtime::Current().Service<ClockSlot>().clock = std::move(clock);
}

void Random::Seed(std::uint64_t seed) {
  // SplitMix advances the local seed on each call and maps distinct inputs to distinct outputs, so
  // the words cannot all be zero, a state Next would never leave.
  for (auto& word : s_) word = SplitMix(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

float Random::Value() {
  // 24 bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  // An empty range returns min without drawing, leaving the sequence where it was.
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return min + static_cast<int>(Next() % span);
}

Random& Random::Shared() { return Runtime::Current().Service<Random>(); }

}  // namespace lf
