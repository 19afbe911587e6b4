/*
 * Switches the shop between its tab sheets, making each on first use and keeping it by template
 * path, and opens the summon tab for the tutorial.
 */
#include "shop/sheet_shop/sheet_shop.h"

#include "engine/scene/node.h"
#include "shop/summon/sheet_summon.h"

namespace lf {

Sheet* SheetShop::OpenSheet(ButtonSheetControl& button, const Template& sheetTemplate) {
  // A path not seen before gets an empty entry here, filled below. If the template holds no sheet
  // the entry stays empty, so the next press tries again.
  Ref<Sheet>& made = sheetsDictionary_[sheetTemplate.path()];
  if (!made) {
    Node& root = sheetTemplate.Instantiate(sheetContainer ? sheetContainer.get() : &node());
    Sheet* sheet = root.Get<Sheet>();
    if (!sheet) throw std::logic_error(sheetTemplate.path() + " holds no sheet");
    made = *sheet;
  }
  Sheet* sheet = made.get();
  // Pressing the open tab again changes nothing.
  if (sheet == sheetOpen_.get()) return sheet;
  if (Sheet* open = sheetOpen_.get()) open->Close();
  openingButton_ = button;
  for (const Ref<ButtonSheetControl>& tab : {btnSummon, btnPackage, btnGemShop})
    if (ui::Image* face = tab ? tab->GetBtnBgImg() : nullptr) face->SetPicture(spOff);
  if (ui::Image* face = button.GetBtnBgImg()) face->SetPicture(spOn);
  sheet->Open();
  // Set after Open(), so during that call sheetOpen() still gives the previous sheet.
  sheetOpen_ = *sheet;
  return sheet;
}

void SheetShop::ContinueTutorial(TutMainType step) { StartTask(ContinueTutorialTask(step)); }

Task SheetShop::ContinueTutorialTask(TutMainType step) {
  if (step != TutMainType::Quest12 && step != TutMainType::Quest25 && step != TutMainType::Quest36) co_return;
  if (ButtonSheetControl* summon = btnSummon.get()) summon->OnClick();
  co_await NextFrame{};
  // The cast gives null when no sheet or another one is open, and the hint is skipped.
  if (auto* summon = dynamic_cast<SheetSummon*>(sheetOpen_.get())) summon->ShowTut();
}

}  // namespace lf
