#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/numbers/large_number.h"

namespace lf {

// Helpers shared by every part of the game: random numbers and chance tests, a weighted pick, shuffles and
// samples, small collection queries, and the templating that puts numbers, coloured orange, into localized
// sentences wherever they hold the word X (and Y). Whole-number and fractional draws come from two
// generators of their own, seeded from the engine's shared random source when first used in a run, so a
// seeded run repeats; chance tests and shuffles draw from the engine's source itself. Main thread.
class CollectionUtil {
 public:
  // --- random numbers and chances

  // A whole number from minNum up to but not including maxNum (minNum when they are equal); minNum above
  // maxNum is an argument error.
  static int RandomInt(int minNum, int maxNum);
  // minNum + r × (maxNum − minNum) with r uniform in [0, 1).
  static float RandomFloat(float minNum, float maxNum);
  // True when the chance is at least the engine's uniform draw in [0, 1]; a chance of 1 always succeeds.
  static bool IsRandomFloat(float chance);
  static bool IsRandomInt(float chance) { return IsRandomFloat(chance); }
  // The index of the first rate whose running sum reaches a uniform roll below the total; −1 for none.
  static int GenerateByRate(std::span<const float> rates);

  // --- numbers

  // The minutes in `day` days.
  static LargeNumber GetMinutes(float day);
  // e^(ln base × exponent).
  static double PowerExpLog(double baseNumber, double exponent);
  // The whole number written after the last `strCut` of `chuoi` (one character past where it starts; the
  // whole text without one); the largest int when that is not a number. "Skill_12" with "_" gives 12.
  static int ExtractSo(std::string_view chuoi, std::string_view strCut);

  // --- text

  static std::string Join(std::span<const std::string> values, std::string_view separator);
  // Every word X is replaced by the coloured value, and "X%" by the coloured value × 100 followed by "%".
  static std::string ReplaceX(std::string_view input, const LargeNumber& replacementValue);
  // Every word X, with a "%" right after it if there is one, becomes the text as it is.
  static std::string ReplaceX(std::string_view input, std::string_view replacementValue);
  static std::string ReplaceX(std::string_view input, const char* replacementValue) {
    return ReplaceX(input, std::string_view(replacementValue));
  }
  // "X" and "X%" get the coloured number itself (not multiplied by 100).
  static std::string ReplaceX(std::string_view input, float replacementValue);
  // "X%" becomes " {number}%" and "X" the number, without colour.
  static std::string ReplaceXNotColor(std::string_view input, float replacementValue);
  // X as ReplaceX with a number, then every word Y coloured.
  static std::string ReplaceXAndY(std::string_view input, float replacementValueX, float replacementValueY);
  // Every word X plain (a "%" after it stays), then every word Y coloured.
  static std::string ReplaceXANdYNotColor(std::string_view input, float replacementValue,
                                          float replacementValueY);
  // "%" when a percent sign stands between two word characters, else "s" for the word "seconds", else "".
  static std::string GetUnit(std::string_view input);
  // A number in the general form the interface shows ("25", "0.5").
  static std::string FormatNumber(float value);

  // --- collections

  template <class C>
  static bool IsNullOrEmpty(const C& collection) {
    return std::empty(collection);
  }

  // The element at `index`, or the default value when there is none there.
  template <class C>
    requires(!requires { typename C::mapped_type; })
  static auto Get(const C& collection, int index) {
    using T = std::ranges::range_value_t<C>;
    if (index < 0 || index >= static_cast<int>(std::size(collection))) return T{};
    return *std::next(std::begin(collection), index);
  }
  // The value under `key`, or the default value.
  template <class M>
    requires requires { typename M::mapped_type; }
  static typename M::mapped_type Get(const M& dictionary, const typename M::key_type& key) {
    const auto it = dictionary.find(key);
    return it == dictionary.end() ? typename M::mapped_type{} : it->second;
  }
  template <class M>
  static void Set(M& dictionary, const typename M::key_type& key, typename M::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
  }
  // The value under `key`, added default-made when absent.
  template <class M>
  static typename M::mapped_type& GetAndAdd(M& dictionary, const typename M::key_type& key) {
    return dictionary[key];
  }
  template <class M, class S>
  static void AddPairs(M& dictionary, const S& source) {
    for (const auto& [key, value] : source) Set(dictionary, key, value);
  }
  // A new dictionary of the pairs for which the condition is false.
  template <class M, class Condition>
  static M RemoveAll(const M& dictionary, Condition condition) {
    M kept;
    for (const auto& pair : dictionary)
      if (!condition(pair)) kept.insert(pair);
    return kept;
  }
  // A repeated key is an argument error.
  template <class K, class V>
  static std::map<K, V> ToDictionary(std::span<const std::pair<K, V>> pairs) {
    std::map<K, V> dictionary;
    for (const auto& [key, value] : pairs)
      if (!dictionary.emplace(key, value).second)
        throw std::invalid_argument("An item with the same key has already been added.");
    return dictionary;
  }

