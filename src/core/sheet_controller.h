#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "core/mono_singleton.h"
#include "core/sheet.h"
#include "core/sheet_button.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"

namespace lf {

// The registry of the bottom sheets: it makes each sheet once from the template its tab carries, shows one
// sheet at a time, and turns the battle's sounds down while a sheet covers the battle. Main thread.
class SheetController : public MonoSingleton<SheetController> {
 public:
  // Set by the scene.
  Ref<Node> _sheetContainer;
  Ref<SheetButton> _heroSheetButton;
  Ref<SheetButton> shopButton;
  Ref<SheetButton> petSheetbtn;
  Ref<SheetButton> exploreButton;
  Ref<SheetButton> attackButton;

  SheetButton* HeroSheetButton() const { return _heroSheetButton.get(); }
  SheetButton* ShopButton() const { return shopButton.get(); }
  SheetButton* PetSheetButton() const { return petSheetbtn.get(); }
  SheetButton* ExploreButton() const { return exploreButton.get(); }
  SheetButton* AttackButton() const { return attackButton.get(); }
  SheetButton* GetButtonOpen() const { return _openingButton.get(); }

  // Closes the open tab's sheet, then opens the template's sheet (made on first use) for `button`. Without
  // a template (the battle tab) it only closes; returns the opened sheet, or nullptr.
  Sheet* OpenSheet(const Template* sheetTemplate, SheetButton* button);
  void CloseOpenedSheet();
  // Registers a sheet made elsewhere, unless its class already has one.
  void AddSheet(Sheet& sheet);
  template <class T>
  T* GetSheet() const {
    const auto it = _sheetsDictionary.find(std::type_index(typeid(T)));
    return it == _sheetsDictionary.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  Sheet* GetSheetOpen() const;
  // Whether a sheet covers the battle: the open tab is not the battle tab (also before any tab opened).
  bool IsShowScreen() const;

 private:
  Sheet& Make(const Template& sheetTemplate);

  std::map<std::type_index, Ref<Sheet>> _sheetsDictionary;
  // Which class each template made, so a template is made once.
  std::map<std::string, std::type_index> madeFrom_;
  Ref<SheetButton> _openingButton;
};

}  // namespace lf
