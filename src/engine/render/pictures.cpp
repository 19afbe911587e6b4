/*
 * Loads SVG text by name, keeps it, and rasterises it into the device's atlas on demand. Find
 * fills an entry with text and measurements, and an entry's slot counts only while its generation
 * equals the atlas's. Slot brings one entry up to date when it is needed, and Prepare does so for
 * many at once, with threads making the bitmaps and the calling thread alone touching the atlas
 * and the entries. Refresh hands Prepare the pictures left over from an earlier generation.
 */
#include "engine/render/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/render/device.h"

namespace lf::render {
namespace {

// Counts the calling thread, which rasterises too.
constexpr unsigned kMaxRasterThreads = 4;

// Gives "icons/coin|#22B3AC>#A85CF0" for one replaced colour. Recolor is an ordered map, so equal
// recolourings give equal keys.
std::string Key(std::string_view name, const Recolor& recolor) {
  std::string key(name);
  for (const auto& [from, to] : recolor) key += fmt::format("|{}>{}", from, to);
  return key;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // The casts matter because tolower is undefined for negative char values.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Replaces each colour in one pass, so a colour mapped onto another is not mapped again.
std::string ApplyRecolor(const std::string& svg, const Recolor& recolor) {
  if (recolor.empty()) return svg;
  std::string out;
  out.reserve(svg.size());
  for (std::size_t i = 0; i < svg.size();) {
    bool replaced = false;
    // Colours are looked for only at a #, so a `from` without one is never matched.
    if (svg[i] == '#') {
      for (const auto& [from, to] : recolor) {
        if (svg.size() - i >= from.size() &&
            SameLetters(std::string_view(svg).substr(i, from.size()), from)) {
          out += to;
          i += from.size();
          replaced = true;
          break;
        }
      }
    }
    // Where no colour matched, one byte is copied and the scan moves on.
    if (!replaced) out += svg[i++];
  }
  return out;
}

// A slot of no pixels, on the corner of page 0 where nothing is ever drawn.
AtlasSlot Nothing(Atlas& atlas) {
  atlas.White();  // makes sure that page 0 exists
  return {};
}

}  // namespace

Pictures::Pictures(std::filesystem::path artFolder) : folder_(std::move(artFolder)) {}

PictureId Pictures::Find(std::string_view name, const Recolor& recolor) {
  const std::string key = Key(name, recolor);
  if (const auto found = byKey_.find(key); found != byKey_.end()) return {found->second};

  Entry entry;
  entry.name = std::string(name);
  entry.file = fmt::format("art/{}.svg", name);
  std::ifstream in(folder_ / fmt::format("{}.svg", name), std::ios::binary);
  if (!in) throw AssetError(fmt::format("{}: no such picture", entry.file));
  std::ostringstream text;
  text << in.rdbuf();
  entry.svg = ApplyRecolor(text.str(), recolor);
  // Reading and parsing come before the entry is stored, so a Find that throws leaves the library
  // as it was.
  entry.info = PictureInfo::Parse(entry.svg, entry.file);

  const auto index = static_cast<std::uint32_t>(entries_.size());
  // Growing the vector can move the entries: a reference from Info, Name or Slot may not outlast a
  // Find that adds a picture, but an id does.
  entries_.push_back(std::move(entry));
  byKey_.emplace(key, index);
  return {index};
}

Bitmap Pictures::Rasterise(const Entry& entry, float scale) const {
  // A picture of 64 by 32 units at a scale of 1.5 with a detail of 0.5 becomes 48 by 24 pixels.
  // Very small ones are kept at one pixel or more.
  const glm::ivec2 size =
      glm::max(glm::ivec2(glm::round(entry.info.size * scale * entry.info.detail)), glm::ivec2(1));
  // SDL reads the entry's text in place, so the text must not change until the source is closed.
  // The loader does not close it.
  SDL_RWops* source = SDL_RWFromConstMem(entry.svg.data(), static_cast<int>(entry.svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
  SDL_RWclose(source);
  if (surface == nullptr)
    throw AssetError(fmt::format("{}: cannot be rasterised: {}", entry.file, SDL_GetError()));
  // Straight alpha would leave dark fringes where filtering mixes an edge with its transparent border.
  Bitmap bitmap = Bitmap::Premultiplied(*surface);
  SDL_FreeSurface(surface);
  if (bitmap.pixels.empty())
    throw AssetError(fmt::format("{}: cannot be rasterised: {}", entry.file, SDL_GetError()));
  return bitmap;
}

const AtlasSlot& Pictures::Slot(PictureId id, Device& device) {
  Entry& entry = entries_.at(id.index);
  Atlas& atlas = device.atlas();
  if (entry.generation != atlas.Generation()) {
    // One that cannot be rasterised is reported once and then shows nothing.
    entry.generation = atlas.Generation();
    entry.slot = Nothing(atlas);
    entry.slot = atlas.Add(Rasterise(entry, device.viewport().PixelsPerCanvasUnit()));
  }
  return entry.slot;
}

void Pictures::Refresh(Device& device) {
  const std::uint32_t generation = device.atlas().Generation();
  if (generation == refreshed_) return;
  // Noted before Prepare runs, so an error thrown there does not come back each frame.
  refreshed_ = generation;
  std::vector<PictureId> drawn;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    // Generation 0 marks pictures that were not needed so far; they stay unrasterised.
    if (entries_[i].generation != 0 && entries_[i].generation != generation) drawn.push_back({i});
  }
  Prepare(drawn, device);
}

void Pictures::Prepare(std::span<const PictureId> ids, Device& device) {
  Atlas& atlas = device.atlas();
  std::vector<std::uint32_t> missing;
  for (const PictureId id : ids) {
    // An id given twice is taken once, or it would be rasterised twice and fill two places in the
    // atlas.
    if (entries_.at(id.index).generation != atlas.Generation() &&
        std::ranges::find(missing, id.index) == missing.end()) {
      missing.push_back(id.index);
    }
  }
  const float scale = device.viewport().PixelsPerCanvasUnit();
  // Sized beforehand so that each thread writes only to the elements whose index it drew, which
  // needs no lock.
  std::vector<Bitmap> bitmaps(missing.size());
  std::vector<std::string> errors(missing.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < missing.size(); i = next++) {
      // An exception that leaves a thread's function ends the program, so the message is kept as
      // text and thrown again below by the caller.
      try {
        bitmaps[i] = Rasterise(entries_[missing[i]], scale);
      } catch (const AssetError& error) {
        errors[i] = error.what();
      }
    }
  };
  // Two missing pictures on eight cores use two threads, one being the caller. With none missing,
  // no thread starts and work returns at once.
  const unsigned threads =
      std::min<unsigned>({kMaxRasterThreads, std::max(1u, std::thread::hardware_concurrency()),
                          static_cast<unsigned>(missing.size())});
  {
    // The pool's destructor joins the threads, so the bitmaps are complete when this block ends.
    std::vector<std::jthread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
  }
  std::string firstError;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    Entry& entry = entries_[missing[i]];
    // Set for failed pictures too: they get an empty slot and are not tried again in this
    // generation, and the others are still placed before the error is thrown.
    entry.generation = atlas.Generation();
    entry.slot = errors[i].empty() ? atlas.Add(bitmaps[i]) : Nothing(atlas);
    if (firstError.empty()) firstError = errors[i];
  }
  if (!firstError.empty()) throw AssetError(firstError);
}

}  // namespace lf::render
