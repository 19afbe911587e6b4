#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace lf::render {

// A bad or missing asset; the message names the file and, for a bad attribute, the field.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Nine-slice insets in SVG units: the borders that keep their size when a picture is stretched.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  constexpr bool operator==(const Insets&) const = default;
};

// What a picture is without rasterising it, read from its root element. Sizes are in SVG units (one is
// one canvas unit); the pivot is the SVG point (0,0), measured from the picture's top left.
struct PictureInfo {
  glm::vec2 size{0, 0};
  glm::vec2 pivot{0, 0};
  Insets slice;
  bool sliced = false;
  // How finely the picture is rasterised, from the root attribute `data-detail` (above 0, at most 1): a soft
  // picture as large as the screen, such as a bank of cloud, keeps its size on screen at a quarter of the
  // texture memory with 0.5.
  float detail = 1;

  // `file` names the picture in errors.
  static PictureInfo Parse(std::string_view svg, std::string_view file);
};

}  // namespace lf::render
