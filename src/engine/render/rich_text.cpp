/*
 * Scans the text once for tags and keeps the open colours on a stack whose top colours the text
 * being read. Text is appended when a valid tag ends it, so "a<color=red>b</color>c" gives a, b in
 * red, and c.
 */
#include "engine/render/rich_text.h"

namespace lf::render {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Joins text to the last span when the colours match, so neighbouring spans differ in colour and
// none is empty.
void Append(std::vector<TextSpan>& spans, std::string_view text, const std::optional<Color>& color) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().color == color) {
    spans.back().text += text;
  } else {
    spans.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<Color> stack;
  const auto current = [&]() -> std::optional<Color> {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
  };
  std::size_t start = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    // A closing tag with nothing open falls through and stays as text.
    if (rest.starts_with(kClose) && !stack.empty()) {
      Append(spans, text.substr(start, at - start), current());
      stack.pop_back();
      at += kClose.size();
      start = at;
      continue;
    }
    const std::size_t end = rest.find('>');
    if (rest.starts_with(kOpen) && end != std::string_view::npos) {
      std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
      // Two characters at least, so that a lone quote is not taken for a pair.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
          value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
      }
      if (const auto color = Color::Parse(value)) {
        // The text before the tag still belongs to the outer colour, so it goes out before the
        // push.
        Append(spans, text.substr(start, at - start), current());
        stack.push_back(*color);
        at += end + 1;
        start = at;
        continue;
      }
    }
    // Keeps this < as text, as in "a < b", and looks for the next one.
    ++at;
  }
  Append(spans, text.substr(start), current());
  return spans;
}

}  // namespace lf::render
