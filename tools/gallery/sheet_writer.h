#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/text_engine.h"

namespace lf {
class Application;
class Node;
namespace ui {
class Label;
}
}  // namespace lf

namespace lf::gallery {

// The sheets' grounds: the game's slate panel, a light paper to show fringes and dark edges, and the page.
inline constexpr render::Color kSlate{0.227f, 0.255f, 0.412f, 1};  // #3A4169
inline constexpr render::Color kLight{0.929f, 0.902f, 0.839f, 1};  // #EDE6D6
inline constexpr render::Color kPage{0.106f, 0.094f, 0.282f, 1};   // #1B1848
inline constexpr render::Color kEventMark{1.0f, 0.722f, 0.2f, 1};  // #FFB833

// A page of a contact sheet is the game's screen: 1080 canvas units across and 1920 down, one unit a pixel.
inline constexpr glm::vec2 kPageSize{1080, 1920};
inline constexpr float kPageMargin = 16;
inline constexpr float kPageTitleHeight = 64;

// Draws pages of contact sheets with the game's own renderer and saves each as a PNG in the output folder.
// Each page is a scene of its own, built on a fresh canvas, laid out and drawn in two frames. Main thread.
class SheetWriter {
 public:
  // Removes the pages that an earlier run left in the folder, so that a rig or picture that is gone leaves
  // no sheet behind; other files stay.
  SheetWriter(Application& app, std::filesystem::path folder);

  // Builds the page below a canvas that already shows `title` along its top, draws it and saves it as
  // `<fileName>.png`. `build` gets the canvas: (0, 0) is its bottom left, y up.
  void Write(const std::string& fileName, std::string_view title,
             const std::function<void(Node& canvas)>& build);
  int pagesWritten() const { return pages_; }

 private:
  Application& app_;
  std::filesystem::path folder_;
  int pages_ = 0;
};

// Pieces of a page, placed by their top left corner measured from the page's top left (y down), which is
// how a sheet is read and filled.
Node& PlaceTopLeft(Node& parent, std::string name, glm::vec2 topLeft, glm::vec2 size);
void Swatch(Node& parent, glm::vec2 topLeft, glm::vec2 size, const render::Color& color);
ui::Label& Caption(Node& parent, glm::vec2 topLeft, glm::vec2 size, std::string_view text, float fontSize,
                   const render::Color& color, render::TextAlign align = render::TextAlign::Centre);

// "clips-heroes-vashrel-2": a page name from parts that may hold slashes.
std::string PageName(std::string_view prefix, std::string_view name, int page);

}  // namespace lf::gallery
