// The sound table: one clip for every recipe below assets/sound/.

#include <algorithm>

#include "author/content.h"

namespace lf::author {

// Appends a clip to tables.audioClips for each .txt recipe found, however deep; without the folder
// the table stays as it was.
void AuthorSounds(GameTables& tables, const std::filesystem::path& soundFolder) {
  if (!std::filesystem::is_directory(soundFolder)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(soundFolder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    const std::filesystem::path name =
        std::filesystem::relative(entry.path(), soundFolder).replace_extension();
    // The first path component alone decides, so BGM/a/b.txt is music.
    const bool music = *name.begin() == "BGM";
    tables.audioClips.push_back({name.generic_string(), music ? SoundType::BGM : SoundType::SFX, 1.0f, 1.0f});
  }
  // Directory iteration has no fixed order, so sorting by name settles it.
  std::ranges::sort(tables.audioClips, {}, &AudioClipData::name);
}

}  // namespace lf::author
