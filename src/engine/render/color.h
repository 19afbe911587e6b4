#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lf::render {

// A colour with straight (not premultiplied) alpha, each channel 0..1, as the game writes it.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#RRGGBB", "#RRGGBBAA" or one of the names of rich text (white, black, red, green, blue, yellow,
  // orange, cyan, magenta, purple, grey, gray); nothing for anything else.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// A vertex colour as the draw list sends it: 8 bits a channel, alpha premultiplied. An additive colour
// keeps its premultiplied red, green and blue and has alpha 0, so it adds light under the same blend
// function as a normal one and both can share a batch.
struct Rgba8 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Rgba8 Premultiplied(const Color& c, bool additive = false);
  constexpr bool operator==(const Rgba8&) const = default;
};

}  // namespace lf::render
