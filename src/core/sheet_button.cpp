/*
 * Links a tab's press to its sheet and its look. OnClick passes to OpenSheet, which finds the
 * template, asks the controller for the sheet and keeps a reference to it; CloseSheet undoes this.
 * That reference makes repeated presses do nothing, while isOpen_ follows the look and is written
 * only by SetAnimOpen.
 */
#include "core/sheet_button.h"

#include "core/sheet_controller.h"
#include "core/ui_game_event.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace lf {

void SheetButton::OnBegin() {
  if (ui::Button* button = _button.get()) button->onClick.Connect(this, &SheetButton::OnClick);
  if (_startSelect) OnClick();
}

void SheetButton::OnClick() {
  if (_sheet) return;
  OpenSheet();
}

const Template* SheetButton::SheetTemplate() const {
  // A template set directly wins over the path.
  if (sheet) return sheet;
  if (sheetPath.empty()) return nullptr;
  return Runtime::Current().templates().Find(sheetPath);
}

void SheetButton::OpenSheet() {
  SheetController* controller = SheetController::Instance();
  if (!controller) return;
  const Template* made = SheetTemplate();
  // A tab whose sheet is not built yet stays as it is; a tab with no sheet at all uncovers the battle.
  if (!made && !sheetPath.empty()) return;
  Sheet* opened = controller->OpenSheet(made, this);
  // Without a template the reference may stay empty, and then a further press reaches the
  // controller again.
  _sheet = opened ? Ref<Sheet>(*opened) : Ref<Sheet>();
  if (isSetAnim) SetAnimOpen(true);
}

void SheetButton::CloseSheet() {
  if (!isOpen_) return;
  if (Sheet* open = _sheet.get()) open->Close();
  _sheet = {};
  if (isSetAnim) SetAnimOpen(false);
}

void SheetButton::SetAnimOpen(bool open) {
  isOpen_ = open;
  if (ui::Image* bg = iconBg.get()) bg->SetPicture(open ? spriteBgOn : spriteBgOff);
  if (Node* on = icOn.get()) on->SetActive(open);
  if (Node* off = icOff.get()) off->SetActive(!open);
  if (ui::RectTransform* rect = rectTransform.get()) rect->sizeDelta = open ? kOpenSize : kClosedSize;
}

void SheetButton::SetNoti(bool on) {
  if (Node* badge = noti.get()) badge->SetActive(on);
}

void SheetButton::OnClickTut() { StartTask(ContinueTutorialInSheet(UiGameEvent::shared().tutMainType)); }

Task SheetButton::ContinueTutorialInSheet(TutMainType step) {
  constexpr int kFramesForTheSheet = 2;
  // The wait comes before _sheet is read, so a sheet opened by the same tap can be found; with
  // none, the step ends quietly.
  for (int i = 0; i < kFramesForTheSheet; ++i) co_await NextFrame{};
  Sheet* open = _sheet.get();
  if (!open) co_return;
  if (continueTutorial) {
    continueTutorial(*open, step);
  } else {
    open->ContinueTutorial(step);
  }
}

bool SheetButton::IsLock() const {
  const Node* lock = unlockFeature.get();
  // A missing lock node means unlocked, and so does one hidden through an inactive parent.
  return lock && lock->activeInHierarchy();
}

}  // namespace lf
