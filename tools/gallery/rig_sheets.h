#pragma once

#include <filesystem>

namespace lf::gallery {

class SheetWriter;

// Sheets of every rig below rigs/: "rigs-<n>.png" shows each rig in each of its skins at the first frame of
// its idle clip (or of its first clip), and "clips-<rig>-<n>.png" shows every clip as eight frames spread
// over its duration, with their times and the clip's events marked on a time line.
void WriteRigSheets(SheetWriter& writer, const std::filesystem::path& assetFolder);
void WriteClipStrips(SheetWriter& writer, const std::filesystem::path& assetFolder);
// Writes "loose-bones.txt": every bone that a clip slides away from its joint. Returns their count.
int WriteLooseBones(const std::filesystem::path& assetFolder, const std::filesystem::path& file);

}  // namespace lf::gallery
