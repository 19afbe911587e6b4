/*
 * Builds the language popup: a dialog with one button per language, each with an ItemLanguage on
 * its node, whose OnBegin relies on the fields filled in here.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/shell/popup_language.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {

constexpr glm::vec2 kRowSize{640, 104};
// The loop casts 0 to 7 straight to LanguageType, so this count must match the enum and its values
// must stay without gaps; a ninth language needs 9 here.
constexpr int kLanguageCount = 8;

}  // namespace

void PopupLanguage::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  rootCanvas = dialog.body;
  btnClose = dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_Language");
  for (int value = 0; value < kLanguageCount; ++value) {
    const auto language = static_cast<LanguageType>(value);
    ui::Button& button = kit::Button(*dialog.content, std::string("btn") + std::string(ToString(language)),
                                     kit::Tone::Neutral, ItemLanguage::GetLocalize(language), kRowSize);
    auto& row = button.node().Add<ItemLanguage>();
    row.language = language;
    row.btn = button;
    row.txt = kit::ButtonLabel(button);
  }
}

}  // namespace lf
