/*
 * Looks up a rig's items by name with a linear search and gathers its picture paths.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <unordered_set>

namespace lf {
namespace {

// The first of several equal names wins, and -1 means none.
template <typename Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

const Clip* Rig::FindClip(std::string_view clipName) const {
  const int index = IndexByName(clips, clipName);
  // The pointer leads into `clips` and lasts only as long as the rig does.
  return index < 0 ? nullptr : &clips[static_cast<std::size_t>(index)];
}

int Rig::FindSkin(std::string_view skinName) const { return IndexByName(skins, skinName); }
int Rig::FindBone(std::string_view boneName) const { return IndexByName(bones, boneName); }
int Rig::FindPart(std::string_view partName) const { return IndexByName(parts, partName); }

std::vector<std::string> Rig::PicturePaths() const {
  std::vector<std::string> paths;
  std::unordered_set<std::string> seen;
  for (const Skin& skin : skins) {
    for (const RigPicture& picture : skin.pictures) {
      // A path that two skins recolour differently is still listed once, at its first place.
      if (seen.insert(picture.path).second) paths.push_back(picture.path);
    }
  }
  return paths;
}

}  // namespace lf
