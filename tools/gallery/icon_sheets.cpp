/*
 * Lays out and writes the contact sheets of loose pictures. WriteIconSheets first gathers the
 * pictures that rigs use, keeps the rest, and has Paginate give each heading and picture a fixed
 * place. Only then does it draw, page by page, since each title states the total number of pages.
 */
#include "tools/gallery/icon_sheets.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "core/kit/kit.h"
#include "engine/anim/rig_library.h"
#include "engine/render/graphics.h"
#include "tools/gallery/asset_names.h"
#include "tools/gallery/sheet_writer.h"

namespace lf::gallery {
namespace {

constexpr int kColumns = 4;
constexpr float kCellWidth = (kPageSize.x - 2 * kPageMargin) / kColumns;
constexpr float kSwatchSize = 120;
constexpr float kSwatchGap = 6;
constexpr float kPictureInset = 6;
constexpr float kNameHeight = 28;
constexpr float kSizeHeight = 22;
// 120 + 28 + 22 + 12 = 182: the swatch, the name, the size and some space.
constexpr float kCellHeight = kSwatchSize + kNameHeight + kSizeHeight + 12;
constexpr float kHeadingHeight = 48;
constexpr float kPageBottom = kPageSize.y - kPageMargin;

// Where one heading or picture goes on a page.
struct Placement {
  glm::vec2 topLeft;
  std::string heading;  // a folder's heading when not empty, else the picture `name`
  std::string name;
};

using Page = std::vector<Placement>;

// Flows the pictures into pages: a heading for each folder (again at the top of a page that goes on with
// it), then its pictures in rows.
std::vector<Page> Paginate(const std::vector<std::string>& names) {
  // There is one page from the start, so pages.back() is valid and an empty list of names still
  // yields a page.
  std::vector<Page> pages(1);
  float y = kPageTitleHeight + 8;
  int column = 0;
  // No name is in a folder called by a line break, so the first picture opens a heading even when
  // its own folder is "".
  std::string folder = "\n";
  for (const std::string& name : names) {
    std::string heading;
    if (FolderOf(name) != folder) {
      folder = std::string{FolderOf(name)};
      heading = folder.empty() ? "art" : folder;
      // Closes the row in progress, full or not. A full row has not been closed yet, because the
      // step down waits for the next name, so y moves by one row and never by two.
      if (column > 0) y += kCellHeight;
      column = 0;
    } else if (column == kColumns) {
      y += kCellHeight;
      column = 0;
    }
    if (column == 0) {
      // A heading needs room for itself and one row, 48 + 182 = 230, so it is never left alone at
      // the foot of a page.
      if (y + (heading.empty() ? 0 : kHeadingHeight) + kCellHeight > kPageBottom) {
        pages.emplace_back();
        y = kPageTitleHeight + 8;
        // A new folder keeps its plain heading; one that was under way is named again.
        if (heading.empty()) heading = folder + " (continued)";
      }
      if (!heading.empty()) {
        pages.back().push_back({{kPageMargin, y}, heading, {}});
        y += kHeadingHeight;
      }
    }
    pages.back().push_back({{kPageMargin + column * kCellWidth, y}, {}, name});
    ++column;
  }
  return pages;
}

void PictureOn(Node& canvas, glm::vec2 topLeft, const render::Color& ground, const std::string& name) {
  Swatch(canvas, topLeft, {kSwatchSize, kSwatchSize}, ground);
  // The inset leaves the picture a square of 120 - 2 * 6 = 108, and preserveAspect keeps an oblong
  // one undistorted within it.
  Node& holder = PlaceTopLeft(canvas, name, topLeft + glm::vec2{kPictureInset, kPictureInset},
                              glm::vec2{kSwatchSize - 2 * kPictureInset});
  ui::Image& image = holder.Add<ui::Image>();
  image.SetPicture(name);
  image.kind = ui::Image::Kind::Simple;
  image.preserveAspect = true;
}

void Cell(Node& canvas, const Placement& cell) {
  const float swatchesWidth = 2 * kSwatchSize + kSwatchGap;
  // Centres the pair of swatches, 2 * 120 + 6 = 246 wide, in the cell.
  const glm::vec2 swatchTop = cell.topLeft + glm::vec2{(kCellWidth - swatchesWidth) / 2, 0};
  PictureOn(canvas, swatchTop, kSlate, cell.name);
  PictureOn(canvas, swatchTop + glm::vec2{kSwatchSize + kSwatchGap, 0}, kLight, cell.name);
  render::Pictures& pictures = render::Graphics::Get().pictures();
  const glm::vec2 size = pictures.Info(pictures.Find(cell.name)).size;
  const float textWidth = kCellWidth - 8;
  Caption(canvas, cell.topLeft + glm::vec2{4, kSwatchSize + 4}, {textWidth, kNameHeight}, LeafOf(cell.name),
          22, kit::palette::kText);
  Caption(canvas, cell.topLeft + glm::vec2{4, kSwatchSize + 4 + kNameHeight}, {textWidth, kSizeHeight},
          fmt::format("{:.0f} x {:.0f}", size.x, size.y), 18, kit::palette::kMuted);
}

}  // namespace

void WriteIconSheets(SheetWriter& writer, const std::filesystem::path& assetFolder) {
  // Holds the picture paths of every rig. They must be written like the names from AssetNames,
  // below art/ and without ending, for the lookup to drop them.
  std::set<std::string> worn;
  for (const std::string& rigName : AssetNames(assetFolder / "rigs", ".json")) {
    for (std::string& path : RigLibrary::Shared().Get(rigName)->PicturePaths()) worn.insert(std::move(path));
  }
  std::vector<std::string> pictures;
  for (std::string& name : AssetNames(assetFolder / "art", ".svg")) {
    if (!worn.contains(name)) pictures.push_back(std::move(name));
  }
  const std::vector<Page> pages = Paginate(pictures);
  for (std::size_t index = 0; index < pages.size(); ++index) {
    const std::string title =
        fmt::format("Pictures, page {} of {}: slate and light", index + 1, pages.size());
    writer.Write(fmt::format("icons-{:02}", index + 1), title, [&](Node& canvas) {
      for (const Placement& placement : pages[index]) {
        // Paginate fills either heading or name, so an empty heading marks a picture.
        if (placement.heading.empty()) {
          Cell(canvas, placement);
        } else {
          Caption(canvas, placement.topLeft + glm::vec2{0, 8},
                  {kPageSize.x - 2 * kPageMargin, kHeadingHeight - 12}, placement.heading, 30, kEventMark,
                  render::TextAlign::Left);
        }
      }
    });
  }
}

}  // namespace lf::gallery
