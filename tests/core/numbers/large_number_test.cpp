/*
 * Pins down the arithmetic, text, order and error behaviour of LargeNumber, a float mantissa with
 * a unit index. Each unit is a factor of 1000: unit 0 has no letter, 1A is 1000 and 1B is
 * 1,000,000. N builds a value and ExpectParts compares its two parts, the mantissa with a
 * tolerance and the unit exactly. Tests that use EXPECT_EQ on whole numbers allow no such
 * tolerance.
 */
#include "core/numbers/large_number.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/numbers/large_number_json.h"

namespace lf {
namespace {

LargeNumber N(float mantissa, int32_t unit = 0) { return LargeNumber(mantissa, unit); }

// Up to single-precision residue: 1B - 999A is 0.99998713A.
void ExpectParts(const LargeNumber& n, float mantissa, int32_t unit) {
  // The tolerance is absolute up to a mantissa of 1 and relative above it. 0.99998713 misses 1 by
  // about 1.3e-5 and passes; at 500 the allowance is 0.01.
  EXPECT_NEAR(n.BaseValue(), mantissa, 2e-5f * std::max(1.0f, mantissa));
  EXPECT_EQ(n.UnitIndex(), unit);
}

struct ArithmeticCase {
  const char* name;
  LargeNumber result;
  float mantissa;
  int32_t unit;
  const char* text;
};

TEST(LargeNumber, WorkedExamplesOfArithmetic) {
  // Results are worked out while this table is built, so an operation that throws fails the test
  // before the first row is checked. Rows cover carrying up (4 * 500A is 2000A, so 2B), stepping
  // down (0.0005B is 0.5A) and subtraction that stops at zero (5 - 7).
  const ArithmeticCase cases[] = {
      {"999 + 1", N(999) + N(1), 1, 1, "1A"},
      {"1A - 999", N(1, 1) - N(999), 1, 0, "1"},
      {"5 - 7", N(5) - N(7), 0, 0, "0"},
      {"unit 14 - unit 1", N(3, 14) - N(999, 1), 3, 14, "3N"},
      {"1B - 999A", N(1, 2) - N(999, 1), 1, 1, "1A"},
      {"1 / 2", N(1) / N(2), 0.5f, 0, "0.5"},
      {"500 / 1A", N(500) / N(1, 1), 500, -1, "500"},
      {"1 / 1B", N(1) / N(1, 2), 0, 0, "0"},
      {"2A * 3", N(2, 1) * 3.0f, 6, 1, "6A"},
      {"4 * 500A", 4 * N(500, 1), 2, 2, "2B"},
      {"2A * 3B", N(2, 1) * N(3, 2), 6, 3, "6C"},
      {"1A + 1N: gap 13 adds nothing", N(1, 1) + N(1, 14), 1, 14, "1N"},
      {"0.0005 at unit 2 steps down once", N(0.0005f, 2), 0.5f, 1, "0.5A"},
      {"Abs(2, 7)", LargeNumber::Abs(N(2), N(7)), 5, 0, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectParts(c.result, c.mantissa, c.unit);
    EXPECT_EQ(c.result.ToString(), c.text);
  }
  // A negative unit scales down: 500 at unit -1 is 500 / 1000 = 0.5.
  EXPECT_FLOAT_EQ((N(500) / N(1, 1)).ToFloat(), 0.5f);
}

TEST(LargeNumber, TextForms) {
  // Text has at most two decimals and drops trailing zeros. Rounding touches the text only and
  // does not carry into the next unit, so 999.996A reads 1000A and not 1B. Letters run like
  // spreadsheet columns: 26 is Z, 27 is AA, 26 + 26 * 26 = 702 is ZZ and 703 is AAA.
  const std::pair<LargeNumber, const char*> cases[] = {
      {N(5, 1), "5A"},           {N(1.995f, 1), "2A"}, {N(999.996f, 1), "1000A"}, {N(1.5f, 1), "1.5A"},
      {N(3.14159f, 2), "3.14B"}, {N(1.004f), "1"},     {N(1.01f), "1.01"},        {N(0), "0"},
      {N(12.5f), "12.5"},        {N(1, 26), "1Z"},     {N(1, 27), "1AA"},         {N(1, 702), "1ZZ"},
      {N(1, 703), "1AAA"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
  // Unlike the member, the static form keeps both decimals of a fraction, yet it still prints a
  // whole mantissa without any.
  EXPECT_EQ(LargeNumber::ToString(1.5f, 1), "1.50A");
  EXPECT_EQ(LargeNumber::ToString(7.0f, 2), "7B");
}

TEST(LargeNumber, ParsesDisplayAndSavedForms) {
  ExpectParts(LargeNumber::Parse("2.5AA"), 2.5f, 27);
  ExpectParts(LargeNumber::Parse("1.23A"), 1.23f, 1);
  ExpectParts(LargeNumber::Parse("1500"), 1.5f, 1);
  // Read as base 26 with A as 1: 1 * 676 + 1 * 26 + 1 = 703.
  EXPECT_EQ(LargeNumber::GetUnitIndex("AAA"), 703);
  EXPECT_DOUBLE_EQ(LargeNumber::StringToDouble("2B"), 2e6);
}

// The display text would not do for saving, since 1.234A would come back as 1.23A. The samples
// include a subtraction result and a very small value, and equality is exact.
TEST(LargeNumber, SavedFormReadsBackEqual) {
  const LargeNumber samples[] = {N(1.234f, 1), N(1, 1) - N(600), N(3.14159f, 7), N(999.9999f, 40),
                                 N(0.1f),      N(1e-7f),         N(123.456f, 2)};
  for (const auto& n : samples) {
    SCOPED_TRACE(n.ToExactString());
    EXPECT_EQ(LargeNumber::Parse(n.ToExactString()), n);
  }
  EXPECT_EQ(N(1.234f, 1).ToExactString(), "1.234A");
}

TEST(LargeNumber, ParseErrors) {
  // Returns the exception's text, or "no error" if nothing was thrown, so that a missing throw
  // shows up as a plain mismatch.
  const auto message = [](const char* text) {
    try {
      LargeNumber::Parse(text);
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message(""), "Input cannot be null or empty.");
  EXPECT_EQ(message("abc"), "Invalid number format: abc");
  EXPECT_EQ(message("1.2.3A"), "Invalid number format: 1.2.3A");
  EXPECT_EQ(message("-5"), "Invalid number format: -5");
  // The unit index is an int32_t, and seven Zs already pass its range, since 26 to the 7th is over
  // 8 billion.
  EXPECT_THROW(LargeNumber::Parse("1ZZZZZZZZZZZZZZ"), std::invalid_argument);
}

TEST(LargeNumber, NonFiniteMantissasAndZeroDivisorsAreErrors) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  EXPECT_THROW((LargeNumber{kInfinity, 0}), std::invalid_argument);
  EXPECT_THROW(LargeNumber{std::nanf("")}, std::invalid_argument);
  EXPECT_THROW(LargeNumber{std::numeric_limits<double>::infinity()}, std::invalid_argument);
  EXPECT_THROW(N(1, 1) * kInfinity, std::invalid_argument);
  EXPECT_THROW(N(5) / N(0), std::domain_error);
  EXPECT_THROW(N(5) / 0.0f, std::domain_error);
}

// Whole balances below a million never pick up single-precision residue.
TEST(LargeNumber, WholeBalancesStayWhole) {
  // In single precision 1 - 0.6 lies just under 0.4, so a result left in thousands would fail this
  // exact comparison with 400.
  EXPECT_EQ(N(1, 1) - N(600), N(400));
  EXPECT_TRUE(N(1, 1) - N(600) >= N(400));
  // The float nearest 1.004 is slightly too small, so multiplying by 1000 and cutting off the
  // fraction would give 1003.
  EXPECT_EQ(LargeNumber::Parse("1.004A").ToInt(), 1004);
  // A step of 997 gives balances with varied last digits on both sides of the 1000 border. Where
  // the price exceeds the balance, as in 997 - 1004, the expected result is 0.
  for (int balance = 0; balance < 200'000; balance += 997) {
    for (const int price : {1, 250, 600, 999, 1004, 12'345}) {
      const LargeNumber left =
          LargeNumber(static_cast<float>(balance)) - LargeNumber(static_cast<float>(price));
      const int expected = std::max(balance - price, 0);
      ASSERT_EQ(left.ToInt(), expected) << balance << " - " << price;
      ASSERT_TRUE(left >= LargeNumber(static_cast<float>(expected)));
      ASSERT_EQ(LargeNumber::Parse(left.ToExactString()).ToInt(), expected);
    }
  }
  EXPECT_EQ((N(999.5f) + N(0.5f)).ToString(), "1A");
}

TEST(LargeNumber, OrderComparesUnitsFirst) {
  EXPECT_TRUE(N(1, 2) > N(999, 1));
  EXPECT_TRUE(N(2, 1) < N(3, 1));
  EXPECT_TRUE(N(2, 1) <= N(2, 1));
  EXPECT_EQ(N(2, 1).CompareTo(N(2, 1)), 0);
  EXPECT_EQ(N(2, 1).CompareTo(N(1, 1)), 1);
  EXPECT_EQ(N(2, 1).CompareTo(N(1, 3)), -1);
}

TEST(LargeNumber, PowersAndLogarithms) {
  EXPECT_FLOAT_EQ(N(1, 1).Log10(), 3.0f);
  ExpectParts(LargeNumber::Pow(N(10), 0.0f), 1, 0);
  // 10 to the 7th is 10 * 1000 * 1000, hence mantissa 10 at unit 2.
  ExpectParts(LargeNumber::Pow(N(10), 7.0f), 10, 2);
  ExpectParts(LargeNumber::Pow(N(2), 10.0), 1.024f, 1);
  ExpectParts(LargeNumber::Pow(10.0f, 3.5f), 3.1622777f, 1);
  ExpectParts(LargeNumber::Pow(N(10), -2.0f), 1, 0);
}

// The lambdas stand in for the random source: each gets the two bounds and picks a value. The
// bounds are logarithms, so the middle of 10 and 1B is 10 to the (1 + 6) / 2 = 3.5, about 3162.28,
// and the middle of 2 and 50 is the square root of 100.
TEST(LargeNumber, RandomIsLogarithmicAndChecksItsRange) {
  const auto lowest = [](float lo, float) { return lo; };
  const auto highest = [](float, float hi) { return hi; };
  const auto middle = [](float lo, float hi) { return (lo + hi) / 2; };
  EXPECT_EQ(LargeNumber::Random(N(10), N(1, 2), lowest), N(10));
  EXPECT_NEAR(LargeNumber::Random(N(10), N(1, 2), highest).ToFloat(), 1e6f, 1.0f);
  EXPECT_NEAR(LargeNumber::Random(N(10), N(1, 2), middle).ToFloat(), 3162.28f, 0.5f);
  ExpectParts(LargeNumber::Random(N(2), N(50), middle), 10, 0);
  EXPECT_EQ(LargeNumber::Random(N(7), N(7), middle), N(7));
  EXPECT_THROW(LargeNumber::Random(N(8), N(7), middle), std::invalid_argument);
}

TEST(LargeNumber, ReadsFromJsonStringsOnly) {
  EXPECT_EQ(nlohmann::json("2.5AA").get<LargeNumber>(), N(2.5f, 27));
  try {
    nlohmann::json(12).get<LargeNumber>();
    FAIL();
  } catch (const nlohmann::json::exception& e) {
    // Searches for a part of the message, because the JSON library puts its own prefix before it.
    EXPECT_NE(std::string(e.what()).find("Expected a string representation of a LargeNumber"),
              std::string::npos);
  }
  EXPECT_EQ(nlohmann::json(N(1.234f, 1)).get<std::string>(), "1.234A");
}

}  // namespace
}  // namespace lf
