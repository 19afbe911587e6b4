/*
 * Saves typed values as encrypted text under encrypted names. A setter turns its value into text
 * and passes it to SetString; a getter decrypts the entry through ReadText and parses it with the
 * matching reader, and an empty result leads to the fallback. GetOrSetDefault also writes that
 * fallback back. An entry that cannot be decrypted is moved aside before anything can overwrite
 * it. The writers and readers of each type form pairs, so a change to one text form must keep old
 * saves readable.
 */
#include "data/store/secure_player_prefs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/scene/log.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_cipher.h"
#include "engine/time/time.h"

namespace lf {
namespace {

PrefStore& Store() { return PrefStore::Current(); }

// Ticks of the round-trip form's fraction: seven digits, tenths of a microsecond.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// Must agree with the ratio of Ticks and with the seven-digit fraction written by DateTimeText.
constexpr int kTickDigits = 7;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The result is a view into the given text and lives no longer than the characters behind it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Reads exactly `count` digits at `pos`, advancing it.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // The position moves only after all digits have passed, so a failed read leaves it where it was.
  pos += count;
  return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

// Entries are found by their encrypted name, so the same text must encrypt to the same result
// every time; a changing key or a random part would make saved entries unreachable. Base64 turns
// the cipher's bytes into plain characters for the store.
std::string SecurePlayerPrefs::Encrypt(std::string_view text) {
  return save_cipher::Base64Encode(save_cipher::Encrypt(text, save_cipher::BuildKey()));
}

// Undoes Encrypt in reverse order. ReadText catches the CipherError that unreadable text raises;
// other callers must expect it.
std::string SecurePlayerPrefs::Decrypt(std::string_view cipherText) {
  return save_cipher::Decrypt(save_cipher::Base64Decode(cipherText), save_cipher::BuildKey());
}

// The typed setters below end here, so name and value are encrypted in one place.
void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(Encrypt(key), Encrypt(value));
}
void SecurePlayerPrefs::SetInt(std::string_view key, int32_t value) { SetString(key, std::to_string(value)); }
void SecurePlayerPrefs::SetFloat(std::string_view key, float value) { SetString(key, FloatText(value)); }
void SecurePlayerPrefs::SetBool(std::string_view key, bool value) {
  SetString(key, value ? "True" : "False");
}
void SecurePlayerPrefs::SetDatetime(std::string_view key, TimePoint value) {
  SetString(key, DateTimeText(value));
}
void SecurePlayerPrefs::SetLargeNumber(std::string_view key, const LargeNumber& value) {
  SetString(key, value.ToExactString());
}

bool SecurePlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(Encrypt(key)); }

// Moves the stored text, still encrypted, to the same name behind a prefix, so a default written
// afterwards does not destroy it. The copy is written before the original is deleted. Setting the
// same key aside a second time replaces the earlier copy.
void SecurePlayerPrefs::SetAside(std::string_view key, std::string_view why) {
  const std::string name = Encrypt(key);
  const std::string stored = Store().GetString(name);
  Store().SetString(std::string(kSetAsidePrefix) + name, stored);
  Store().DeleteKey(name);
  log::Error("The saved entry \"{}\" was set aside: {}.", key, why);
}

// An empty stored text counts as no entry. After a failed decryption the entry is gone from its
// own name, so the next read finds nothing and logs no second error.
std::optional<std::string> SecurePlayerPrefs::ReadText(std::string_view key) {
  const std::string stored = Store().GetString(Encrypt(key));
  if (stored.empty()) return std::nullopt;
  try {
    return Decrypt(stored);
  } catch (const CipherError& error) {
    SetAside(key, error.what());
    return std::nullopt;
  }
}

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  return ReadText(key).value_or(std::string(fallback));
}

int32_t SecurePlayerPrefs::GetInt(std::string_view key, int32_t fallback) {
  return Read<int32_t>(key, ReadInt).value_or(fallback);
}

float SecurePlayerPrefs::GetFloat(std::string_view key, int32_t fallback) {
  return Read<float>(key, ReadFloat).value_or(static_cast<float>(fallback));
}

bool SecurePlayerPrefs::GetBool(std::string_view key, bool fallback) {
  return Read<bool>(key, ReadBool).value_or(fallback);
}

