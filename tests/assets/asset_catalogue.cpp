/*
 * Indexes the asset folders by name and checks source text and data tables against that index.
 * Read walks the picture, rig and sound folders, then loads the rigs for their clip and event
 * names, noting those that fail to load or wear an unknown picture. SourceFaults scans code line
 * by line with regular expressions, and TableFaults goes through the strings of a JSON table. Both
 * hand possible paths to PathFault, where an empty answer means nothing to report.
 */
#include "assets/asset_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/anim/rig_library.h"

namespace lf::test {
namespace {

// For the folder "art", the file "art/icons/gem.svg" is named "icons/gem". The generic form keeps
// forward slashes on every platform, as the literals in code have them.
std::string NameOf(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::filesystem::path relative = std::filesystem::relative(file, folder);
  relative.replace_extension();
  return relative.generic_string();
}

std::string EscapeForRegex(std::string_view text) {
  static const std::regex kSpecial{R"([.^$|()\[\]{}*+?\\])"};
  // In the replacement, $& stands for the character matched, so "a.b" becomes "a\.b" and its dot
  // matches just a dot.
  return std::regex_replace(std::string{text}, kSpecial, R"(\$&)");
}

// "fx/{}-bolt" or "icons/{name}" as a pattern in which each placeholder stands for one or more characters.
std::regex PatternOf(std::string_view literal) {
  static const std::regex kPlaceholder{R"(\{[^}]*\})"};
  std::string pattern;
  std::string rest{literal};
  std::smatch match;
  while (std::regex_search(rest, match, kPlaceholder)) {
    // The text between placeholders is escaped and each placeholder becomes ".+", so "fx/{}-bolt"
    // gives "fx/.+-bolt". The prefix is taken before rest changes, because match points into rest.
    pattern += EscapeForRegex(match.prefix().str()) + ".+";
    rest = match.suffix().str();
  }
  return std::regex{pattern + EscapeForRegex(rest)};
}

// A literal that a name is built on: "frames/" + rarity, "ui/bar-" + colour.
bool IsPrefix(std::string_view literal) {
  return literal.ends_with('/') || literal.ends_with('-') || literal.ends_with('_');
}

// The line with its character literals of quotes blanked, so that string literals can be found by regex.
std::string WithoutQuoteCharacters(std::string line) {
  // Left in place, such a quote would count as the start of a string and pair with the next one,
  // shifting the literals after it. The blanks have the same length, so positions in the line
  // hold.
  for (const std::string_view quote : {R"('"')", R"('\"')"}) {
    for (std::size_t at = line.find(quote); at != std::string::npos; at = line.find(quote, at)) {
      line.replace(at, quote.size(), std::string(quote.size(), ' '));
    }
  }
  return line;
}

}  // namespace

std::string_view AssetCatalogue::KindName(Kind kind) {
  switch (kind) {
    case Kind::Picture:
      return "picture";
    case Kind::Rig:
      return "rig";
    case Kind::Sound:
      return "sound recipe";
  }
  return {};
}

AssetCatalogue AssetCatalogue::Read(const std::filesystem::path& assetFolder) {
  AssetCatalogue catalogue;
  const std::pair<Kind, std::pair<std::string_view, std::string_view>> folders[] = {
      {Kind::Picture, {"art", ".svg"}}, {Kind::Rig, {"rigs", ".json"}}, {Kind::Sound, {"sound", ".txt"}}};
  for (const auto& [kind, where] : folders) {
    const std::filesystem::path folder = assetFolder / where.first;
    for (const std::filesystem::path& file : FilesBelow(folder, {std::string{where.second}})) {
      const std::string name = NameOf(file, folder);
      catalogue.names_[kind].insert(name);
      const std::size_t slash = name.find('/');
      // Remembers which kinds use a first folder, and several may share one. PathFault judges a
      // literal by these roots, and a file at the top level adds none.
      if (slash != std::string::npos) catalogue.roots_[name.substr(0, slash)].insert(kind);
    }
  }
  RigLibrary rigs(assetFolder);
  const std::set<std::string>& pictures = catalogue.names_[Kind::Picture];
  // The rigs come after the folder walk because the check below needs the full set of pictures.
  for (const std::string& rigName : catalogue.names_[Kind::Rig]) {
    try {
      const std::shared_ptr<const Rig> rig = rigs.Get(rigName);
      for (const std::string& picture : rig->PicturePaths()) {
        if (!pictures.contains(picture)) {
          catalogue.rigFaults_.push_back(
              fmt::format("rigs/{}.json: wears \"{}\", which is no picture in art/", rigName, picture));
        }
      }
      for (const Clip& clip : rig->clips) {
        catalogue.clips_.insert(clip.name);
        for (const ClipEvent& event : clip.events) catalogue.events_.insert(event.name);
      }
    } catch (const RigError& error) {
      // One broken rig does not stop the others. When it fails to load, its clips and events stay
      // out of the catalogue, so code that names them can be reported too.
      catalogue.rigFaults_.emplace_back(error.what());
    }
  }
  return catalogue;
}

std::string AssetCatalogue::PathFault(std::string_view literal) const {
  const std::size_t slash = literal.find('/');
  // Text without a slash, or with a first folder that holds no assets, is not taken for an asset
  // path and passes.
  if (slash == std::string_view::npos) return {};
  const auto root = roots_.find(literal.substr(0, slash));
  if (root == roots_.end()) return {};
  const bool pattern = literal.find('{') != std::string_view::npos;
  const std::regex regex = pattern ? PatternOf(literal) : std::regex{};
  std::string kinds;
  for (const Kind kind : root->second) {
    const std::set<std::string>& names = names_.at(kind);
    if (!pattern && !IsPrefix(literal) && names.contains(std::string{literal})) return {};
    // A plain literal also passes when it names a folder: "icons/ui" does if "icons/ui/gem"
    // exists. The test for a slash after it keeps "icons/ge" from passing because of "icons/gem".
    const bool found = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      if (pattern) return std::regex_match(name, regex);
      if (IsPrefix(literal)) return name.starts_with(literal);
      return name.starts_with(literal) && name.size() > literal.size() && name[literal.size()] == '/';
    });
    if (found) return {};
    // Collects the kinds that were tried, so that a root shared by two reads as "names no picture
    // or sound recipe".
    kinds += (kinds.empty() ? "" : " or ") + std::string{KindName(kind)};
  }
  return fmt::format("\"{}\" names no {}", literal, kinds);
}

