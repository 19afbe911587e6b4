/*
 * Draws random numbers, formats and parses values, and fills placeholders in description texts.
 * RandomInt and RandomFloat use two generators kept in the runtime, and CyclicOrder and
 * GenerateByRate build on them, while IsRandomFloat and EngineRange advance the engine's shared
 * generator. The Replace functions pass through ReplaceMatches, which swaps whole-word
 * placeholders, with ColouredY as a second pass for texts that also hold Y.
 */
#include "core/collection_util.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <regex>

#include "engine/scene/runtime.h"
#include "engine/time/random.h"

namespace lf {
namespace {

// The two generators of the helpers, one for whole numbers and one for fractions, independent of the
// engine's own draws but seeded from it so that a seeded run repeats.
struct HelperRandom {
  // Members are initialised in the order they are declared, so swapping the two declarations would
  // swap their seeds and change every seeded run.
  HelperRandom() : intRandom(Random::Shared().Next()), floatRandom(Random::Shared().Next()) {}
  Random intRandom;
  Random floatRandom;
};

HelperRandom& Generators() { return Runtime::Current().Service<HelperRandom>(); }

constexpr float kHoursPerDay = 24.0f;
constexpr float kMinutesPerHour = 60.0f;
// ExtractSo returns this for text it cannot read, so the text "2147483647" looks the same as a
// failure.
constexpr int kNotANumber = std::numeric_limits<std::int32_t>::max();
constexpr float kPercent = 100.0f;

const std::regex& WordXWithPercent() {
  // Takes a following percent sign into the match, so the callbacks see either "X" or "X%". The
  // word boundaries leave "MAX" and "X2" alone.
  static const std::regex pattern(R"(\bX\b%?)");
  return pattern;
}
const std::regex& WordX() {
  static const std::regex pattern(R"(\bX\b)");
  return pattern;
}
const std::regex& WordY() {
  static const std::regex pattern(R"(\bY\b)");
  return pattern;
}

// Replaces every match of `pattern` with what `evaluate` makes of the matched text.
template <class Evaluate>
std::string ReplaceMatches(std::string_view input, const std::regex& pattern, Evaluate evaluate) {
  std::string out;
  auto last = input.begin();
  for (std::cregex_iterator it(input.data(), input.data() + input.size(), pattern), end; it != end; ++it) {
    // Copies the text between the previous match and this one. Replacements go straight to the
    // output and are not searched again, so a replacement containing X is harmless.
    out.append(last, input.begin() + it->position());
    out += evaluate(it->str());
    last = input.begin() + it->position() + it->length();
  }
  out.append(last, input.end());
  return out;
}

std::string Orange(std::string_view text) { return fmt::format("<color=orange>{}</color>", text); }

std::string ColouredY(std::string_view input, float value) {
  return ReplaceMatches(input, WordY(),
                        [value](const std::string&) { return Orange(CollectionUtil::FormatNumber(value)); });
}

}  // namespace

int CollectionUtil::RandomInt(int minNum, int maxNum) {
  if (minNum > maxNum) throw std::invalid_argument("'minNum' cannot be greater than maxNum.");
  return Generators().intRandom.Range(minNum, maxNum);
}

float CollectionUtil::RandomFloat(float minNum, float maxNum) {
  constexpr int kFractionBits = 24;
  // Keeps the top 24 bits of the draw and divides by 16777216, giving a fraction from 0 to just
  // under 1. A fraction of 0.5 between 2 and 6 gives 4.
  const double r = static_cast<double>(Generators().floatRandom.Next() >> (64 - kFractionBits)) /
                   static_cast<double>(1u << kFractionBits);
  const float difference = maxNum - minNum;
  return static_cast<float>(r * difference + minNum);
}

bool CollectionUtil::IsRandomFloat(float chance) { return chance >= Random::Shared().Value(); }

int CollectionUtil::GenerateByRate(std::span<const float> rates) {
  float sum = 0.0f;
  for (const float rate : rates) sum += rate;
  // Rates are weights and need not add up to 1. With {1, 3} the roll lies between 0 and 4: a roll
  // of 2.5 passes the running sum of 1 and stops at 4, giving index 1. An empty list gives -1.
  const float roll = RandomFloat(0.0f, sum);
  float running = 0.0f;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    if (roll <= running) return static_cast<int>(i);
  }
  return -1;
}

LargeNumber CollectionUtil::GetMinutes(float day) {
  // 1.5 days gives 2160 minutes.
  return LargeNumber(day * kHoursPerDay * kMinutesPerHour);
}

