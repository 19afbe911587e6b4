/*
 * Gives each language row its label and applies a tapped language. A row's fields must be set by
 * the time OnBegin runs, since it connects the button and sets the text once.
 */
#include "core/shell/popup_language.h"

#include "core/multi_language_manager.h"
#include "data/player/player_data.h"
#include "engine/ui/localization.h"

namespace lf {

std::string_view ItemLanguage::GetLocalize(LanguageType language) {
  switch (language) {
    case LanguageType::THAI:
      return "text_Thai";
    case LanguageType::INDO:
      return "text_Indo";
    case LanguageType::POR:
      return "text_Por";
    case LanguageType::SPN:
      return "text_Spn";
    case LanguageType::KOR:
      return "text_Kor";
    case LanguageType::CHINA:
      return "text_China";
    case LanguageType::JAP:
      return "text_Jap";
    // ENG has no case of its own and lands here, as does any value outside the enum.
    default:
      return "text_English";
  }
}

void ItemLanguage::OnBegin() {
  if (ui::Button* button = btn.get()) button->onClick.Connect(this, &ItemLanguage::ChangeLanguage);
  if (ui::Label* label = txt.get()) label->SetText(ui::Localization::Get().Localize(GetLocalize(language)));
}

void ItemLanguage::ChangeLanguage() {
  // The member name, such as "THAI", goes to both the profile and the language manager, so
  // renaming a member also changes what is stored.
  const std::string_view name = ToString(language);
  if (PlayerData* profile = PlayerData::Instance()) profile->SetLanguage(std::string(name));
  if (MultiLanguageManager* front = MultiLanguageManager::Instance()) front->SetLocalization(name);
}

}  // namespace lf
