/*
 * Writes rigs as JSON into a temporary folder, reads them through a RigLibrary and checks the
 * merged result, the skins and the error texts. A rig can build on a base, so most checks compare
 * what the derived rig changes with what it inherits. Files are written before the first Get of a
 * rig, because the library keeps what it has read. The last test leaves the temporary folder and
 * walks the game's own assets.
 */
#include "engine/anim/rig_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/anim/rig_folder.h"

namespace lf {
namespace {

// The base rig. Its colours mix upper and lower case, and the head's tint has an alpha, so the
// tests can see how both come through.
constexpr std::string_view kBiped = R"({
  "art": "bodies/biped",
  "scale": 0.5,
  "bones": [{"name": "hips", "y": -68}, {"name": "neck", "parent": "hips", "y": -82, "angle": 4}],
  "parts": [{"name": "body", "bone": "hips", "picture": "body"},
            {"name": "head", "bone": "neck", "picture": "head", "tint": "#ff000080"}],
  "skins": {"default": {}, "S": {"recolor": {"#22b3ac": "#A85CF0"}}},
  "clips": {"idle": {"duration": 1, "bones": {"hips": {"y": [[0, 0], [0.5, -4], [1, 0]]}}},
            "attack": {"duration": 2}}
})";

// Repeats some names of the base to change them and adds new ones. The neck gives only an x, the
// head only a picture, and the body takes its picture away. "SS" builds on "S", which itself
// exists in both rigs.
constexpr std::string_view kHero = R"({
  "base": "bodies/biped",
  "art": "heroes/vashrel",
  "bones": [{"name": "neck", "x": 2}, {"name": "hand", "parent": "hips", "x": 30}],
  "parts": [{"name": "cape", "bone": "hips", "behind": "body"},
            {"name": "head", "picture": "head-hood"}, {"name": "body", "picture": null},
            {"name": "shine", "bone": "hand", "picture": "/fx/shine", "additive": true}],
  "skins": {"S": {"pictures": {"cape": "cape-gold"}},
            "SS": {"from": "S", "pictures": {"head": ""}, "recolor": {"#FFFFFF": "#000000"}}},
  "clips": {"attack": {"duration": 0.45, "events": [[0.2, "damage"]]}},
  "ragdoll": ["hips", "neck"]
})";

class RigLibraryTest : public ::testing::Test {
 protected:
  test::RigFolder folder;
  // Takes only the folder's path here. The tests write their files afterwards, and each is read
  // when Get asks for it.
  RigLibrary library{folder.Root()};
};

TEST_F(RigLibraryTest, ARigChangesWhatItsBaseGivesAndAddsTheRest) {
  folder.Write("bodies/biped", kBiped);
  folder.Write("heroes/vashrel", kHero);
  const auto rig = library.Get("heroes/vashrel");

  // Hips and neck come from the base and keep their places, and the hand is added after them.
  ASSERT_EQ(rig->bones.size(), 3u);
  const RigBone& neck = rig->bones[1];
  // Parents are held as indexes into the bones, and 0 is the hips. Of the neck's rest pose only x
  // changes to 2, while y -82 and angle 4 stay.
  EXPECT_EQ(neck.parent, 0);
  EXPECT_FLOAT_EQ(neck.rest.x, 2);
  EXPECT_FLOAT_EQ(neck.rest.y, -82);
  EXPECT_FLOAT_EQ(neck.rest.angle, 4);
  EXPECT_FLOAT_EQ(rig->scale, 0.5f);

  std::vector<std::string> order;
  for (const RigPart& part : rig->parts) order.push_back(part.name);
  // The order of the parts matters: "behind" puts the cape just before the body, and a new part
  // without it goes to the end.
  EXPECT_EQ(order, (std::vector<std::string>{"cape", "body", "head", "shine"}));
  const RigPart& head = rig->parts[2];
  EXPECT_FLOAT_EQ(head.tint.r, 1);
  // The hex alpha 80 is 128 of 255. The tint is the base's, kept although the hero gives the head
  // another picture.
  EXPECT_NEAR(head.tint.a, 128 / 255.0f, 1e-6);
  EXPECT_TRUE(rig->parts[3].additive);

  // The hero's attack takes the place of the base's 2 s one, while the idle clip is inherited.
  EXPECT_FLOAT_EQ(rig->FindClip("attack")->duration, 0.45f);
  EXPECT_EQ(rig->FindClip("attack")->events.size(), 1u);
  EXPECT_NE(rig->FindClip("idle"), nullptr);
  // The file names the ragdoll's bones, and the rig stores their indexes.
  EXPECT_EQ(rig->ragdoll, (std::vector<int>{0, 1}));
  EXPECT_EQ(library.Get("heroes/vashrel"), rig) << "rigs are read once and shared";
}

