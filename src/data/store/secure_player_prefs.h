#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/numbers/large_number.h"
#include "core/numbers/named_enum.h"
#include "data/tables/hero_tables.h"
#include "data/tables/stats_mission.h"

namespace lf {

// The encrypted face of the runtime's preference store: every entry name and value is AES-256-ECB
// encrypted with the build's key and kept as Base64 text, so the same key text always finds the same
// entry. Typed values travel as fixed text forms (a full stop in numbers whatever the region, dates in
// the round-trip form, large numbers with every digit they need). Writes reach the store at once and are
// committed with the frame. An entry that does not decrypt or parse is moved aside, logged and read as
// missing, so one damaged value never stops a start. Static; main thread.
class SecurePlayerPrefs {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // Names of entries moved aside start with this, followed by the original entry name.
  static constexpr std::string_view kSetAsidePrefix = "damaged:";

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static void SetDatetime(std::string_view key, TimePoint value);
  static void SetLargeNumber(std::string_view key, const LargeNumber& value);
  template <NamedEnum E>
  static void SetEnum(std::string_view key, E value) {
    SetString(key, ToString(value));
  }
  template <class K, class V>
  static void SetDictionary(std::string_view key, const std::map<K, V>& dictionary);

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int32_t GetInt(std::string_view key, int32_t fallback = 0);
  static float GetFloat(std::string_view key, int32_t fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  // The current universal time when the entry is missing; nothing is written.
  static TimePoint GetDateTime(std::string_view key);
  // Zero when the entry is missing.
  static LargeNumber GetLargeNumber(std::string_view key);
  // A missing entry has no member name: std::invalid_argument. Read enumerations with GetOrSetDefault.
  template <NamedEnum E>
  static E GetEnum(std::string_view key);
  // An empty dictionary when the entry is missing or is not a JSON object of these types.
  template <class K, class V>
  static std::map<K, V> GetDictionary(std::string_view key);

  // The stored value when there is one; otherwise `fallback`, written and returned.
  static int32_t GetOrSetDefault(std::string_view key, int32_t fallback);
  static std::string GetOrSetDefault(std::string_view key, std::string_view fallback);
  static std::string GetOrSetDefault(std::string_view key, const char* fallback) {
    return GetOrSetDefault(key, std::string_view(fallback));
  }
  static LargeNumber GetOrSetDefault(std::string_view key, const LargeNumber& fallback);
  static TimePoint GetOrSetDefault(std::string_view key, TimePoint fallback);
  static bool GetOrSetDefault(std::string_view key, bool fallback);
  static float GetOrSetDefault(std::string_view key, float fallback);
  template <NamedEnum E>
  static E GetOrSetDefault(std::string_view key, E fallback);
  // The hero's rank, defaulting to the row's base rank.
  static HeroRarityType GetOrSetDefault(std::string_view key, const ItemHeroData& hero) {
    return GetOrSetDefault(key, hero.heroRarityType);
  }

  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Commits the store at once; false when the writes are still pending.
  static bool Save();

  // Text to Base64 cipher text and back, for entry names and values alike. Decrypt throws CipherError.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view cipherText);

  // The text forms of the stored values. Readers answer nullopt for a text that is not of the type.
  static std::string FloatText(float value);
  static std::optional<float> ReadFloat(std::string_view text);
  static std::optional<int32_t> ReadInt(std::string_view text);
  static std::optional<bool> ReadBool(std::string_view text);
  static std::string DateTimeText(TimePoint value);
  static std::optional<TimePoint> ReadDateTime(std::string_view text);
  static std::optional<LargeNumber> ReadLargeNumber(std::string_view text);

  // A JSON scalar of a dictionary entry.
  using JsonScalar = std::variant<bool, int64_t, double, std::string>;
  using JsonObject = std::vector<std::pair<std::string, JsonScalar>>;

 private:
  // The decrypted text, or nullopt when the entry is missing or does not decrypt (it is then set aside).
  static std::optional<std::string> ReadText(std::string_view key);
  // Reads and parses; an entry that does not parse is set aside and reads as missing.
  template <class T, class Parse>
  static std::optional<T> Read(std::string_view key, Parse parse);
  static void SetAside(std::string_view key, std::string_view why);

  static std::string WriteJson(const JsonObject& object);
  // Nullopt, after logging, for a text that is not a JSON object of scalars.
  static std::optional<JsonObject> ReadJson(std::string_view text);
  static void LogJsonError(std::string_view what);

  template <class T>
  static JsonScalar ToScalar(const T& value);
  template <class T>
  static std::optional<T> FromScalar(const JsonScalar& scalar);
  template <class T>
  static std::string KeyText(const T& value);
  template <class T>
  static std::optional<T> KeyFromText(const std::string& text);
};

template <class T, class Parse>
std::optional<T> SecurePlayerPrefs::Read(std::string_view key, Parse parse) {
  const std::optional<std::string> text = ReadText(key);
  if (!text) return std::nullopt;
  std::optional<T> value = parse(*text);
  if (!value) SetAside(key, "its value is not of the type read");
  return value;
}

template <NamedEnum E>
E SecurePlayerPrefs::GetEnum(std::string_view key) {
  const auto value = Read<E>(key, [](const std::string& text) { return FromString<E>(text); });
  if (!value) throw std::invalid_argument("no member name stored under " + std::string(key));
  return *value;
}

template <NamedEnum E>
E SecurePlayerPrefs::GetOrSetDefault(std::string_view key, E fallback) {
  if (HasKey(key)) {
    const auto value = Read<E>(key, [](const std::string& text) { return FromString<E>(text); });
    if (value) return *value;
  }
  SetEnum(key, fallback);
  return fallback;
}

template <class T>
SecurePlayerPrefs::JsonScalar SecurePlayerPrefs::ToScalar(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (NamedEnum<T>) {
    return std::string(ToString(value));
  } else if constexpr (std::is_same_v<T, LargeNumber>) {
    return value.ToExactString();
  } else {
    return std::string(value);
  }
}

template <class T>
std::optional<T> SecurePlayerPrefs::FromScalar(const JsonScalar& scalar) {
  if constexpr (std::is_same_v<T, bool>) {
    if (const bool* b = std::get_if<bool>(&scalar)) return *b;
  } else if constexpr (std::is_integral_v<T>) {
    if (const int64_t* i = std::get_if<int64_t>(&scalar)) return static_cast<T>(*i);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (const int64_t* i = std::get_if<int64_t>(&scalar)) return static_cast<T>(*i);
    if (const double* d = std::get_if<double>(&scalar)) return static_cast<T>(*d);
  } else if constexpr (NamedEnum<T>) {
    if (const std::string* s = std::get_if<std::string>(&scalar)) return FromString<T>(*s);
  } else if constexpr (std::is_same_v<T, LargeNumber>) {
    if (const std::string* s = std::get_if<std::string>(&scalar)) return ReadLargeNumber(*s);
  } else {
    if (const std::string* s = std::get_if<std::string>(&scalar)) return T(*s);
  }
  return std::nullopt;
}

template <class T>
std::string SecurePlayerPrefs::KeyText(const T& value) {
  if constexpr (NamedEnum<T>) {
    return std::string(ToString(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else {
    return std::string(value);
  }
}

template <class T>
std::optional<T> SecurePlayerPrefs::KeyFromText(const std::string& text) {
  if constexpr (NamedEnum<T>) {
    return FromString<T>(text);
  } else if constexpr (std::is_integral_v<T>) {
    const auto number = ReadInt(text);
    if (!number) return std::nullopt;
    return static_cast<T>(*number);
  } else {
    return T(text);
  }
}

template <class K, class V>
void SecurePlayerPrefs::SetDictionary(std::string_view key, const std::map<K, V>& dictionary) {
  JsonObject object;
  for (const auto& [k, v] : dictionary) object.emplace_back(KeyText(k), ToScalar(v));
  SetString(key, WriteJson(object));
}

template <class K, class V>
std::map<K, V> SecurePlayerPrefs::GetDictionary(std::string_view key) {
  std::map<K, V> result;
  const std::optional<JsonObject> object = ReadJson(GetString(key, "{}"));
  if (!object) return result;
  for (const auto& [name, scalar] : *object) {
    const std::optional<K> k = KeyFromText<K>(name);
    const std::optional<V> v = FromScalar<V>(scalar);
    if (!k || !v) {
      LogJsonError("an entry is not of the dictionary's types");
      return {};
    }
    result.emplace(std::move(*k), std::move(*v));
  }
  return result;
}

}  // namespace lf
