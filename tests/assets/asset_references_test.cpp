// Every picture, rig, clip, event and sound that the game's rigs, tables and code name must exist.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "assets/asset_catalogue.h"
#include "engine/temp_folder.h"

namespace lf::test {
namespace {

// Both folders come from macros that the build must define. Repository paths and the temporary
// game of the last test go through the same helpers.
const std::filesystem::path kAssets = LF_ASSET_DIR;
const std::filesystem::path kSources = LF_SOURCE_DIR;

std::string Report(const std::vector<std::string>& faults) {
  return fmt::format("{}", fmt::join(faults, "\n"));
}

// The faults of every file below the folders: code with SourceFaults, tables with TableFaults.
std::vector<std::string> FaultsBelow(const AssetCatalogue& catalogue, const std::filesystem::path& root,
                                     const std::vector<std::string>& codeFolders,
                                     const std::string& tableFolder) {
  // Faults keep the order of the code folders as given, then the tables. The last test compares
  // the whole list, so swapping the two loops would break it.
  std::vector<std::string> faults;
  auto add = [&](const std::vector<std::string>& more) {
    faults.insert(faults.end(), more.begin(), more.end());
  };
  for (const std::string& folder : codeFolders) {
    for (const std::filesystem::path& file : FilesBelow(root / folder, {".cpp", ".h"})) {
      // The path is made relative to the root and written with forward slashes, so a fault reads
      // "src/hero.cpp:1: ..." on each platform and wherever the root lies.
      add(catalogue.SourceFaults(std::filesystem::relative(file, root).generic_string(), ReadText(file)));
    }
  }
  for (const std::filesystem::path& file : FilesBelow(root / tableFolder, {".json"})) {
    add(catalogue.TableFaults(std::filesystem::relative(file, root).generic_string(), ReadText(file)));
  }
  return faults;
}

TEST(GameAssets, RigsWearOnlyPicturesThatExist) {
  const AssetCatalogue catalogue = AssetCatalogue::Read(kAssets);
  EXPECT_TRUE(catalogue.RigFaults().empty()) << Report(catalogue.RigFaults());
}

TEST(GameAssets, CodeAndTablesNameOnlyAssetsThatExist) {
  const AssetCatalogue catalogue = AssetCatalogue::Read(kAssets);
  const std::vector<std::string> faults = FaultsBelow(catalogue, kSources, {"src", "tools"}, "assets/tables");
  EXPECT_TRUE(faults.empty()) << Report(faults);
}

// An output stream does not create folders, so the parents are made first. The temporary stream
// closes at the end of its statement, which puts the text on disk before a catalogue reads it.
void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A small game whose code and table name a few things that exist and a few that do not.
TEST(GameAssets, ChecksNameTheFileAndTheMissingName) {
  TempFolder root;
  const std::filesystem::path assets = root.Path() / "assets";
  Write(assets / "art/icons/coin.svg", "<svg/>");
  Write(assets / "art/frames/rare.svg", "<svg/>");
  Write(assets / "art/fx/fire-bolt.svg", "<svg/>");
  Write(assets / "art/heroes/ann/body.svg", R"(<svg viewBox="0 0 10 10"/>)");
  Write(assets / "sound/SFX/sfx_touch.txt", "sound kind=tick\n");
  // The part pictures are looked up below the rig's "art" folder: "body" becomes heroes/ann/body,
  // which was written above, and "hat" becomes heroes/ann/hat, which was not. The clip "idle" and
  // its event "damage" are the only ones that the source below can name without a fault.
  Write(assets / "rigs/heroes/ann.json", R"({"art": "heroes/ann", "bones": [{"name": "root"}],
    "parts": [{"name": "body", "bone": "root", "picture": "body"}, {"name": "hat", "bone": "root", "picture": "hat"}],
    "clips": {"idle": {"duration": 1, "events": [[0.5, "damage"]]}}})");
  Write(root.Path() / "src/hero.cpp",
        R"(// Draws "icons/coin" and, nearby, the "icons/coins" that were never drawn.
auto frame = "frames/" + rarity, bolt = fmt::format("fx/{}-bolt", kind), wave = fmt::format("fx/{}-wave", kind);
char quote = '"'; auto sound = "SFX/sfx_touch", missing = "SFX/sfx_tap", rig = "heroes/ann", other = "heroes/bob";
figure.State().SetClip(0, "idle", true); state.QueueClip(0, "attack", false);
if (event.name == "damage" || "hit" == event.name) Hurt();
)");
  Write(root.Path() / "assets/tables/items.json",
        R"({"items": [{"icon": "icons/coin"}, {"icon": "icons/gem"}]})");

  // The catalogue is read only after the files are written, since it does not look at the folder
  // again.
  const AssetCatalogue catalogue = AssetCatalogue::Read(assets);
  EXPECT_EQ(catalogue.RigFaults(),
            std::vector<std::string>{
                "rigs/heroes/ann.json: wears \"heroes/ann/hat\", which is no picture in art/"});
  // Names that exist must stay absent here: "icons/coin", the prefix "frames/", and "fx/{}-bolt",
  // which fx/fire-bolt fits. JSON faults give the path to the value in place of a line, with array
  // indexes from 0, so the second item is /items/1/icon.
  const std::vector<std::string> expected = {
      R"(src/hero.cpp:1: "icons/coins" names no picture)",
      R"(src/hero.cpp:2: "fx/{}-wave" names no picture)",
      R"(src/hero.cpp:3: "SFX/sfx_tap" names no sound recipe)",
      R"(src/hero.cpp:3: "heroes/bob" names no picture or rig)",
      R"(src/hero.cpp:4: clip "attack" is in no rig)",
      R"(src/hero.cpp:5: event "hit" is in no rig's clip)",
      R"(assets/tables/items.json: /items/1/icon: "icons/gem" names no picture)",
  };
  EXPECT_EQ(FaultsBelow(catalogue, root.Path(), {"src"}, "assets/tables"), expected);
}

}  // namespace
}  // namespace lf::test
