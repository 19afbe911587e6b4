/*
 * Looks up a key's text, shapes its line breaks and letter case, and puts the result on a label.
 */
#include "core/localize_mono.h"

#include "core/string_extensions.h"
#include "engine/ui/localization.h"

namespace lf {

std::string ShapeLocalized(std::string text, TypeText typeText, bool isNewLine) {
  // This must come before the case change: upper-casing would turn the "n" after the backslash
  // into "N" and the search would miss it.
  if (isNewLine) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
      text.replace(at, 2, "\n");
  }
  switch (typeText) {
    case TypeText::abc:
      return StringExtensions::ToLower(text);
    case TypeText::ABC:
      return StringExtensions::ToUpper(text);
    case TypeText::Abc:
      return text.empty() ? text : StringExtensions::FirstCharToUpper(text);
    case TypeText::AbcAbc:
      return StringExtensions::ToTitleCase(text);
  }
  // Reached only by a typeText outside the four named values; the text then keeps its case.
  return text;
}

void LocalizeMono::OnShow() const {
  textsLocalize->SetText(ShapeLocalized(ui::Localization::Get().Localize(key), typeText, isNewLine));
}

}  // namespace lf
