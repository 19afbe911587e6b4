/*
 * Reads colours from text and packs them into the bytes of a vertex. Parse takes hexadecimal
 * digits after a '#' or looks a name up in a small table, and yields straight alpha. Premultiplied
 * multiplies by alpha while still in floats, so each channel is rounded only once.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace lf::render {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return std::nullopt;
}

std::uint8_t ToByte(float channel) {
  // Clamping comes first because converting a float outside the byte's range is undefined. Adding
  // 0.5 rounds to the nearest: 0.5 becomes 127.5, then 128.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

constexpr std::array<std::pair<std::string_view, Color>, 12> kNamedColors{{
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) {
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" yields 1, 128/255, 0 and
    // 1.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
      const auto high = HexDigit(digits[i]);
      const auto low = HexDigit(digits[i + 1]);
      if (!high || !low) return std::nullopt;
      channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  for (const auto& [name, color] : kNamedColors) {
    // Only `text` is lowered, so names in the table must be lower case.
    if (std::ranges::equal(name, text,
                           [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
      return color;
    }
  }
  return std::nullopt;
}

Rgba8 Rgba8::Premultiplied(const Color& c, bool additive) {
  return {ToByte(c.r * c.a), ToByte(c.g * c.a), ToByte(c.b * c.a), additive ? std::uint8_t{0} : ToByte(c.a)};
}

}  // namespace lf::render
