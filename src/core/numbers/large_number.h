#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lf {

// A currency, cost, health or damage amount far beyond machine integers: a single-precision mantissa times
// 1000 to the power of a unit index, printed with unit letters (1.5A is one and a half thousand, 2B two
// million). A plain immutable value: every operation returns a new one, and the text is made on demand.
//
// Results follow single-precision arithmetic, with one exception that keeps the wallet honest: a sum or
// difference of whole amounts below a million is exact, so 1000 less 600 is 400 and pays a price of 400.
class LargeNumber {
 public:
  // Amounts whose difference in units is larger than this do not change each other in a sum.
  static constexpr int32_t kMaxUnitGap = 12;

  constexpr LargeNumber() = default;
  // Normalised: the mantissa is brought below 1000. Infinity and not-a-number are argument errors.
  LargeNumber(float mantissa, int32_t unit);
  // Unit 0, divided down by 1000 while at least 1000 (the double form divides in double precision).
  explicit LargeNumber(float number);
  explicit LargeNumber(double number);
  explicit LargeNumber(int number) : LargeNumber(static_cast<float>(number)) {}

  static LargeNumber Zero() { return {}; }

  float BaseValue() const { return mantissa_; }
  int32_t UnitIndex() const { return unit_; }

  friend LargeNumber operator+(const LargeNumber& a, const LargeNumber& b);
  friend LargeNumber operator+(const LargeNumber& a, float b) { return a + LargeNumber(b); }
  // Never negative: a smaller minuend gives zero.
  friend LargeNumber operator-(const LargeNumber& a, const LargeNumber& b);
  friend LargeNumber operator-(const LargeNumber& a, float b) { return a - LargeNumber(b); }
  friend LargeNumber operator*(const LargeNumber& a, float f);
  friend LargeNumber operator*(int n, const LargeNumber& b);
  friend LargeNumber operator*(const LargeNumber& a, const LargeNumber& b);
  // A zero divisor is a std::domain_error "Division by zero.".
  friend LargeNumber operator/(const LargeNumber& a, const LargeNumber& b);
  friend LargeNumber operator/(const LargeNumber& a, float f);

  // The larger (by >=) minus the smaller.
  static LargeNumber Abs(const LargeNumber& a, const LargeNumber& b);
  float Log10() const;
  static LargeNumber Pow(const LargeNumber& base, float exponent);
  static LargeNumber Pow(const LargeNumber& base, double exponent);
  static LargeNumber Pow(float base, float exponent) { return Pow(LargeNumber(base), exponent); }
  LargeNumber Pow(float exponent) const { return Pow(*this, exponent); }

  // Spread evenly on a logarithmic scale between min and max, both possible; `uniform(lo, hi)` draws a
  // float in [lo, hi] from the caller's random source. min above max is a std::invalid_argument.
  template <class UniformFloat>
  static LargeNumber Random(const LargeNumber& min, const LargeNumber& max, UniformFloat&& uniform);

  // Units are compared first; mantissas only within the same unit.
  friend bool operator==(const LargeNumber& a, const LargeNumber& b);
  friend bool operator>(const LargeNumber& a, const LargeNumber& b);
  friend bool operator<(const LargeNumber& a, const LargeNumber& b);
  friend bool operator>=(const LargeNumber& a, const LargeNumber& b) { return a > b || a == b; }
  friend bool operator<=(const LargeNumber& a, const LargeNumber& b) { return a < b || a == b; }
  // 1 when greater, 0 when equal, -1 otherwise: the order of sorts.
  int CompareTo(const LargeNumber& other) const;

  float ToFloat() const;
  double ToDouble() const;
  int32_t ToInt() const;

  // The display form: a whole number or at most two decimals, then the unit letters ("1.5A", "1000A").
  std::string ToString() const;
  // As many digits as it takes for Parse to read back an equal value ("1.234A"): the saved form.
  std::string ToExactString() const;
  // Two fixed decimals when the mantissa has a fraction, else a whole number; then the unit letters.
  static std::string ToString(float mantissa, int32_t unit);

  // Bijective base 26: 1 is "A", 26 "Z", 27 "AA", 703 "AAA"; no letters for 0 and below.
  static std::string GetUnitString(int32_t unit);
  static int32_t GetUnitIndex(std::string_view letters);

  // Reads a display or saved form. Empty text and an unreadable number are std::invalid_argument.
  static LargeNumber Parse(std::string_view text);
  static double StringToDouble(std::string_view text) { return Parse(text).ToDouble(); }

 private:
  struct Raw {};
  constexpr LargeNumber(Raw, float mantissa, int32_t unit) : mantissa_(mantissa), unit_(unit) {}
  static LargeNumber PowInteger(LargeNumber base, int32_t n);
  // The value as a whole number when it is one below a million; -1 otherwise.
  int64_t WholeBelowMillion() const;
  static LargeNumber FromWhole(int64_t whole);

  float mantissa_ = 0.0f;
  int32_t unit_ = 0;
};

template <class UniformFloat>
LargeNumber LargeNumber::Random(const LargeNumber& min, const LargeNumber& max, UniformFloat&& uniform) {
  if (min > max) throw std::invalid_argument("LargeNumber::Random: min is greater than max");
  if (min == max) return min;
  const float exponent = uniform(min.Log10(), max.Log10());
  const LargeNumber result = Pow(LargeNumber(Raw{}, 10.0f, 0), exponent);
  if (result.unit_ == 0) return LargeNumber(Raw{}, std::floor(result.mantissa_), 0);
  return result;
}

}  // namespace lf