double CollectionUtil::PowerExpLog(double baseNumber, double exponent) {
  // Meant for a positive base: 2 to the power 10 comes out as about 1024, subject to rounding. A
  // negative base gives NaN, as its logarithm does not exist.
  return std::exp(std::log(baseNumber) * exponent);
}

int CollectionUtil::ExtractSo(std::string_view chuoi, std::string_view strCut) {
  // Reads what follows the last separator: "Level_1_25" cut at "_" gives 25. Without a separator
  // the whole text is read as the number.
  const std::size_t found = chuoi.rfind(strCut);
  std::string_view digits = found == std::string_view::npos ? chuoi : chuoi.substr(found + 1);
  const auto first = digits.find_first_not_of(" \t\r\n");
  const auto last = digits.find_last_not_of(" \t\r\n");
  if (first == std::string_view::npos) return kNotANumber;
  digits = digits.substr(first, last - first + 1);
  // from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and therefore
  // fails instead of reading as -5.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up, so "12a" fails, as does a value too large for int.
  return error == std::errc() && end == digits.data() + digits.size() ? value : kNotANumber;
}

std::string CollectionUtil::Join(std::span<const std::string> values, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    out += values[i];
  }
  return out;
}

std::string CollectionUtil::FormatNumber(float value) {
  std::string text = fmt::format("{}", value);
  // Large values come out in exponent form, such as 1e+20, and are shown as 1E+20.
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

std::string CollectionUtil::ReplaceX(std::string_view input, const LargeNumber& replacementValue) {
  return ReplaceMatches(input, WordXWithPercent(), [&replacementValue](const std::string& match) {
    // This overload takes a fraction and multiplies it by 100 for "X%", so 0.25 stands for 25
    // percent. The float overloads expect 25 for the same text.
    if (match == "X%") return Orange((replacementValue * kPercent).ToString() + "%");
    return Orange(replacementValue.ToString());
  });
}

std::string CollectionUtil::ReplaceX(std::string_view input, std::string_view replacementValue) {
  return ReplaceMatches(input, WordXWithPercent(),
                        [replacementValue](const std::string&) { return std::string(replacementValue); });
}

std::string CollectionUtil::ReplaceX(std::string_view input, float replacementValue) {
  return ReplaceMatches(input, WordXWithPercent(), [replacementValue](const std::string& match) {
    // Puts the sign inside the colour tag, so number and sign are both orange.
    return Orange(FormatNumber(replacementValue) + (match == "X%" ? "%" : ""));
  });
}

std::string CollectionUtil::ReplaceXNotColor(std::string_view input, float replacementValue) {
  return ReplaceMatches(input, WordXWithPercent(), [replacementValue](const std::string& match) {
    return match == "X%" ? " " + FormatNumber(replacementValue) + "%" : FormatNumber(replacementValue);
  });
}

std::string CollectionUtil::ReplaceXAndY(std::string_view input, float replacementValueX,
                                         float replacementValueY) {
  // X goes first; the inserted number and tags hold no separate word Y, so the second pass touches
  // only the placeholders.
  return ColouredY(ReplaceX(input, replacementValueX), replacementValueY);
}

std::string CollectionUtil::ReplaceXANdYNotColor(std::string_view input, float replacementValue,
                                                 float replacementValueY) {
  // Matches X without its percent sign, which stays in the text: "X%" with 20 becomes "20%".
  const std::string withX = ReplaceMatches(
      input, WordX(), [replacementValue](const std::string&) { return FormatNumber(replacementValue); });
  return ColouredY(withX, replacementValueY);
}

std::string CollectionUtil::GetUnit(std::string_view input) {
  static const std::regex percent(R"(\b%\b)");
  static const std::regex seconds(R"(\bseconds\b)");
  const auto* begin = input.data();
  const auto* end = input.data() + input.size();
  if (std::regex_search(begin, end, percent)) return "%";
  if (std::regex_search(begin, end, seconds)) return "s";
  return "";
}

std::vector<int> CollectionUtil::CyclicOrder(int n) {
  // A negative count gives an empty list, and neither loop runs.
  std::vector<int> order(std::max(n, 0));
  for (int i = 0; i < n; ++i) order[i] = i;
  // The upper bound is exclusive, so a place is never swapped with itself and the result is a
  // single cycle with no index left at home. For n = 3 the only results are {1, 2, 0} and {2, 0,
  // 1}. Including i would allow every order.
  for (int i = n - 1; i >= 1; --i) std::swap(order[i], order[RandomInt(0, i)]);
  return order;
}

int CollectionUtil::EngineRange(int min, int maxExclusive) {
  // Each call moves the shared sequence on, so an added or removed call changes later engine draws
  // in a seeded run.
  return Random::Shared().Range(min, maxExclusive);
}

}  // namespace lf
