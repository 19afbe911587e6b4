#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace lf::render {

// A stretch of text in one colour; no colour means the label's own.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  bool operator==(const TextSpan&) const = default;
};

// Splits `<color=#FFD65A>…</color>` and `<color=red>…</color>` (nested, quotes allowed) into spans. A tag
// that is not a colour tag, or names no colour, stays as written; an unclosed tag colours to the end.
std::vector<TextSpan> ParseRichText(std::string_view text);

}  // namespace lf::render
