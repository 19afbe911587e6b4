/*
 * Reads a picture's size, pivot, nine-slice insets and detail from the text of its root tag, by
 * searching the text instead of parsing XML. Parse cuts out the tag, Attribute finds a raw value
 * in it and Numbers turns that value into an exact count of floats. An absent optional attribute
 * leaves its default, while a malformed number or a value out of range throws AssetError.
 */
#include "engine/render/picture_info.h"

#include <charconv>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace lf::render {
namespace {

// The value of `name` on the root element, or nothing when it is absent.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
  std::size_t at = 0;
  while ((at = element.find(name, at)) != std::string_view::npos) {
    // The name must follow white space, so that looking for width does not stop at stroke-width.
    const bool starts = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' ||
                                   element[at - 1] == '\t' || element[at - 1] == '\r');
    std::size_t cursor = at + name.size();
    while (cursor < element.size() && element[cursor] == ' ') ++cursor;
    if (starts && cursor < element.size() && element[cursor] == '=') {
      ++cursor;
      while (cursor < element.size() && element[cursor] == ' ') ++cursor;
      if (cursor >= element.size()) return std::nullopt;
      const char quote = element[cursor];
      const std::size_t end = element.find(quote, cursor + 1);
      // The value ends at the same kind of quote that opened it. A value without quotes, or with
      // no closing one, counts as absent.
      if ((quote != '"' && quote != '\'') || end == std::string_view::npos) return std::nullopt;
      return element.substr(cursor + 1, end - cursor - 1);
    }
    // Not an attribute of this name, so the search goes on behind it.
    at = cursor;
  }
  return std::nullopt;
}

// Accepts "0 0 64 32" as well as "0,0,64,32", and throws unless exactly `count` numbers fill the
// whole text.
std::vector<float> Numbers(std::string_view text, std::string_view file, std::string_view field,
                           std::size_t count) {
  std::vector<float> numbers;
  const char* cursor = text.data();
  const char* const end = text.data() + text.size();
  while (cursor < end) {
    if (*cursor == ' ' || *cursor == ',' || *cursor == '\t' || *cursor == '\n') {
      ++cursor;
      continue;
    }
    float value = 0;
    const auto [next, error] = std::from_chars(cursor, end, value);
    // Leaves the cursor short of the end, which the check below reports: "100%" stops at the
    // percent sign.
    if (error != std::errc{}) break;
    numbers.push_back(value);
    cursor = next;
  }
  if (cursor != end || numbers.size() != count) {
    throw AssetError(fmt::format("{}: {}: expected {} numbers, found \"{}\"", file, field, count, text));
  }
  return numbers;
}

float Length(std::string_view text, std::string_view file, std::string_view field) {
  // Plain numbers and px mean the same here; other units leave text that Numbers rejects.
  if (text.ends_with("px")) text.remove_suffix(2);
  return Numbers(text, file, field, 1)[0];
}

}  // namespace

PictureInfo PictureInfo::Parse(std::string_view svg, std::string_view file) {
  const std::size_t open = svg.find("<svg");
  const std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) throw AssetError(fmt::format("{}: no <svg> root element", file));
  // Ends before the first > after the tag's name, so attributes of child elements are not seen.
  const std::string_view root = svg.substr(open, close - open);

  PictureInfo info;
  // The viewBox wins over width and height. Without one, the pivot stays at the top left.
  if (const auto viewBox = Attribute(root, "viewBox")) {
    const std::vector<float> box = Numbers(*viewBox, file, "viewBox", 4);
    // The box's origin is where the top left lies, so its negative is where (0,0) lies: "-32 -64
    // 64 64" puts the pivot at (32, 64) in a picture of 64 by 64.
    info.pivot = {-box[0], -box[1]};
    info.size = {box[2], box[3]};
  } else {
    const auto width = Attribute(root, "width");
    const auto height = Attribute(root, "height");
    if (!width || !height)
      throw AssetError(fmt::format("{}: viewBox: missing, and no width and height", file));
    info.size = {Length(*width, file, "width"), Length(*height, file, "height")};
  }
  if (info.size.x <= 0 || info.size.y <= 0) {
    throw AssetError(fmt::format("{}: viewBox: the size must be positive", file));
  }
  if (const auto slice = Attribute(root, "data-slice")) {
    const std::vector<float> insets = Numbers(*slice, file, "data-slice", 4);
    // The attribute lists left, top, right, bottom.
    info.slice = {insets[0], insets[1], insets[2], insets[3]};
    info.sliced = true;
    for (const float inset : insets) {
      if (inset < 0) throw AssetError(fmt::format("{}: data-slice: insets cannot be negative", file));
    }
    // Insets that just meet are allowed, such as 32 and 32 in a width of 64.
    if (info.slice.left + info.slice.right > info.size.x ||
        info.slice.top + info.slice.bottom > info.size.y) {
      throw AssetError(fmt::format("{}: data-slice: the insets are larger than the picture", file));
    }
  }
  if (const auto detail = Attribute(root, "data-detail")) {
    info.detail = Numbers(*detail, file, "data-detail", 1)[0];
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(info.detail > 0 && info.detail <= 1))
      throw AssetError(fmt::format("{}: data-detail: must be above 0 and at most 1", file));
  }
  return info;
}

}  // namespace lf::render
