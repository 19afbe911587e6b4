#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/picture_info.h"

namespace lf::render {

class Device;

// A picture of the library; stays valid for the library's life, also across re-rasterising.
struct PictureId {
  static constexpr std::uint32_t kNone = UINT32_MAX;
  std::uint32_t index = kNone;
  explicit operator bool() const { return index != kNone; }
  constexpr bool operator==(const PictureId&) const = default;
};

// Hex colours replaced in a picture's text before it is rasterised ("#22B3AC" -> "#A85CF0"), for skins.
using Recolor = std::map<std::string, std::string>;

// The game's SVG pictures, found by name below art/ ("icons/coin"). Finding one reads its file and its
// root element only, so its size, pivot and nine-slice insets are known to runs that never draw; it is
// rasterised into the atlas at the window's scale when first drawn, and again after the scale changes.
// A recoloured picture is a picture of its own. Main thread, but Prepare rasterises on several threads.
class Pictures {
 public:
  explicit Pictures(std::filesystem::path artFolder);

  // Throws AssetError naming the file for a missing or malformed picture.
  PictureId Find(std::string_view name, const Recolor& recolor = {});
  const PictureInfo& Info(PictureId id) const { return entries_.at(id.index).info; }
  const std::string& Name(PictureId id) const { return entries_.at(id.index).name; }

  // The picture's place in the atlas at the device's scale, rasterising it first if needed.
  const AtlasSlot& Slot(PictureId id, Device& device);
  // Rasterises those of `ids` that are not in the atlas yet, several at a time.
  void Prepare(std::span<const PictureId> ids, Device& device);
  // After the atlas was emptied (a new window scale), rasterises again, several at a time, every picture
  // that had been drawn, so that the next frame does not do it one by one. Cheap when nothing changed.
  void Refresh(Device& device);

 private:
  struct Entry {
    std::string name;
    std::string file;  // as errors name it: art/icons/coin.svg
    std::string svg;
    PictureInfo info;
    AtlasSlot slot;
    std::uint32_t generation = 0;  // the atlas generation that `slot` belongs to; 0 for none
  };

  Bitmap Rasterise(const Entry& entry, float scale) const;

  std::filesystem::path folder_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::uint32_t> byKey_;
  std::uint32_t refreshed_ = 0;  // the atlas generation Refresh last saw
};

}  // namespace lf::render
