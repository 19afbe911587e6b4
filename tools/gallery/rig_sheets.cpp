/*
 * Draws the rigs on contact-sheet pages and lists their loose bones in a text file. The sheet
 * writers spread skins or clips over pages and hand SheetWriter a function that fills one page.
 * Each picture goes the same way: BoundsAt measures the figure at a moment, Fit turns the bounds
 * into a scale and an origin, and PlaceFigure adds the posed figure there. A rig that fails to
 * load is printed and skipped, and the two sheet writers throw only after the readable rigs have
 * their pages.
 */
#include "tools/gallery/rig_sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/kit/kit.h"
#include "engine/anim/canvas_figure.h"
#include "engine/anim/rig_library.h"
#include "engine/render/graphics.h"
#include "tools/gallery/asset_names.h"
#include "tools/gallery/figure_moment.h"
#include "tools/gallery/loose_bones.h"
#include "tools/gallery/sheet_writer.h"

namespace lf::gallery {
namespace {

// How a figure fits a box of the page: its scale (never above the game's own) and where its origin goes.
struct Framing {
  float scale = 1;
  glm::vec2 origin{0, 0};  // from the page's top left, y down
};

// The figure shrinks until its tighter side fits and is centred on the other. Bounds from (-100,
// -300) to (100, 0) in a 200 by 150 box give scale 0.5, a margin of (50, 0) and an origin at
// topLeft + (100, 150).
Framing Fit(const Bounds& bounds, glm::vec2 topLeft, glm::vec2 size) {
  if (bounds.empty()) return {1, topLeft + size / 2.0f};
  // At least one unit each way, so that a flat or single-point figure does not divide by zero
  // below.
  const glm::vec2 extent = glm::max(bounds.max - bounds.min, glm::vec2{1});
  const float scale = std::min({1.0f, size.x / extent.x, size.y / extent.y});
  const glm::vec2 margin = (size - extent * scale) / 2.0f;
  return {scale, topLeft + margin - bounds.min * scale};
}

void PlaceFigure(Node& canvas, const std::shared_ptr<const Rig>& rig, const Moment& moment,
                 const Framing& framing) {
  // With no size, the node's top left corner is the figure's origin, and the scale shrinks the
  // figure about that point.
  Node& node = PlaceTopLeft(canvas, rig->name, framing.origin, {0, 0});
  node.SetLocalScale({framing.scale, framing.scale, 1});
  CanvasFigure& figure = node.Add<CanvasFigure>();
  figure.SetRig(rig, moment.skin);
  Pose(figure.State(), moment);
  figure.State().SetSpeed(0);  // the sheet shows this moment, however many frames it takes to draw
}

// Null means the rig could not be read. The failure is counted and the caller goes on, so one bad
// file does not cost the other rigs their pages.
std::shared_ptr<const Rig> LoadRig(const std::string& name, int& failures) {
  try {
    return RigLibrary::Shared().Get(name);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    ++failures;
    return nullptr;
  }
}

// Null when the rig has no clips. The result may point into the rig, so it must not outlive it.
const Clip* RestingClip(const Rig& rig) {
  if (const Clip* idle = rig.FindClip("idle")) return idle;
  return rig.clips.empty() ? nullptr : &rig.clips.front();
}

// --- the skins sheet

constexpr int kSkinColumns = 5;
constexpr float kSkinCellWidth = (kPageSize.x - 2 * kPageMargin) / kSkinColumns;
constexpr float kSkinFigureHeight = 250;
constexpr float kSkinCellHeight = kSkinFigureHeight + 56;
// Truncated to whole rows: 1840 / 306 gives 6, so a page holds 30 cells. A cell just one unit
// taller would leave room for only 5 rows.
constexpr int kSkinRows = static_cast<int>((kPageSize.y - kPageTitleHeight - kPageMargin) / kSkinCellHeight);

struct SkinCell {
  std::shared_ptr<const Rig> rig;
  std::string skin;
};

void DrawSkinCell(Node& canvas, const SkinCell& cell, glm::vec2 topLeft) {
  const glm::vec2 area{kSkinCellWidth - 8, kSkinFigureHeight};
  Swatch(canvas, topLeft, area, kSlate);
  const Moment moment{RestingClip(*cell.rig), 0, cell.skin};
  const Framing framing = Fit(BoundsAt(cell.rig, moment), topLeft + glm::vec2{6, 6}, area - glm::vec2{12});
  PlaceFigure(canvas, cell.rig, moment, framing);
  const float textWidth = kSkinCellWidth - 8;
  Caption(canvas, topLeft + glm::vec2{0, kSkinFigureHeight + 2}, {textWidth, 26}, cell.rig->name, 20,
          kit::palette::kText);
  const std::string detail =
      framing.scale < 1 ? fmt::format("{}   x{:.2f}", cell.skin, framing.scale) : cell.skin;
  Caption(canvas, topLeft + glm::vec2{0, kSkinFigureHeight + 28}, {textWidth, 24}, detail, 20, kEventMark);
}

// --- the clip strips

constexpr int kStripFrames = 8;
constexpr float kFrameWidth = (kPageSize.x - 2 * kPageMargin) / kStripFrames;
constexpr float kFrameHeight = 180;
constexpr float kStripTitleHeight = 32;
constexpr float kTimeHeight = 24;
constexpr float kTimelineHeight = 48;
constexpr float kStripHeight = kStripTitleHeight + kFrameHeight + kTimeHeight + kTimelineHeight + 12;
constexpr int kStripsPerPage =
    static_cast<int>((kPageSize.y - kPageTitleHeight - kPageMargin) / kStripHeight);

// Divides by one less than the frame count, so that the first frame shows time 0 and the last the
// clip's very end: over 1.4 s, frame 3 shows 0.6 s.
float FrameTime(const Clip& clip, int frame) { return clip.duration * frame / (kStripFrames - 1); }

void DrawTimeline(Node& canvas, const Clip& clip, float top) {
  // The line runs from the middle of the first frame column to the middle of the last, so an event
  // stands below the picture of its time. With 917 units for 1.4 s, an event at 0.7 s lands at
  // 81.5 + 458.5 = 540.
  const float left = kPageMargin + kFrameWidth / 2;
  const float width = kFrameWidth * (kStripFrames - 1);
  Swatch(canvas, {left, top + 6}, {width, 2}, kit::palette::kMuted);
  // Events that fall together share one mark.
  std::map<float, std::string> marks;
  for (const ClipEvent& event : clip.events) {
    std::string& names = marks[event.time];
    names += (names.empty() ? "" : ", ") + event.name;
  }
  for (const auto& [time, names] : marks) {
    // A clip without duration has nothing to divide by, so its events stand at the left end.
    const float x = left + (clip.duration > 0 ? time / clip.duration : 0) * width;
    Swatch(canvas, {x - 2, top}, {4, 16}, kEventMark);
    Caption(canvas, {x - kFrameWidth, top + 16}, {2 * kFrameWidth, 26}, fmt::format("{} {:.2f}", names, time),
            20, kEventMark);
  }
}

void DrawStrip(Node& canvas, const std::shared_ptr<const Rig>& rig, const Clip& clip, float top) {
  // One framing serves all eight frames, fitted to their bounds together. Fitting each by itself
  // would centre away the movement and change the figure's size from frame to frame.
  Bounds bounds;
  for (int frame = 0; frame < kStripFrames; ++frame)
    bounds.Add(BoundsAt(rig, {&clip, FrameTime(clip, frame), {}}));
  const glm::vec2 area{kFrameWidth - 4, kFrameHeight};
  const float framesTop = top + kStripTitleHeight;
  const Framing fitted = Fit(bounds, {0, framesTop + 4}, area - glm::vec2{0, 8});
  Caption(canvas, {kPageMargin, top}, {kPageSize.x - 2 * kPageMargin, kStripTitleHeight - 4},
          fmt::format("{}   {:.2f} s   x{:.2f}", clip.name, clip.duration, fitted.scale), 26,
          kit::palette::kText, render::TextAlign::Left);
  for (int frame = 0; frame < kStripFrames; ++frame) {
    const float left = kPageMargin + frame * kFrameWidth;
    Swatch(canvas, {left, framesTop}, area, kSlate);
    // The ground under the figure, so that a stance that sinks or floats shows.
    if (fitted.origin.y < framesTop + area.y) {
      // The line lies at the height of the rig's origin and is left out when that falls below the
      // frame's box.
      Swatch(canvas, {left, fitted.origin.y}, {area.x, 1}, kit::palette::kMuted.WithAlpha(0.5f));
    }
    PlaceFigure(canvas, rig, {&clip, FrameTime(clip, frame), {}},
                {fitted.scale, {left + fitted.origin.x, fitted.origin.y}});
    Caption(canvas, {left, framesTop + kFrameHeight}, {area.x, kTimeHeight},
            fmt::format("{:.2f}", FrameTime(clip, frame)), 20, kit::palette::kMuted);
  }
  DrawTimeline(canvas, clip, framesTop + kFrameHeight + kTimeHeight + 4);
}

}  // namespace

void WriteRigSheets(SheetWriter& writer, const std::filesystem::path& assetFolder) {
  std::vector<SkinCell> cells;
  int failures = 0;
  for (const std::string& name : AssetNames(assetFolder / "rigs", ".json")) {
    const std::shared_ptr<const Rig> rig = LoadRig(name, failures);
    if (!rig) continue;
    for (const Skin& skin : rig->skins) cells.push_back({rig, skin.name});
  }
  const int perPage = kSkinColumns * kSkinRows;
  // Rounded up: 31 cells give (31 + 29) / 30 = 2 pages, and no cells give none.
  const int pages = (static_cast<int>(cells.size()) + perPage - 1) / perPage;
  for (int page = 0; page < pages; ++page) {
    const std::string title = fmt::format("Rigs in every skin, page {} of {}", page + 1, pages);
    // The function refers to locals of this pass, so it has to run before Write returns.
    writer.Write(fmt::format("rigs-{:02}", page + 1), title, [&](Node& canvas) {
      const int first = page * perPage;
      const int last = std::min(first + perPage, static_cast<int>(cells.size()));
      for (int index = first; index < last; ++index) {
        const int slot = index - first;
        // Cells fill row by row: slot 7 is column 2 of row 1, at x = 20 + 2 * 209.6 = 439.2 and y
        // = 64 + 306 = 370.
        const glm::vec2 topLeft{kPageMargin + 4 + (slot % kSkinColumns) * kSkinCellWidth,
                                kPageTitleHeight + (slot / kSkinColumns) * kSkinCellHeight};
        DrawSkinCell(canvas, cells[static_cast<std::size_t>(index)], topLeft);
      }
    });
  }
  if (failures > 0) throw std::runtime_error(fmt::format("{} rigs could not be read", failures));
}

void WriteClipStrips(SheetWriter& writer, const std::filesystem::path& assetFolder) {
  int failures = 0;
  for (const std::string& name : AssetNames(assetFolder / "rigs", ".json")) {
    const std::shared_ptr<const Rig> rig = LoadRig(name, failures);
    if (!rig || rig->clips.empty()) continue;
    const int clipCount = static_cast<int>(rig->clips.size());
    const int pages = (clipCount + kStripsPerPage - 1) / kStripsPerPage;
    for (int page = 0; page < pages; ++page) {
      const std::string title = fmt::format("{}: clips, page {} of {}", name, page + 1, pages);
      writer.Write(PageName("clips", name, page + 1), title, [&](Node& canvas) {
        const int first = page * kStripsPerPage;
        for (int index = first; index < std::min(first + kStripsPerPage, clipCount); ++index) {
          DrawStrip(canvas, rig, rig->clips[static_cast<std::size_t>(index)],
                    kPageTitleHeight + (index - first) * kStripHeight);
        }
      });
    }
  }
  if (failures > 0) throw std::runtime_error(fmt::format("{} rigs could not be read", failures));
}

// Opening the file empties it first, so a run that finds nothing leaves it empty. The count is of
// lines: a bone that slides too far in two clips counts twice.
int WriteLooseBones(const std::filesystem::path& assetFolder, const std::filesystem::path& file) {
  std::ofstream out(file);
  int count = 0;
  int failures = 0;
  for (const std::string& name : AssetNames(assetFolder / "rigs", ".json")) {
    const std::shared_ptr<const Rig> rig = LoadRig(name, failures);
    if (!rig) continue;
    for (const LooseBone& bone : FindLooseBones(*rig)) {
      out << fmt::format("{} {} {:.2f} s: {} slides {:.0f} from its joint\n", name, bone.clip, bone.time,
                         bone.bone, bone.distance);
      ++count;
    }
  }
  return count;
}

}  // namespace lf::gallery
