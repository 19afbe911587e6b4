#pragma once

#include <cstdint>
#include <string_view>

#include "core/numbers/named_enum.h"
#include "core/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

// A language the game is written in; its member name names its text file.
LF_NAMED_ENUM(LanguageType, int32_t, (ENG, 0), (THAI, 1), (INDO, 2), (POR, 3), (SPN, 4), (KOR, 5), (CHINA, 6),
              (JAP, 7))

// One row of the language popup: the language's name, written in that language, and a tap that makes it
// the game's language and keeps it for the next start. Main thread.
class ItemLanguage : public Behaviour {
 public:
  LanguageType language = LanguageType::ENG;
  Ref<ui::Label> txt;
  Ref<ui::Button> btn;

  // The key of the row's name.
  static std::string_view GetLocalize(LanguageType language);
  void ChangeLanguage();
  void OnBegin() override;
};

// The list of languages, opened from the settings.
class PopupLanguage : public Popup {
 public:
  void OnInit() override {}
  void Build(Node& root);
};

}  // namespace lf
