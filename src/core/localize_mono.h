#pragma once

#include <cstdint>
#include <string>

#include "core/numbers/named_enum.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/localized_label.h"

namespace lf {

// The letter case a localized text is shown in.
LF_NAMED_ENUM(TypeText, int32_t, (abc, 0), (ABC, 1), (Abc, 2), (AbcAbc, 3))

// The text of `key` shaped by `typeText`; with `isNewLine`, each backslash followed by "n" becomes a line
// break first.
std::string ShapeLocalized(std::string text, TypeText typeText, bool isNewLine);

// A localized text set on a scene object: which label to fill, from which key, in which letter case.
struct LocalizeMono {
  Ref<ui::Label> textsLocalize;
  std::string key;
  TypeText typeText = TypeText::abc;
  bool isNewLine = false;

  // Fills the label with the shaped text of the key in the current language.
  void OnShow() const;
};

// The reader's localized label, named apart for three families of labels on scene objects.
class LocalizedButtonText : public ui::LocalizedLabel {};
class LocalizedBlessingText : public ui::LocalizedLabel {};
class LocalizedMasteryText : public ui::LocalizedLabel {};

}  // namespace lf
