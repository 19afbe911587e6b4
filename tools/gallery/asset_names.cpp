/*
 * Collects asset names by walking a folder and its subfolders, and splits such names at their last
 * slash, which the sorting relies on.
 */
#include "tools/gallery/asset_names.h"

#include <algorithm>

namespace lf::gallery {

std::vector<std::string> AssetNames(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    std::filesystem::path relative = std::filesystem::relative(entry.path(), folder);
    // Strips the last ending only; generic_string then gives the forward slashes that FolderOf and
    // LeafOf look for.
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  // Comparing folders first keeps "icons/coin" and "icons/star" together, where plain order would
  // put "icons/skills/meteor" between them.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::pair{FolderOf(a), LeafOf(a)} < std::pair{FolderOf(b), LeafOf(b)};
  });
  return names;
}

// The result is a view into name and must not outlive its characters.
std::string_view FolderOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
}

std::string_view LeafOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace lf::gallery
