/*
 * Turns a function that fills a canvas into a saved PNG. Write registers and loads a scene whose
 * builder lays down the ground and the title and then calls that function; it runs two frames and
 * captures the second. The placing helpers convert sheet coordinates, measured down from the top
 * left, to the canvas's, which run up.
 */
#include "tools/gallery/sheet_writer.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/kit/kit.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_runner.h"
#include "engine/ui/canvas.h"

namespace lf::gallery {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kTitleFontSize = 36;
// The names of the pages that the sheets write; the kit's sample page is written apart.
constexpr std::string_view kPagePrefixes[] = {"icons-", "rigs-", "clips-"};

}  // namespace

SheetWriter::SheetWriter(Application& app, std::filesystem::path folder)
    : app_(app), folder_(std::move(folder)) {
  // The folder has to exist already: directory_iterator throws otherwise, and no writer is made.
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    const bool page = std::any_of(std::begin(kPagePrefixes), std::end(kPagePrefixes),
                                  [&](std::string_view prefix) { return name.starts_with(prefix); });
    if (page && entry.path().extension() == ".png") std::filesystem::remove(entry.path());
  }
}

void SheetWriter::Write(const std::string& fileName, std::string_view title,
                        const std::function<void(Node& canvas)>& build) {
  const std::string sceneName = "Sheet:" + fileName;
  // The scene's builder keeps its own copy of the title, since a string_view could outlive its
  // text.
  const std::string titleText{title};
  app_.runtime().scenes().Register(sceneName, [build, titleText](Scene& scene) {
    Node& canvas = scene.AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    Node& ground = kit::Fill(canvas, "ground");
    ground.Add<ui::Image>().color = kPage;
    Caption(canvas, {kPageMargin, 8}, {kPageSize.x - 2 * kPageMargin, kPageTitleHeight - 8}, titleText,
            kTitleFontSize, kit::palette::kText);
    build(canvas);
  });
  app_.runtime().scenes().Load(sceneName);
  // The first frame lays the page out; the second draws it with every picture rasterised.
  app_.frames().Frame(kFrameSeconds, false);
  const std::filesystem::path file = folder_ / (fileName + ".png");
  // Asked for between the two frames, so that the picture is of the frame drawn next and not of
  // the one that lays the page out.
  render::Graphics::Get().RequestScreenshot(file);
  app_.frames().Frame(kFrameSeconds, true);
  ++pages_;
}

Node& PlaceTopLeft(Node& parent, std::string name, glm::vec2 topLeft, glm::vec2 size) {
  // The box hangs from the parent's top left corner while y runs up, so y changes sign: (20, 64)
  // becomes (20, -64).
  return kit::Box(parent, std::move(name), {0, 1}, {topLeft.x, -topLeft.y}, size);
}

void Swatch(Node& parent, glm::vec2 topLeft, glm::vec2 size, const render::Color& color) {
  PlaceTopLeft(parent, "swatch", topLeft, size).Add<ui::Image>().color = color;
}

ui::Label& Caption(Node& parent, glm::vec2 topLeft, glm::vec2 size, std::string_view text, float fontSize,
                   const render::Color& color, render::TextAlign align) {
  Node& box = PlaceTopLeft(parent, "caption", topLeft, size);
  ui::Label& label = kit::Text(box, "text", kit::Role::Label, text);
  // Sheets are read up close, so their captions may be smaller than anything the game shows.
  label.style.size = fontSize;
  label.style.maxSize = fontSize;
  // Kept from rising above maxSize: a caption of 20 gets 12 to 20, one of 10 gets 10 to 10.
  label.style.minSize = std::min(fontSize, 12.0f);
  label.style.outline = 2;
  label.style.shadowOffset = {0, 0};
  label.style.align = align;
  label.color = color;
  // Has to follow the changes above, because kit::Text made the label before they were set.
  label.Restyle();
  return label;
}

// A slash left in would turn part of the name into a folder. Names that differ only in slash and
// hyphen give the same page name.
std::string PageName(std::string_view prefix, std::string_view name, int page) {
  std::string flat{name};
  std::replace(flat.begin(), flat.end(), '/', '-');
  return fmt::format("{}-{}-{}", prefix, flat, page);
}

}  // namespace lf::gallery
