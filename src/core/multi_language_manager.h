#pragma once

#include <string_view>

#include "core/mono_singleton.h"
#include "engine/ui/localization.h"

namespace lf {

// The game's front of the localization tables: loads them at start-up with the player's language and
// switches the language at the player's request, telling the game through the ChangeLanguage event.
class MultiLanguageManager : public MonoSingleton<MultiLanguageManager> {
 public:
  // Clears the tables, reads the game's table set, then makes the saved language current.
  void LoadData(std::string_view savedLanguage = ui::Localization::kFallbackLanguage);
  // Makes the language current and raises ChangeLanguage, also when it already was current.
  void SetLocalization(std::string_view language);
};

}  // namespace lf
