#pragma once

#include <string>
#include <string_view>

namespace lf {

// Letter case for localized labels, on UTF-8 text. Case changes reach Latin (with the accented letters of
// Western Europe) and Cyrillic letters; other scripts have no case and pass unchanged.
class StringExtensions {
 public:
  // The first character in upper case, the rest unchanged. An empty text is an argument error.
  static std::string FirstCharToUpper(std::string_view input);
  // The text in lower case with each word's first letter in upper case.
  static std::string ToTitleCase(std::string_view input);
  static std::string ToUpper(std::string_view input);
  static std::string ToLower(std::string_view input);
};

}  // namespace lf