  // The elements (or a dictionary's pairs) in the order of a random single cycle: with two or more, none
  // keeps its place.
  template <class C>
  static auto Unsort(const C& collection) {
    using T = std::ranges::range_value_t<C>;
    const std::vector<T> items(std::begin(collection), std::end(collection));
    std::vector<T> result;
    for (const int index : CyclicOrder(static_cast<int>(items.size()))) result.push_back(items[index]);
    return result;
  }
  // Shuffles in place with the engine's random source and returns the same list.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& ts) {
    const int n = static_cast<int>(ts.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(ts[i], ts[EngineRange(i, n)]);
    return ts;
  }
  // A copy with the elements at `from` and `to` exchanged; a position outside is an out-of-range error.
  template <class C>
  static auto Swap(const C& collection, int from, int to) {
    std::vector<std::ranges::range_value_t<C>> copy(std::begin(collection), std::end(collection));
    const int n = static_cast<int>(copy.size());
    if (from < 0 || from >= n || to < 0 || to >= n) throw std::out_of_range("Index was out of range.");
    std::swap(copy[from], copy[to]);
    return copy;
  }
  // A uniform element, or the default value for an empty collection.
  template <class C>
  static auto GetRandom(const C& collection) {
    using T = std::ranges::range_value_t<C>;
    const int n = static_cast<int>(std::size(collection));
    if (n == 0) return T{};
    return *std::next(std::begin(collection), RandomInt(0, n));
  }
  // `count` distinct elements in the collection's order; a count of the size or more gives them all.
  template <class C>
  static auto GetRandom(const C& collection, int count) {
    using T = std::ranges::range_value_t<C>;
    const std::vector<T> items(std::begin(collection), std::end(collection));
    const int n = static_cast<int>(items.size());
    if (n == 0 || count <= 0) return std::vector<T>{};
    if (count == 1) return std::vector<T>{GetRandom(items)};
    if (count >= n) return items;
    std::vector<bool> marked(n, false);
    for (int chosen = 0; chosen < count;) {
      const int at = RandomInt(0, n);
      if (!marked[at]) {
        marked[at] = true;
        ++chosen;
      }
    }
    std::vector<T> sample;
    for (int i = 0; i < n; ++i)
      if (marked[i]) sample.push_back(items[i]);
    return sample;
  }

  template <class C, class Filter>
  static int Count(const C& collection, Filter filter) {
    return static_cast<int>(std::count_if(std::begin(collection), std::end(collection), filter));
  }
  template <class C, class Function>
  static bool Contains(const C& source, Function function) {
    return std::any_of(std::begin(source), std::end(source), function);
  }
  template <class C, class Function>
  static void ForEach(const C& collection, Function function) {
    for (const auto& element : collection) function(element);
  }

  // The first element with the smallest key. Keys start at the largest int (or float), and only a
  // strictly smaller key is taken, so an element whose key does not beat that start is never chosen.
  template <class C, class Key>
  static auto GetMin(const C& collection, Key key) {
    return Best(collection, key, [](auto a, auto b) { return a < b; }, true);
  }
  // The first element with the largest key; keys start at the smallest int, −2147483648 also for floats.
  template <class C, class Key>
  static auto GetMax(const C& collection, Key key) {
    return Best(collection, key, [](auto a, auto b) { return a > b; }, false);
  }

  // The first position holding `value`, −1 for none; an empty array is an argument error.
  template <class C, class V>
  static int IndexOf(const C& array, const V& value) {
    if (std::empty(array)) throw std::invalid_argument("Array is null or empty");
    int index = 0;
    for (const auto& element : array) {
      if (element == value) return index;
      ++index;
    }
    return -1;
  }

 private:
  static std::vector<int> CyclicOrder(int n);
  static int EngineRange(int min, int maxExclusive);

  template <class C, class Key, class Better>
  static auto Best(const C& collection, Key key, Better better, bool minimum) {
    using T = std::ranges::range_value_t<C>;
    using K = std::invoke_result_t<Key, const T&>;
    K bestKey;
    if constexpr (std::integral<K>) {
      bestKey = minimum ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    } else {
      bestKey = minimum ? std::numeric_limits<float>::max() : -2147483648.0f;
    }
    T best{};
    for (const auto& element : collection) {
      const K k = key(element);
      if (better(k, bestKey)) {
        bestKey = k;
        best = element;
      }
    }
    return best;
  }
};

}  // namespace lf
