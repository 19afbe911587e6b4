#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lf::gallery {

// The names of the files below `folder` that end in `extension`, as the game names them: their path below
// the folder without the ending ("icons/coin"), sorted so that a folder's files sit together.
std::vector<std::string> AssetNames(const std::filesystem::path& folder, std::string_view extension);

// "icons/skills" for "icons/skills/meteor-disaster", "" for a name at the top.
std::string_view FolderOf(std::string_view name);
std::string_view LeafOf(std::string_view name);

}  // namespace lf::gallery
