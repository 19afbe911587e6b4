#include "core/sheet_button.h"

#include "core/sheet_controller.h"
#include "engine/scene/node.h"

namespace lf {

void SheetButton::OnBegin() {
  if (ui::Button* button = _button.get()) button->onClick.Connect(this, &SheetButton::OnClick);
  if (_startSelect) OnClick();
}

void SheetButton::OnClick() {
  if (_sheet) return;
  OpenSheet();
}

void SheetButton::OpenSheet() {
  SheetController* controller = SheetController::Instance();
  if (!controller) return;
  Sheet* opened = controller->OpenSheet(sheet, this);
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

bool SheetButton::IsLock() const {
  const Node* lock = unlockFeature.get();
  return lock && lock->activeInHierarchy();
}

}  // namespace lf
