/*
 * Shows an item's tooltip beside its icon, and a gift bubble, both dismissed by the next new
 * press. A tap on the trigger passes the item and the icon's centre to SetUp, which only stores
 * the position. Show keeps the tooltip at scale zero for a frame, then OnShowDone lays it out,
 * measures the board and places it. NewPress is what both waiting routines poll once per frame.
 */
#include "core/popup_preview_item.h"

#include <string>

#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/pointer.h"

namespace lf {
namespace {
constexpr float kGapAboveIcon = 60;
constexpr float kSideMargin = 40;

// Waits for a press that begins after the routine started looking.
struct NewPress {
  // Starts as held, so a press already down has to be released first: held, up, down answers
  // false, false, true.
  bool wasDown = true;
  bool Began() {
    const bool down = ui::EventSystem::Get().anyPressed();
    const bool began = down && !wasDown;
    wasDown = down;
    return began;
  }
};
}  // namespace

// For an icon at (100, 1800), a 600 by 300 board and a 1080 by 1920 screen, y = 2010 would put the
// top at 2160, so it flips to 1590; the margin of 340 moves x to 340.
glm::vec2 PreviewBoardCentre(glm::vec2 icon, glm::vec2 board, glm::vec2 screen) {
  float y = icon.y + board.y / 2 + kGapAboveIcon;
  if (y + board.y / 2 > screen.y) y = icon.y - (board.y / 2 + kGapAboveIcon);
  const float margin = board.x / 2 + kSideMargin;
  float x = icon.x;
  if (icon.x - margin < 0)
    x = margin;
  else if (icon.x + margin > screen.x)
    x = screen.x - margin;
  return {x, y};
}

void PopupPreviewItem::SetUp(PreviewItemType type, glm::vec3 position) {
  // The enum member's name is part of the text keys: Gem looks up "textName_Gem" and
  // "textDes_Gem", so renaming a member means renaming its texts.
  const std::string member(ToString(type));
  const ui::Localization& texts = ui::Localization::Get();
  std::string_view sprite;
  if (const SpriteManager* icons = SpriteManager::Instance()) sprite = icons->GetSpriteIconPreviewItem(type);
  SetUp(texts.Localize(std::string(nameForm) + member), texts.Localize(std::string(desForm) + member),
        position, sprite);
}

void PopupPreviewItem::SetUp(std::string_view name, std::string_view description, glm::vec3 position,
                             std::string_view sprite) {
  txtName->SetText(name);
  txtDes->SetText(description);
  iconItem->node().SetActive(!sprite.empty());
  if (!sprite.empty()) iconItem->SetPicture(sprite);
  iconPos = position;
}

void PopupPreviewItem::OnEnable() { StartRoutine(CloseOnPress()); }

Routine PopupPreviewItem::CloseOnPress() {
  NewPress press;
  // Records the present state, so a press that starts by the very next frame counts as new.
  press.Began();
  while (true) {
    co_await NextFrame{};
    if (press.Began()) {
      OnClosePopup();
      co_return;
    }
  }
}

Task PopupPreviewItem::Show() {
  node().SetLocalScale(glm::vec3(0));
  co_await NextFrame{};
  OnShowDone();
}

void PopupPreviewItem::OnShowDone() {
  // The layout must run before the board is measured, as its size can change with the new texts.
  if (auto* canvas = node().GetInParent<ui::Canvas>()) canvas->Layout();
  ui::RectTransform& board = *rectBoard;
  const glm::vec2 centre = PreviewBoardCentre(iconPos, board.size(), ui::Screen::Get().size);
  // Anchored to the canvas corner, so the position can be given directly in canvas units.
  board.anchorMin = board.anchorMax = {0, 0};
  board.anchoredPosition = centre;
  node().SetLocalScale(glm::vec3(1));
}

void PopupPreviewItem::OnClosePopup() {
  StopAllRoutines();
  Hide();
}

void TriggerPreviewItem::OnCreate() {
  ButtonBase::OnCreate();
  invokeOnce = true;
}

void TriggerPreviewItem::OnEnable() { AddListener(this, &TriggerPreviewItem::OpenPopupPreview); }

void TriggerPreviewItem::OpenPopupPreview() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  glm::vec3 at = node().position();
  // PreviewBoardCentre works in canvas units; the node's own position serves only when it has no
  // rect.
  if (const auto* rect = node().Get<ui::RectTransform>()) at = glm::vec3(rect->CanvasRect().Centre(), 0);
  const PreviewItemType kind = type;
  popups->OpenPopup<PopupPreviewItem>([kind, at](PopupPreviewItem& popup) { popup.SetUp(kind, at); });
}

void PreviewGift::SetActive(bool on) {
  // Ends the touch wait of an earlier showing, so just one runs at a time.
  StopAllRoutines();
  if (!on) {
    shown_ = false;
    node().SetActive(false);
    return;
  }
  shown_ = true;
  node().SetLocalScale(glm::vec3(0));
  node().SetActive(true);
  tween::Scale(node(), 1.0f, kPopSeconds).SetEase(Ease::OutBack);
  StartRoutine(HideOnTouch());
}

Routine PreviewGift::HideOnTouch() {
  NewPress press;
  press.Began();
  while (true) {
    co_await NextFrame{};
    if (press.Began()) {
      shown_ = false;
      node().SetActive(false);
      co_return;
    }
  }
}

// Also covers a bubble switched off from outside, so shown() does not stay true.
void PreviewGift::OnDisable() {
  StopAllRoutines();
  shown_ = false;
}

}  // namespace lf