TEST_F(RigLibraryTest, SkinsSwapPicturesAndColoursAndStartFromOneAnother) {
  folder.Write("bodies/biped", kBiped);
  folder.Write("heroes/vashrel", kHero);
  const auto rig = library.Get("heroes/vashrel");
  // A skin holds one entry per part, which is either kNoPicture or an index into that skin's own
  // pictures. The lambda expects names that exist, since it uses the found indexes unchecked.
  const auto pictureOf = [&](std::string_view skinName, std::string_view partName) -> const RigPicture* {
    const Skin& skin = rig->skins[static_cast<std::size_t>(rig->FindSkin(skinName))];
    const int picture = skin.partPictures[static_cast<std::size_t>(rig->FindPart(partName))];
    return picture == kNoPicture ? nullptr : &skin.pictures[static_cast<std::size_t>(picture)];
  };

  EXPECT_EQ(rig->skins[static_cast<std::size_t>(rig->defaultSkin)].name, "default");
  EXPECT_EQ(pictureOf("default", "cape"), nullptr) << "a part without a picture waits for a skin";
  EXPECT_EQ(pictureOf("default", "body"), nullptr) << "null takes the base's picture away";
  EXPECT_EQ(pictureOf("default", "head")->path, "heroes/vashrel/head-hood");
  // A leading slash starts from the art root, so "/fx/shine" isn't placed under heroes/vashrel.
  EXPECT_EQ(pictureOf("default", "shine")->path, "fx/shine");
  EXPECT_TRUE(pictureOf("default", "head")->recolor.empty());

  EXPECT_EQ(pictureOf("S", "cape")->path, "heroes/vashrel/cape-gold");
  using Swaps = std::vector<std::pair<std::string, std::string>>;
  // The file has "#22b3ac" in lower case, and the rig gives it in capitals. The swap comes from
  // the base's "S", which the hero's "S" extends with a picture.
  EXPECT_EQ(pictureOf("S", "head")->recolor, (Swaps{{"#22B3AC", "#A85CF0"}}));

  EXPECT_EQ(pictureOf("SS", "cape")->path, "heroes/vashrel/cape-gold");
  EXPECT_EQ(pictureOf("SS", "head"), nullptr) << "an empty picture hides the part";
  // The swaps of the skin it starts from come first, then its own.
  EXPECT_EQ(pictureOf("SS", "shine")->recolor, (Swaps{{"#22B3AC", "#A85CF0"}, {"#FFFFFF", "#000000"}}));
}

TEST_F(RigLibraryTest, WithoutADefaultSkinARigWearsItsFirst) {
  folder.Write("a", R"({"bones": [{"name": "b"}], "parts": [{"name": "p", "bone": "b", "picture": "x"}],
                        "skins": {"zeta": {}, "alpha": {}}})");
  folder.Write("b", R"({"bones": [{"name": "b"}]})");
  // "First" means first in the file. Sorted by name, as a plain nlohmann::json object keeps its
  // keys, the result would be "alpha".
  EXPECT_EQ(library.Get("a")->skins[static_cast<std::size_t>(library.Get("a")->defaultSkin)].name, "zeta");
  // A rig that lists no skins still gets one, so its default skin can be looked up like any other.
  EXPECT_EQ(library.Get("b")->skins.at(0).name, "default");
}

