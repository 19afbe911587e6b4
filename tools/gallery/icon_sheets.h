#pragma once

#include <filesystem>

namespace lf::gallery {

class SheetWriter;

// Contact sheets of every picture below art/ that no rig wears (rigs have sheets of their own): grouped by
// folder, each drawn on the slate panel and on light paper, with its name and native size. Pages are
// "icons-<n>.png".
void WriteIconSheets(SheetWriter& writer, const std::filesystem::path& assetFolder);

}  // namespace lf::gallery