// A missing or unreadable entry answers the present moment and saves nothing, so repeated calls
// give later and later times. GetOrSetDefault fixes the moment at the first call.
SecurePlayerPrefs::TimePoint SecurePlayerPrefs::GetDateTime(std::string_view key) {
  if (const auto value = Read<TimePoint>(key, ReadDateTime)) return *value;
  return CalendarClock::Get().UtcNow();
}

LargeNumber SecurePlayerPrefs::GetLargeNumber(std::string_view key) {
  return Read<LargeNumber>(key, ReadLargeNumber).value_or(LargeNumber::Zero());
}

// Writing the fallback makes the first answer permanent: a later change of the default in code
// does not reach players who already have the entry.
int32_t SecurePlayerPrefs::GetOrSetDefault(std::string_view key, int32_t fallback) {
  if (const auto value = Read<int32_t>(key, ReadInt)) return *value;
  SetInt(key, fallback);
  return fallback;
}

// Pass the fallback as a std::string_view: among these overloads a bare string literal prefers the
// conversion to bool.
std::string SecurePlayerPrefs::GetOrSetDefault(std::string_view key, std::string_view fallback) {
  if (auto value = ReadText(key)) return std::move(*value);
  SetString(key, fallback);
  return std::string(fallback);
}

LargeNumber SecurePlayerPrefs::GetOrSetDefault(std::string_view key, const LargeNumber& fallback) {
  if (const auto value = Read<LargeNumber>(key, ReadLargeNumber)) return *value;
  SetLargeNumber(key, fallback);
  return fallback;
}

SecurePlayerPrefs::TimePoint SecurePlayerPrefs::GetOrSetDefault(std::string_view key, TimePoint fallback) {
  if (const auto value = Read<TimePoint>(key, ReadDateTime)) return *value;
  SetDatetime(key, fallback);
  return fallback;
}

bool SecurePlayerPrefs::GetOrSetDefault(std::string_view key, bool fallback) {
  if (const auto value = Read<bool>(key, ReadBool)) return *value;
  SetBool(key, fallback);
  return fallback;
}

float SecurePlayerPrefs::GetOrSetDefault(std::string_view key, float fallback) {
  if (const auto value = Read<float>(key, ReadFloat)) return *value;
  SetFloat(key, fallback);
  return fallback;
}

void SecurePlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(Encrypt(key)); }
void SecurePlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool SecurePlayerPrefs::Save() { return Store().Commit(); }

