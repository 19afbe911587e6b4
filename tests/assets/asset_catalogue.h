#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lf::test {

// Every name that the game's assets answer to, read from an asset folder: pictures below art/ ("icons/coin"),
// rigs below rigs/ ("heroes/vashrel") with their clips and events, and sound recipes below sound/
// ("SFX/sfx_touch"). Checks then read tables and sources and report each name they use that is not here,
// as "file:line: ..." lines. Read once per check; nothing is cached between runs.
class AssetCatalogue {
 public:
  // Loads every rig, so a rig that cannot be read is reported by RigFaults.
  static AssetCatalogue Read(const std::filesystem::path& assetFolder);

  // Rigs that cannot be read, and pictures that a rig's skins wear but art/ lacks.
  std::vector<std::string> RigFaults() const { return rigFaults_; }
  // Faults of a C++ source: path-like literals that name no picture, rig, sound or folder of them
  // ("icons/coin", a prefix such as "frames/" that a name is built on, or a "fx/{}-bolt" pattern), clips
  // that the figure calls ask for, and events that the code compares against.
  std::vector<std::string> SourceFaults(std::string_view file, std::string_view text) const;
  // Faults of a JSON table: its path-like strings, as for sources.
  std::vector<std::string> TableFaults(std::string_view file, std::string_view text) const;

 private:
  enum class Kind { Picture, Rig, Sound };
  static std::string_view KindName(Kind kind);

  // Empty when `literal` is no asset path or names one that exists; else what it fails to name.
  std::string PathFault(std::string_view literal) const;

  std::map<Kind, std::set<std::string>> names_;
  std::map<std::string, std::set<Kind>, std::less<>> roots_;  // a name's first folder, and what lives there
  std::set<std::string, std::less<>> clips_;
  std::set<std::string, std::less<>> events_;
  std::vector<std::string> rigFaults_;
};

// The files below `folder` with one of the endings, in name order; none when the folder does not exist.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              const std::set<std::string>& extensions);
std::string ReadText(const std::filesystem::path& file);

}  // namespace lf::test
