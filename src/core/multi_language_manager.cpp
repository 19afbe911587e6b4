/*
 * Loads the localization tables and switches the current language, which lives in the shared
 * ui::Localization.
 */
#include "core/multi_language_manager.h"

#include "core/in_game_event.h"

namespace lf {

void MultiLanguageManager::LoadData(std::string_view savedLanguage) {
  ui::Localization& reader = ui::Localization::Get();
  reader.Clear();
  reader.LoadTables(ui::Localization::DefaultFolder());
  reader.SetLanguage(savedLanguage);
}

void MultiLanguageManager::SetLocalization(std::string_view language) {
  ui::Localization::Get().SetLanguage(language);
  // Raised after the switch, so listeners that look texts up again get the new language.
  InGameEvent::TriggerChangeLanguage();
}

}  // namespace lf
