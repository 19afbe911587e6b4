/*
 * Arithmetic, ordering and text conversion for amounts held as a float mantissa and a
 * power-of-1000 unit. Products, quotients and inexact sums pass through the checking constructor,
 * which carries a mantissa of 1000 or more into the next unit. Sums and differences first try
 * whole-number arithmetic through WholeBelowMillion and FromWhole, and fall back to floats when an
 * operand does not qualify. Parse and ToExactString share the unit letters of GetUnitIndex and
 * GetUnitString.
 */
#include "core/numbers/large_number.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include <fmt/format.h>

namespace lf {
namespace {

// FromWhole writes unit 0 or 1 only, so a whole sum that reaches this limit takes the float path,
// where the constructor can carry it to unit 2.
constexpr int64_t kWholeLimit = 1'000'000;
constexpr float kUnitBase = 1000.0f;

// Runs before the dividing loops of the constructors: infinity divided by 1000 is still infinity,
// so such a loop would not end.
void CheckFinite(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("LargeNumber: the mantissa is not a finite number");
}

// 1000 to the power of n, correctly rounded to single precision.
float UnitScale(int32_t n) { return static_cast<float>(std::pow(1000.0, n)); }

}  // namespace

LargeNumber::LargeNumber(float mantissa, int32_t unit) {
  CheckFinite(mantissa);
  // Zero has a single form, at unit 0. Units are compared first, so a zero left at unit 1 would
  // rank above 5 at unit 0.
  if (mantissa == 0.0f) {
    unit = 0;
  } else if (mantissa > 0.0f && mantissa < 1.0f && unit > 0) {
    // One step down only, so a tiny remainder at a high unit may stay below 1.
    mantissa *= kUnitBase;
    // 0.5 at unit 1 becomes 500 at unit 0.
    unit -= 1;
  } else {
    // 2500 at unit 0 becomes 2.5 at unit 1.
    while (mantissa >= kUnitBase) {
      mantissa /= kUnitBase;
      unit += 1;
    }
  }
  mantissa_ = mantissa;
  unit_ = unit;
}

LargeNumber::LargeNumber(float number) {
  CheckFinite(number);
  while (number >= kUnitBase) {
    number /= kUnitBase;
    unit_ += 1;
  }
  mantissa_ = number;
}

LargeNumber::LargeNumber(double number) {
  CheckFinite(number);
  while (number >= 1000.0) {
    number /= 1000.0;
    unit_ += 1;
  }
  // Narrowed after the last division, so rounding to float happens once and not at each step.
  mantissa_ = static_cast<float>(number);
}

int64_t LargeNumber::WholeBelowMillion() const {
  if (unit_ == 0) {
    if (mantissa_ >= 0.0f && mantissa_ < kUnitBase && mantissa_ == std::floor(mantissa_)) {
      return static_cast<int64_t>(mantissa_);
    }
  } else if (unit_ == 1 && mantissa_ > 0.0f && mantissa_ < kUnitBase) {
    // A thousand-unit mantissa stands for a whole amount when it is the float nearest to one.
    const int64_t whole = std::llround(static_cast<double>(mantissa_) * 1000.0);
    // 1.234 at unit 1 gives 1234, and 1234 / 1000 as a float is the same mantissa, so the amount
    // counts as whole. 1.2345 matches no whole amount and gives -1. The largest float below 1000
    // rounds up to 1000000, whose mantissa of 1000 does not match, so the result stays below a
    // million.
    if (static_cast<float>(static_cast<double>(whole) / 1000.0) == mantissa_) return whole;
  }
  return -1;
}

// Expects 0 to 999999. Dividing in double and narrowing once gives the float nearest to the
// amount, which is exactly what WholeBelowMillion tests for, so a result is recognised as whole
// again in the next sum.
LargeNumber LargeNumber::FromWhole(int64_t whole) {
  if (whole < 1000) return LargeNumber(Raw{}, static_cast<float>(whole), 0);
  return LargeNumber(Raw{}, static_cast<float>(static_cast<double>(whole) / 1000.0), 1);
}

LargeNumber operator+(const LargeNumber& a, const LargeNumber& b) {
  const int64_t wholeA = a.WholeBelowMillion();
  const int64_t wholeB = b.WholeBelowMillion();
  if (wholeA >= 0 && wholeB >= 0 && wholeA + wholeB < kWholeLimit) {
    return LargeNumber::FromWhole(wholeA + wholeB);
  }
  if (a.unit_ == b.unit_) return LargeNumber(b.mantissa_ + a.mantissa_, a.unit_);
  const LargeNumber& larger = a.unit_ > b.unit_ ? a : b;
  const LargeNumber& smaller = a.unit_ > b.unit_ ? b : a;
  const int32_t gap = larger.unit_ - smaller.unit_;
  // Up to the limit of 12 the divisor is at most 10 to the power of 36, which a float can still
  // hold.
  if (gap > LargeNumber::kMaxUnitGap) return LargeNumber(larger.mantissa_, larger.unit_);
  // The smaller amount is rescaled to the larger unit: 2B + 500A is 2 + 500 / 1000, or 2.5B.
  return LargeNumber(larger.mantissa_ + smaller.mantissa_ / UnitScale(gap), larger.unit_);
}

LargeNumber operator-(const LargeNumber& a, const LargeNumber& b) {
  const int64_t wholeA = a.WholeBelowMillion();
  const int64_t wholeB = b.WholeBelowMillion();
  // No upper limit is needed here, as the difference of two amounts below a million stays below
  // it.
  if (wholeA >= 0 && wholeB >= 0) return LargeNumber::FromWhole(std::max<int64_t>(wholeA - wholeB, 0));
  if (a.unit_ < b.unit_ || (a.unit_ == b.unit_ && a.mantissa_ < b.mantissa_)) return {};
  const int32_t gap = a.unit_ - b.unit_;
  if (gap > LargeNumber::kMaxUnitGap) return a;
  // The result can drop a unit: 1B - 999.5A leaves about 0.0005 at unit 2, which the constructor
  // turns into about 0.5 at unit 1.
  return LargeNumber(a.mantissa_ - b.mantissa_ / UnitScale(gap), a.unit_);
}

LargeNumber operator*(const LargeNumber& a, float f) { return LargeNumber(a.mantissa_ * f, a.unit_); }

LargeNumber operator*(int n, const LargeNumber& b) {
  return LargeNumber(b.mantissa_ * static_cast<float>(n), b.unit_);
}

LargeNumber operator*(const LargeNumber& a, const LargeNumber& b) {
  // Exponents add, and the constructor carries the excess: 500A x 4B is 2000 at unit 3, stored as
  // 2 at unit 4.
  return LargeNumber(a.mantissa_ * b.mantissa_, a.unit_ + b.unit_);
}

LargeNumber operator/(const LargeNumber& a, const LargeNumber& b) {
  if (b.mantissa_ == 0.0f) throw std::domain_error("Division by zero.");
  // A quotient one unit short sits at unit -1, as thousandths.
  if (a.unit_ < b.unit_ - 1) return {};
  // 1A / 2B is 0.5 at unit -1, that is 0.0005. The constructor leaves it there, since it steps
  // down only from units above 0.
  return LargeNumber(a.mantissa_ / b.mantissa_, a.unit_ - b.unit_);
}

LargeNumber operator/(const LargeNumber& a, float f) {
  if (f == 0.0f) throw std::domain_error("Division by zero.");
  return LargeNumber(a.mantissa_ / f, a.unit_);
}

// The operands are ordered first because operator- turns a smaller minuend into zero.
LargeNumber LargeNumber::Abs(const LargeNumber& a, const LargeNumber& b) { return a >= b ? a - b : b - a; }

// Each unit adds three decimal digits: 100A gives 2 + 3 = 5. Zero gives minus infinity.
float LargeNumber::Log10() const { return std::log10(mantissa_) + 3.0f * static_cast<float>(unit_); }

// Repeated squaring, so the number of multiplications grows with the bits of n. For n = 5 the
// result takes the base at n = 5, skips its square at n = 2 and takes its fourth power at n = 1.
LargeNumber LargeNumber::PowInteger(LargeNumber base, int32_t n) {
  LargeNumber result(Raw{}, 1.0f, 0);
  while (n > 0) {
    if (n % 2 == 1) result = result * base;
    base = base * base;
    n /= 2;
  }
  return result;
}

LargeNumber LargeNumber::Pow(const LargeNumber& base, float exponent) {
  if (exponent == 0.0f) return LargeNumber(Raw{}, 1.0f, 0);
  const auto whole = static_cast<int32_t>(std::floor(exponent));
  const LargeNumber integerPart = PowInteger(base, whole);
  const float fraction = exponent - static_cast<float>(whole);
  if (!(fraction > 0.0f)) return integerPart;
  // The fractional part goes through logarithms. For 1A to the power of 1.5 the integer part is 1A
  // and digits is 0.5 x 3 = 1.5; 10 to the 1.5 is about 31.62, so the result is about 31.62A.
  const float digits = fraction * (std::log10(base.mantissa_) + 3.0f * static_cast<float>(base.unit_));
  // Every three digits become one unit, so 7.5 digits give 10 to the 1.5 at unit 2. Raising 10 to
  // all the digits at once would leave the float range beyond about 38.
  return integerPart * LargeNumber(std::pow(10.0f, std::fmod(digits, 3.0f)),
                                   static_cast<int32_t>(std::floor(digits / 3.0f)));
}

LargeNumber LargeNumber::Pow(const LargeNumber& base, double exponent) {
  if (exponent == 0.0) return LargeNumber(Raw{}, 1.0f, 0);
  const auto whole = static_cast<int32_t>(std::floor(exponent));
  const LargeNumber integerPart = PowInteger(base, whole);
  const double fraction = exponent - whole;
  if (!(fraction > 0.0)) return integerPart;
  // Same steps as the float form, kept in double until the mantissa is built.
  const double digits =
      fraction * (std::log10(static_cast<double>(base.mantissa_)) + 3.0 * static_cast<double>(base.unit_));
  return integerPart * LargeNumber(static_cast<float>(std::pow(10.0, std::fmod(digits, 3.0))),
                                   static_cast<int32_t>(std::floor(digits / 3.0)));
}

bool operator==(const LargeNumber& a, const LargeNumber& b) {
  // Distinct floats differ by at least the smallest denormal under IEEE arithmetic, so this is
  // exact equality of the mantissas, without a tolerance.
  return a.unit_ == b.unit_ &&
         std::fabs(a.mantissa_ - b.mantissa_) < std::numeric_limits<float>::denorm_min();
}

bool operator>(const LargeNumber& a, const LargeNumber& b) {
  // Deciding by unit alone relies on normalised mantissas: 5000 left at unit 0 would rank below
  // 1A.
  if (a.unit_ != b.unit_) return a.unit_ > b.unit_;
  return a.mantissa_ > b.mantissa_;
}

bool operator<(const LargeNumber& a, const LargeNumber& b) {
  if (a.unit_ != b.unit_) return a.unit_ < b.unit_;
  return a.mantissa_ < b.mantissa_;
}

int LargeNumber::CompareTo(const LargeNumber& other) const {
  if (*this == other) return 0;
  return *this > other ? 1 : -1;
}

float LargeNumber::ToFloat() const {
  const int64_t whole = WholeBelowMillion();
  // Skips the float multiplication, whose rounding could miss a whole amount such as 1234.
  if (whole >= 0) return static_cast<float>(whole);
  return mantissa_ * UnitScale(unit_);
}

double LargeNumber::ToDouble() const {
  const int64_t whole = WholeBelowMillion();
  if (whole >= 0) return static_cast<double>(whole);
  return static_cast<double>(ToFloat());
}

int32_t LargeNumber::ToInt() const {
  const int64_t whole = WholeBelowMillion();
  if (whole >= 0) return static_cast<int32_t>(whole);
  // Out-of-range amounts are clamped rather than left undefined.
  const double value = std::trunc(static_cast<double>(ToFloat()));
  // Not-a-number compares false with both bounds, so clamp would pass it on to an undefined cast.
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

std::string LargeNumber::ToString() const {
  const float rounded = std::nearbyint(mantissa_);
  const std::string letters = GetUnitString(unit_);
  // A mantissa less than about 0.01 from a whole number prints without decimals: 1.995 shows as 2,
  // while 1.99 keeps both digits. 999.995A shows as 1000A, as the unit is not carried here.
  if (std::fabs(static_cast<double>(mantissa_) - rounded) + 0.00001 < 0.01) {
    return fmt::format("{:.0f}{}", static_cast<double>(rounded), letters);
  }
  std::string text = fmt::format("{:.2f}", static_cast<double>(mantissa_));
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text + letters;
}

std::string LargeNumber::ToExactString() const {
  char buffer[64];
  // Without a precision, to_chars writes the shortest digits that read back to the same float. The
  // fixed format keeps out an exponent, whose "e" Parse would take for a unit letter.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, mantissa_, std::chars_format::fixed);
  return std::string(buffer, result.ptr) + GetUnitString(unit_);
}

std::string LargeNumber::ToString(float mantissa, int32_t unit) {
  const bool hasFraction = mantissa != std::floor(mantissa);
  const int decimals = hasFraction ? 2 : 0;
  return fmt::format("{:.{}f}{}", static_cast<double>(mantissa), decimals, GetUnitString(unit));
}

std::string LargeNumber::GetUnitString(int32_t unit) {
  std::string letters;
  while (unit > 0) {
    // There is no zero digit, so one is taken off before each division. For 28: 27 % 26 = 1 gives
    // "B", 27 / 26 = 1, then 0 gives "A", so the text is "AB".
    unit -= 1;
    letters.insert(letters.begin(), static_cast<char>('A' + unit % 26));
    unit /= 26;
  }
  return letters;
}

int32_t LargeNumber::GetUnitIndex(std::string_view letters) {
  // Held in 64 bits so that a step past the 32-bit range can be computed and then rejected. "AB"
  // is 1 x 26 + 2 = 28; no letters give 0.
  int64_t unit = 0;
  for (const char c : letters) {
    unit = unit * 26 + (static_cast<unsigned char>(c) - 64);
    // Damaged text must not overflow: no real amount has a unit this large.
    if (unit > std::numeric_limits<int32_t>::max() || unit < std::numeric_limits<int32_t>::min()) {
      throw std::invalid_argument(fmt::format("Invalid unit letters: {}", letters));
    }
  }
  return static_cast<int32_t>(unit);
}

LargeNumber LargeNumber::Parse(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("Input cannot be null or empty.");
  // The number ends at the first character that is neither digit nor point, or at the end of the
  // text when there are no letters.
  const size_t numberEnd = std::min(text.find_first_not_of("0123456789."), text.size());
  const std::string_view number = text.substr(0, numberEnd);
  float mantissa = 0.0f;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), mantissa);
  // The whole number part must be consumed: "1.2.3" stops at the second point and is refused. A
  // leading minus leaves the number part empty and is refused too.
  if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
    throw std::invalid_argument(fmt::format("Invalid number format: {}", text));
  }
  // The constructor normalises, so "1500" and "1.5A" read as the same value.
  return LargeNumber(mantissa, GetUnitIndex(text.substr(numberEnd)));
}

}  // namespace lf
