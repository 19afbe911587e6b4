#pragma once

#include <string>
#include <string_view>

namespace lf {

// Rich-text colouring for the interface's labels.
class StringLoggingExtensions {
 public:
  // The text wrapped in a colour tag: "<color=" + code + ">" + text + "</color>".
  static std::string Colored(std::string_view text, std::string_view colorCode) {
    std::string out = "<color=";
    out.append(colorCode).append(">").append(text).append("</color>");
    return out;
  }
};

}  // namespace lf