// Both views point at string literals, which outlive the table of cases.
struct BrokenRig {
  std::string_view json;
  std::string_view message;
};

TEST_F(RigLibraryTest, ABrokenRigNamesItsFileAndField) {
  folder.Write("bodies/biped", kBiped);
  // These two name each other. Reading loop/a leads to loop/b, whose base leads back to loop/a, so
  // the error names loop/b as the file that closes the circle.
  folder.Write("loop/a", R"({"base": "loop/b"})");
  folder.Write("loop/b", R"({"base": "loop/a"})");
  // Each message gives the file, the path to the field and the reason. List entries are counted
  // from 0, so angle[2] is the third key of its track.
  const std::vector<BrokenRig> cases = {
      {R"({"bones": [{"name": "neck"}], "clips": {"attack": {"duration": 0.45,
          "bones": {"neck": {"angle": [[0, 0], [0.14, -8], [0.2, "12"]]}}}}})",
       "rigs/heroes/broken.json: clips.attack.bones.neck.angle[2]: expected a number"},
      {R"({"bones": [)", "rigs/heroes/broken.json: not valid JSON"},
      {R"({"bones": [{"name": "hips", "agnle": 3}]})",
       "rigs/heroes/broken.json: bones[0].agnle: unknown field"},
      {R"({"bones": [{"name": "neck", "parent": "hips"}, {"name": "hips"}]})",
       "rigs/heroes/broken.json: bones[0].parent: no bone \"hips\" before it"},
      {R"({"bones": [{"x": 1}]})", "rigs/heroes/broken.json: bones[0]: a name is missing"},
      {R"({"bones": [{"name": "b"}], "parts": [{"name": "p"}]})",
       "rigs/heroes/broken.json: parts[0]: a bone is missing"},
      {R"({"parts": [{"name": "p", "bone": "hips", "behind": "cape"}]})",
       "rigs/heroes/broken.json: parts[0].behind: no part \"cape\" before it"},
      {R"({"base": "bodies/biped", "parts": [{"name": "head", "tint": "red"}]})",
       "rigs/heroes/broken.json: parts[0].tint: expected a colour"},
      {R"({"base": "bodies/quadruped"})",
       "rigs/heroes/broken.json: base: no rig file rigs/bodies/quadruped.json"},
      {R"({"base": "loop/a"})", "rigs/loop/b.json: base: loop/a is its own base"},
      {R"({"base": "bodies/biped", "clips": {"run": {"duration": 1, "bones": {"nekc": {"x": [[0, 1]]}}}}})",
       "rigs/heroes/broken.json: clips.run.bones.nekc: no bone \"nekc\""},
      {R"({"bones": [{"name": "neck"}], "clips": {"run": {"duration": 1, "bones": {"neck": {"x": [[0, 1, "OutWobble"]]}}}}})",
       "rigs/heroes/broken.json: clips.run.bones.neck.x[0]: unknown ease \"OutWobble\""},
      {R"({"bones": [{"name": "b"}], "clips": {"run": {"duration": 1, "bones": {"b": {"x": [[0.5, 1], [0.2, 0]]}}}}})",
       "rigs/heroes/broken.json: clips.run.bones.b.x[1]: keys must go forward in time"},
      {R"({"bones": [{"name": "b"}], "clips": {"run": {"duration": 1, "bones": {"b": {"tilt": [[0, 1]]}}}}})",
       "rigs/heroes/broken.json: clips.run.bones.b.tilt: unknown field"},
      {R"({"clips": {"run": {"duration": 1, "events": [[1.5, "damage"]]}}})",
       "rigs/heroes/broken.json: clips.run.events[0]: 1.5 s lies outside the clip (0 to 1 s)"},
      {R"({"clips": {"run": {"duration": 0}}})",
       "rigs/heroes/broken.json: clips.run.duration: a clip lasts longer than 0 s"},
      {R"({"clips": {"run": {}}})", "rigs/heroes/broken.json: clips.run: a duration is missing"},
      {R"({"base": "bodies/biped", "skins": {"S": {"pictures": {"tail": "x"}}}})",
       "rigs/heroes/broken.json: skins.S.pictures.tail: no part \"tail\""},
      {R"({"skins": {"S": {"from": "SS"}, "SS": {"from": "S"}}})",
       "rigs/heroes/broken.json: skins.SS.from: skin \"S\" starts from itself"},
      {R"({"base": "bodies/biped", "ragdoll": ["hips", "tail"]})",
       "rigs/heroes/broken.json: ragdoll[1]: no bone \"tail\""},
  };
  for (const BrokenRig& broken : cases) {
    // A fresh folder and library for each case keep rigs and failures of one case out of the next.
    test::RigFolder brokenFolder;
    // The target folder already exists, made by RigFolder, and the recursive copy fills it with
    // the biped and the loop pair that some cases build on.
    std::filesystem::copy(folder.Root() / "rigs", brokenFolder.Root() / "rigs",
                          std::filesystem::copy_options::recursive);
    brokenFolder.Write("heroes/broken", broken.json);
    RigLibrary brokenLibrary(brokenFolder.Root());
    try {
      brokenLibrary.Get("heroes/broken");
      // Reached only if the rig was accepted. It records a failure without stopping, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << broken.json;
    } catch (const RigError& error) {
      // Compares only the beginning, so more detail may follow the expected text, such as what the
      // parser says about broken JSON.
      EXPECT_TRUE(std::string_view(error.what()).starts_with(broken.message))
          << "got:  " << error.what() << "\nwant: " << broken.message;
    }
  }
  // A rig without a file fails with the same error type as a broken one.
  EXPECT_THROW(library.Get("heroes/absent"), RigError);
}

