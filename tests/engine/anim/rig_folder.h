#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/anim/rig_library.h"

namespace lf::test {

// A throw-away asset folder holding the rigs that a test writes.
class RigFolder {
 public:
  RigFolder()
      : root_(std::filesystem::temp_directory_path() /
              ("lf-rigs-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(root_ / "rigs");
  }
  RigFolder(std::string_view rigName, std::string_view json) : RigFolder() { Write(rigName, json); }
  ~RigFolder() { std::filesystem::remove_all(root_); }
  RigFolder(const RigFolder&) = delete;
  RigFolder& operator=(const RigFolder&) = delete;

  void Write(std::string_view rigName, std::string_view json) {
    const auto file = root_ / "rigs" / (std::string(rigName) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A looping-friendly clip of 0.45 s with events at its start, in its middle and at its end.
inline constexpr std::string_view kSwingRig = R"({
  "art": "fx",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "parts": [{"name": "blade", "bone": "arm", "picture": "blade"}],
  "clips": {
    "swing": {"duration": 0.45, "bones": {"arm": {"angle": [[0, 0], [0.2, 90, "Linear"], [0.45, 0]]}},
              "events": [[0.2, "damage"], [0, "start"], [0.45, "end"]]},
    "idle": {"duration": 1, "events": [[0.5, "blink"]]},
    "rest": {"duration": 0.3}
  }
})";

}  // namespace lf::test
