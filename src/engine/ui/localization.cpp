/*
 * Parses "key = text" tables into one sorted map per language and answers lookups from them. Files
 * found in a folder go through the same parser as text handed in directly, so both follow the same
 * rules for trimming, comments and duplicates. Lookups read the current language and English
 * tables without changing them; the shared state they touch is the set of keys already reported as
 * missing.
 */
#include "engine/ui/localization.h"

#include <fstream>
#include <sstream>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace lf::ui {
namespace {

// The result is a view into `text`, so it lives no longer than the caller's buffer. Stripping `\r`
// makes lines with Windows endings parse like the others.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Only a backslash directly followed by `n` is replaced; any other backslash, also one at the very
// end, is kept. There is no escape for the backslash itself: two backslashes and an `n` give one
// backslash and a line break.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

Localization& Localization::Get() { return Runtime::Current().Service<Localization>(); }

std::filesystem::path Localization::DefaultFolder() { return std::filesystem::path(LF_ASSET_DIR) / "text"; }

// The current language stays and no change notice is sent. Emptying the reported set lets a key
// that is still missing after a reload be logged again.
void Localization::Clear() {
  tables_.clear();
  reportedMissing_.clear();
  loaded_ = false;
}

void Localization::LoadTables(const std::filesystem::path& folder) {
  std::error_code error;
  // The overload with an error code reports a missing folder through `error` instead of throwing.
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    log::Error("Localization: cannot read {}: {}", folder.string(), error.message());
  } else {
    for (const auto& entry : it) {
      if (entry.path().extension() != ".txt") continue;
      std::ifstream file(entry.path(), std::ios::binary);
      if (!file) {
        log::Error("Localization: cannot open {}", entry.path().string());
        continue;
      }
      std::stringstream text;
      text << file.rdbuf();
      // The file name without its extension becomes the language, so `ENG.txt` fills the table the
      // fallback looks in.
      LoadTable(entry.path().stem().string(), text.str(), entry.path().filename().string());
    }
  }
  // Set even when the folder could not be read; from here on SetLanguage warns about languages
  // without a table.
  loaded_ = true;
}

void Localization::LoadTable(const std::string& language, std::string_view text, std::string_view source) {
  // Creates the table even if the text has no entries, so the language is still listed. An
  // existing table is added to, not replaced.
  Table& table = tables_[language];
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    // Without a `=` the key is the whole line for now; the check below must come before `equals +
    // 1` is used, as that would wrap to 0.
    const std::string_view key = Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || key.empty()) {
      log::Warn("Localization: {}:{}: not a \"key = text\" line", source, lineNumber);
      continue;
    }
    // The first `=` splits the line, so `a = b = c` gives key `a` and text `b = c`. Trimming comes
    // before the line breaks are made, so a written `\n` at either end of the text survives.
    if (!table.emplace(std::string(key), WithLineBreaks(Trim(line.substr(equals + 1)))).second)
      log::Warn("Localization: {}:{}: \"{}\" given twice; the first stays", source, lineNumber, key);
  }
  loaded_ = true;
}

std::vector<std::string> Localization::languages() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : tables_) names.push_back(name);
  return names;
}

void Localization::SetLanguage(std::string_view language) {
  if (language == language_) return;
  // Before any table is loaded there is no warning, so a language can be chosen first and its
  // tables read later.
  if (loaded_ && !tables_.contains(language))
    log::Warn("Localization: no table for language \"{}\"; English is shown", language);
  // Stored before the signal goes out, so listeners that look texts up already get the new
  // language.
  language_ = std::string(language);
  onLanguageChanged.Emit();
}

// The pointer leads into the table and stays good until Clear, since adding entries to a map does
// not move the others.
const std::string* Localization::Find(std::string_view language, std::string_view key) const {
  const auto table = tables_.find(language);
  if (table == tables_.end()) return nullptr;
  const auto text = table->second.find(key);
  return text == table->second.end() ? nullptr : &text->second;
}

// Asks the current language only; a key that just English has gives false.
bool Localization::Has(std::string_view key) const { return Find(language_, key) != nullptr; }

std::string Localization::Localize(std::string_view key) const {
  if (const std::string* text = Find(language_, key)) return *text;
  const std::string* english = Find(kFallbackLanguage, key);
  // Remembered by key alone: a key missing in two languages is logged for the first one asked, not
  // for the second.
  if (!reportedMissing_.contains(key)) {
    reportedMissing_.emplace(key);
    log::Warn("Localization: no text for \"{}\" in {}{}", key, language_,
              english ? "; the English one is shown" : "");
  }
  return english ? *english : std::string(key);
}

std::string Localization::English(std::string_view key) const {
  const std::string* english = Find(kFallbackLanguage, key);
  return english ? *english : std::string(key);
}

}  // namespace lf::ui
