/*
 * Changes letter case in UTF-8 text by decoding a character, mapping its code point and encoding
 * it again. MapEach runs that loop over a whole text, with Upper, Lower or the title-case rule as
 * the map, while FirstCharToUpper maps one character and copies the remaining bytes. The case
 * ranges are fixed in the code, so the locale plays no part.
 */
#include "core/string_extensions.h"

#include <stdexcept>

namespace lf {
namespace {

// One decoded UTF-8 character and how many bytes it took; malformed bytes pass as themselves.
struct Decoded {
  char32_t code;
  std::size_t length;
};

Decoded Decode(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
  // A character cut off by the end of the text also counts as one byte, so nothing past the end is
  // read and the caller still moves forward.
  if (length == 1 || at + length > text.size()) return {lead, 1};
  // The mask drops the length bits: for é, bytes C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives
  // 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return {code, length};
}

void Encode(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsUpper(char32_t c) {
  // 0xD7 is the multiplication sign and 0xF7 the division sign; both sit among the accented
  // letters but have no case.
  return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F) ||
         (c >= 0x400 && c <= 0x40F);
}
bool IsLower(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x45F);
}

char32_t Upper(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F))
    return c - 0x20;
  // These Cyrillic letters lie 0x50 from their capitals, not 0x20: ё, 0x451, becomes Ё, 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}
char32_t Lower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
    return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// Every character past ASCII counts as part of a word, so letters of other scripts do not split
// one.
bool IsWordCharacter(char32_t c) { return IsUpper(c) || IsLower(c) || (c >= U'0' && c <= U'9') || c >= 0x80; }

template <class Map>
std::string MapEach(std::string_view input, Map map) {
  std::string out;
  out.reserve(input.size());
  for (std::size_t at = 0; at < input.size();) {
    const Decoded d = Decode(input, at);
    Encode(map(d.code), out);
    at += d.length;
  }
  return out;
}

}  // namespace

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty");
  const Decoded first = Decode(input, 0);
  std::string out;
  Encode(Upper(first.code), out);
  out += input.substr(first.length);
  return out;
}

std::string StringExtensions::ToTitleCase(std::string_view input) {
  bool atWordStart = true;
  return MapEach(input, [&atWordStart](char32_t c) {
    const char32_t shaped = atWordStart ? Upper(c) : Lower(c);
    // Digits continue a word and a hyphen ends it: "hELLO wORLD-2x" becomes "Hello World-2x".
    atWordStart = !IsWordCharacter(c);
    return shaped;
  });
}

std::string StringExtensions::ToUpper(std::string_view input) { return MapEach(input, Upper); }
std::string StringExtensions::ToLower(std::string_view input) { return MapEach(input, Lower); }

}  // namespace lf