std::vector<std::string> AssetCatalogue::SourceFaults(std::string_view file, std::string_view text) const {
  static const std::regex kLiteral{R"re("((?:[^"\\]|\\.)*)")re"};
  // Group 1 is the second argument of SetClip or QueueClip, group 2 the first of FindClip or
  // Duration. A clip held in a variable is not seen, nor is a call whose first argument contains a
  // comma, a quote or a bracket.
  static const std::regex kClip{
      R"re(\b(?:SetClip|QueueClip)\s*\(\s*[^,"()]+,\s*"([^"]*)"|\b(?:FindClip|Duration)\s*\(\s*"([^"]*)")re"};
  // The comparison may be written either way round, so the name is in group 1 or group 2.
  static const std::regex kEvent{
      R"re(\w*[Ee]vent\w*\s*(?:\.|->)\s*name\s*==\s*"([^"]*)"|"([^"]*)"\s*==\s*\w*[Ee]vent\w*\s*(?:\.|->)\s*name\b)re"};
  std::vector<std::string> faults;
  std::istringstream lines{std::string{text}};
  std::string line;
  // Each line is matched alone, so a call split before its clip name goes unchecked. The number
  // starts at 1, as editors count.
  for (int number = 1; std::getline(lines, line); ++number) {
    // A header's path is no asset, even where a source folder shares an asset folder's name.
    if (line.find_first_not_of(" \t") != std::string::npos &&
        line.compare(line.find_first_not_of(" \t"), 8, "#include") == 0)
      continue;
    // This must come before the three searches below, which all rely on quotes pairing up.
    line = WithoutQuoteCharacters(std::move(line));
    const std::string where = fmt::format("{}:{}", file, number);
    for (std::sregex_iterator it{line.begin(), line.end(), kLiteral}, end; it != end; ++it) {
      // A path that finds a node of a scene is no asset, even where it starts like an asset folder.
      const std::string before = line.substr(0, static_cast<std::size_t>(it->position()));
      if (before.ends_with("Find(")) continue;
      const std::string fault = PathFault((*it)[1].str());
      if (!fault.empty()) faults.push_back(where + ": " + fault);
    }
    for (std::sregex_iterator it{line.begin(), line.end(), kClip}, end; it != end; ++it) {
      const std::string clip = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
      // A probe (HasClip) may ask for what a rig lacks; a prefix ("attack_" + n) must start some clip.
      const bool known = IsPrefix(clip)
                             ? std::any_of(clips_.begin(), clips_.end(),
                                           [&](const std::string& c) { return c.starts_with(clip); })
                             : clips_.contains(clip);
      if (!known) faults.push_back(fmt::format("{}: clip \"{}\" is in no rig", where, clip));
    }
    for (std::sregex_iterator it{line.begin(), line.end(), kEvent}, end; it != end; ++it) {
      const std::string event = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
      if (!events_.contains(event))
        faults.push_back(fmt::format("{}: event \"{}\" is in no rig's clip", where, event));
    }
  }
  return faults;
}

std::vector<std::string> AssetCatalogue::TableFaults(std::string_view file, std::string_view text) const {
  nlohmann::json table;
  try {
    table = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // Text that does not parse gives this one fault, as there are no values to check.
    return {fmt::format("{}: not JSON: {}", file, error.what())};
  }
  std::vector<std::string> faults;
  // Flattening gives one object whose keys are paths to the leaves, such as "/gears/0/icon", so a
  // fault can say where it sits. It is kept in a variable because items() refers to it throughout
  // the loop.
  const nlohmann::json leaves = table.flatten();
  for (const auto& [pointer, value] : leaves.items()) {
    if (!value.is_string()) continue;
    const std::string fault = PathFault(value.get<std::string>());
    if (!fault.empty()) faults.push_back(fmt::format("{}: {}: {}", file, pointer, fault));
  }
  return faults;
}

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              const std::set<std::string>& extensions) {
  std::vector<std::filesystem::path> files;
  // A missing folder counts as empty, where the iterator below would throw.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // The extension includes its dot and is compared with case, so ".svg" does not take in
    // "gem.SVG".
    if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
      files.push_back(entry.path());
    }
  }
  // Directories are listed in no fixed order, and sorting keeps the order of faults the same
  // between runs.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are in the file. A file that cannot be opened reads as
  // empty text.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace lf::test
