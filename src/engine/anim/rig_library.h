#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/rig.h"

namespace lf {

// Reads rigs from rigs/ below the asset folder the first time each is asked for, resolving bases, and keeps
// them for as long as the library lives (the shared one: as long as the runtime) so that every figure of a
// rig shares one copy. Errors throw `RigError`, naming the file and the field.
class RigLibrary {
 public:
  // The game's own assets.
  RigLibrary();
  explicit RigLibrary(std::filesystem::path assetFolder);

  // The library of the current runtime, reading the game's assets.
  static RigLibrary& Shared();

  // The rig "heroes/vashrel", read from rigs/heroes/vashrel.json.
  std::shared_ptr<const Rig> Get(std::string_view rigName);

  const std::filesystem::path& AssetFolder() const { return assetFolder_; }

 private:
  std::filesystem::path assetFolder_;
  std::unordered_map<std::string, std::shared_ptr<const Rig>> rigs_;
};

}  // namespace lf
