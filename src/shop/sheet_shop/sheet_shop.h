#pragma once

#include <map>
#include <string>

#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "progression/heroes/button_sheet_control.h"

namespace lf {

// The shop's bottom sheet: a tab row of summon, packages and the gem shop, and the tab sheet of the open
// tab above it. Each tab sheet is made once, under the container, and kept; the summon tab opens whenever
// the shop is shown. Main thread.
class SheetShop : public Sheet, public SheetTabOwner {
 public:
  static constexpr std::string_view kSummonPath = "UI/Sheets/SheetSummon";
  static constexpr std::string_view kPackagePath = "UI/Sheets/SheetPackage";
  static constexpr std::string_view kGemShopPath = "UI/Sheets/SheetGemShop";

  Ref<ButtonSheetControl> btnSummon, btnPackage, btnGemShop;
  Ref<Node> sheetContainer;
  std::string spOff = "ui/button-slate";
  std::string spOn = "ui/button-amber";

  Sheet* OpenSheet(ButtonSheetControl& button, const Template& sheetTemplate) override;
  Sheet* sheetOpen() const { return sheetOpen_.get(); }
  ButtonSheetControl* openingButton() const { return openingButton_.get(); }

  // The shop tab's part of the summon tutorials: open the summon tab, and a frame later let it point at
  // the summon of the current step.
  void ContinueTutorial(TutMainType step) override;

  void Build(Node& root);

 private:
  Task ContinueTutorialTask(TutMainType step);

  std::map<std::string, Ref<Sheet>> sheetsDictionary_;
  Ref<ButtonSheetControl> openingButton_;
  Ref<Sheet> sheetOpen_;
};

}  // namespace lf
