/*
 * Swaps the bottom sheets. OpenSheet has the previous tab's button close its sheet, gets the next
 * sheet from Make, opens it and then records the new button, from which GetSheetOpen and
 * IsShowScreen draw their answers. Sheets are kept by their dynamic class, and a second map leads
 * from a template's path to that class.
 */
#include "core/sheet_controller.h"

#include <stdexcept>

#include "core/audio_manager.h"
#include "engine/scene/node.h"

namespace lf {

Sheet* SheetController::OpenSheet(const Template* sheetTemplate, SheetButton* button) {
  CloseOpenedSheet();
  Sheet* opened = nullptr;
  if (sheetTemplate) {
    opened = &Make(*sheetTemplate);
    opened->Open();
  }
  // Set after CloseOpenedSheet, which still needs the previous button, and before the volume,
  // which depends on the new one.
  _openingButton = button ? Ref<SheetButton>(*button) : Ref<SheetButton>();
  if (AudioManager* audio = AudioManager::Find())
    audio->volumeScale = IsShowScreen() ? AudioManager::kCoveredVolumeScale : 1.0f;
  return opened;
}

Sheet& SheetController::Make(const Template& sheetTemplate) {
  // Path to class, then class to sheet. If the stored Ref yields null, the template is
  // instantiated again.
  if (const auto made = madeFrom_.find(sheetTemplate.path()); made != madeFrom_.end())
    if (const auto it = _sheetsDictionary.find(made->second); it != _sheetsDictionary.end())
      if (Sheet* sheet = it->second.get()) return *sheet;
  Node* parent = _sheetContainer ? _sheetContainer.get() : &node();
  Node& root = sheetTemplate.Instantiate(parent);
  auto* sheet = root.Get<Sheet>();
  if (!sheet) throw std::logic_error(sheetTemplate.path() + " holds no sheet");
  // On a dereferenced pointer typeid gives the derived class, so GetSheet<T> must name that exact
  // class; a base finds nothing.
  const std::type_index type(typeid(*sheet));
  madeFrom_.insert_or_assign(sheetTemplate.path(), type);
  _sheetsDictionary.insert_or_assign(type, Ref<Sheet>(*sheet));
  return *sheet;
}

void SheetController::CloseOpenedSheet() {
  if (SheetButton* open = _openingButton.get()) open->CloseSheet();
}

void SheetController::AddSheet(Sheet& sheet) {
  const std::type_index type(typeid(sheet));
  // An entry with an empty Ref does not count as registered and is replaced.
  if (const auto it = _sheetsDictionary.find(type); it != _sheetsDictionary.end() && it->second) return;
  _sheetsDictionary.insert_or_assign(type, Ref<Sheet>(sheet));
}

Sheet* SheetController::GetSheetOpen() const {
  const SheetButton* open = _openingButton.get();
  return open ? open->GetSheet() : nullptr;
}

bool SheetController::IsShowScreen() const {
  return !_openingButton || _openingButton.get() != attackButton.get();
}

}  // namespace lf