// Without a precision, to_chars writes the shortest text that reads back to the same float, with a
// decimal point in every locale. It adds no terminating zero, so the string is built from the end
// pointer.
std::string SecurePlayerPrefs::FloatText(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::optional<float> SecurePlayerPrefs::ReadFloat(std::string_view text) {
  // Saves from a region that writes a decimal comma still read.
  std::string number(Trimmed(text));
  // "1,5" becomes "1.5". A thousands separator is not understood: "1,234.5" turns into "1.234.5"
  // and is refused, while "1,234" reads as 1.234.
  std::ranges::replace(number, ',', '.');
  // from_chars does not accept a leading plus sign.
  if (!number.empty() && number.front() == '+') number.erase(0, 1);
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
  return value;
}

// The whole trimmed text must be one number in range: "12.0", "12x", an empty text and a value
// beyond 32 bits all give no value. Unlike ReadFloat, a leading plus is refused too.
std::optional<int32_t> SecurePlayerPrefs::ReadInt(std::string_view text) {
  const std::string_view number = Trimmed(text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
  return value;
}

// Only the two words count, in either case; "1" or "0" gives no value rather than a guess.
std::optional<bool> SecurePlayerPrefs::ReadBool(std::string_view text) {
  const std::string_view word = Trimmed(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return std::nullopt;
}

std::string SecurePlayerPrefs::DateTimeText(TimePoint value) {
  // Rounding down, not toward zero, keeps the time of day positive before 1970: half a second
  // before the epoch falls on 1969-12-31 and is written as 23:59:59.5000000.
  const auto ticks = std::chrono::floor<Ticks>(value);
  const auto day = std::chrono::floor<std::chrono::days>(ticks);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss<Ticks> clock(ticks - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

// The round-trip form: yyyy-MM-ddTHH:mm:ss, an optional fraction of up to seven digits, then "Z", an
// offset "+hh:mm" / "-hh:mm", or nothing (read as universal time).
std::optional<SecurePlayerPrefs::TimePoint> SecurePlayerPrefs::ReadDateTime(std::string_view text) {
  using namespace std::chrono;
  // From here a single position walks through the text; each part must match where the previous
  // one ended, and the first mismatch gives no value.
  text = Trimmed(text);
  std::size_t pos = 0;
  const auto year = Digits(text, pos, 4);
  if (!year || !Expect(text, pos, '-')) return std::nullopt;
  const auto month = Digits(text, pos, 2);
  if (!month || !Expect(text, pos, '-')) return std::nullopt;
  const auto dayOfMonth = Digits(text, pos, 2);
  if (!dayOfMonth || !Expect(text, pos, 'T')) return std::nullopt;
  const auto hour = Digits(text, pos, 2);
  if (!hour || !Expect(text, pos, ':')) return std::nullopt;
  const auto minute = Digits(text, pos, 2);
  if (!minute || !Expect(text, pos, ':')) return std::nullopt;
  const auto second = Digits(text, pos, 2);
  if (!second) return std::nullopt;
  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    // Stops after seven digits; an eighth stays unread and makes the end-of-text check refuse the
    // whole value.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && digits < kTickDigits) {
      fraction = fraction * 10 + (text[pos++] - '0');
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Pads to full ticks: ".5" is read as 5 and becomes 5,000,000 ticks, half a second.
    for (; digits < kTickDigits; ++digits) fraction *= 10;
  }
  minutes offset{0};
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    const auto offsetHours = Digits(text, pos, 2);
    if (!offsetHours || !Expect(text, pos, ':')) return std::nullopt;
    const auto offsetMinutes = Digits(text, pos, 2);
    if (!offsetMinutes) return std::nullopt;
    // The sign applies to hours and minutes together, so "-00:30" gives -30 minutes although its
    // hours are zero.
    offset = minutes(sign * (*offsetHours * 60 + *offsetMinutes));
  }
  if (pos != text.size()) return std::nullopt;
  const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                            std::chrono::day(static_cast<unsigned>(*dayOfMonth))};
  // Checked before the conversion, because sys_days would quietly carry 30 February over into
  // March. Digits yields no negative numbers, so upper limits are enough; hour 24 and a leap
  // second 60 are refused.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const auto local = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second) + Ticks(fraction);
  // Local time minus offset gives universal time: 12:00 at "+07:00" is 05:00. The cast drops what
  // is finer than the system clock's own step.
  return time_point_cast<system_clock::duration>(local - offset);
}

// Turns the exception for malformed text into an empty result, like the other readers; any other
// exception passes through.
std::optional<LargeNumber> SecurePlayerPrefs::ReadLargeNumber(std::string_view text) {
  try {
    return LargeNumber::Parse(Trimmed(text));
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// The visit keeps each value's own type, so a bool is written as true and not as text. Names come
// out sorted, not in the order given, and a repeated name keeps its last value. Strings must be
// valid UTF-8, or dump throws.
std::string SecurePlayerPrefs::WriteJson(const JsonObject& object) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [name, scalar] : object) {
    std::visit([&json, &name](const auto& value) { json[name] = value; }, scalar);
  }
  return json.dump();
}

void SecurePlayerPrefs::LogJsonError(std::string_view what) { log::Error("Lỗi deserialize JSON: {}", what); }

// Blank text and a JSON null mean no object and are not logged; malformed text or another kind of
// value is. One nested or null entry refuses the whole object, so a caller never gets part of it.
std::optional<SecurePlayerPrefs::JsonObject> SecurePlayerPrefs::ReadJson(std::string_view text) {
  if (Trimmed(text).empty()) return std::nullopt;
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    LogJsonError(error.what());
    return std::nullopt;
  }
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) {
    LogJsonError("the text is not a JSON object");
    return std::nullopt;
  }
  JsonObject object;
  for (const auto& [name, value] : json.items()) {
    if (value.is_boolean()) {
      object.emplace_back(name, value.get<bool>());
    } else if (value.is_number_integer()) {
      object.emplace_back(name, value.get<int64_t>());
    } else if (value.is_number()) {
      object.emplace_back(name, value.get<double>());
    } else if (value.is_string()) {
      object.emplace_back(name, value.get<std::string>());
    } else {
      LogJsonError("an entry of the object is not a single value");
      return std::nullopt;
    }
  }
  return object;
}

}  // namespace lf