// Every rig of the game reads, and whatever its clips and skins can show is a picture that exists.
TEST(GameRigs, EveryRigReadsAndItsPicturesAndEventsResolve) {
  const std::filesystem::path assets = LF_ASSET_DIR;
  // Without a rigs folder the test is skipped, since the directory iterator below would throw.
  if (!std::filesystem::exists(assets / "rigs")) GTEST_SKIP() << "no rigs yet";
  RigLibrary library(assets);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "rigs")) {
    // The walk also yields the subfolders themselves, which this drops along with other files.
    if (entry.path().extension() != ".json") continue;
    // Turns a file into the name Get expects: rigs/heroes/a.json becomes "heroes/a", with forward
    // slashes on every platform.
    const std::string name =
        std::filesystem::relative(entry.path(), assets / "rigs").replace_extension().generic_string();
    // Adds the rig's name to any failure in this round of the loop.
    SCOPED_TRACE(name);
    std::shared_ptr<const Rig> rig;
    // A rig that can't be read ends the whole test here, because the checks below need it. The
    // other checks only record a failure and carry on.
    ASSERT_NO_THROW(rig = library.Get(name));
    for (const std::string& path : rig->PicturePaths()) {
      EXPECT_TRUE(std::filesystem::exists(assets / "art" / (path + ".svg")))
          << "missing picture art/" << path;
    }
    for (const Clip& clip : rig->clips) {
      for (const ClipEvent& event : clip.events) {
        EXPECT_FALSE(event.name.empty()) << clip.name;
        // An event may lie exactly on the clip's end, as the swing rig's "end" does at 0.45 s.
        EXPECT_LE(event.time, clip.duration) << clip.name << " " << event.name;
      }
    }
  }
}

}  // namespace
}  // namespace lf
