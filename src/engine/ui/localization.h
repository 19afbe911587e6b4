#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/signal.h"

namespace lf::ui {

// The localization table reader: one table of texts per language, read from one `<LANG>.txt` file each
// ("key = text" a line, `\n` a line break, `#` a comment line), the current language, and key-to-text
// lookups. A key the current language lacks shows the English text, else the key itself, and is logged
// once. Lives in the runtime; main thread.
class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "ENG";

  static Localization& Get();
  // The folder of the game's own tables.
  static std::filesystem::path DefaultFolder();

  // Forgets every table; lookups answer with keys until tables are read again.
  void Clear();
  // Reads every `*.txt` of the folder as the table of the language its name gives. A missing folder or an
  // unreadable file is logged; the tables read so far stay.
  void LoadTables(const std::filesystem::path& folder);
  // Reads one language's table from text; `source` names it in log lines.
  void LoadTable(const std::string& language, std::string_view text, std::string_view source = {});
  // True once a table set has been read (even an empty one).
  bool loaded() const { return loaded_; }
  std::vector<std::string> languages() const;

  const std::string& language() const { return language_; }
  // Makes `language` current and sends the change notice when it differs. A language without a table is
  // logged and still taken: its texts then come from English.
  void SetLanguage(std::string_view language);

  std::string Localize(std::string_view key) const;
  // The English text of `key`, whatever the current language; the key itself when English lacks it. For
  // reading what a text means (its unit, say) apart from how it is worded.
  std::string English(std::string_view key) const;
  bool Has(std::string_view key) const;

  // Sent after the current language changed.
  Signal<> onLanguageChanged;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  const std::string* Find(std::string_view language, std::string_view key) const;

  std::map<std::string, Table, std::less<>> tables_;
  std::string language_{kFallbackLanguage};
  bool loaded_ = false;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace lf::ui
