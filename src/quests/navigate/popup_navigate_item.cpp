/*
 * Fills the not-enough popup for one item and reveals the ways to get it. Init stores the item and
 * hides the entries; once the opening ends, DisplayItem offers the item to each entry in turn, and
 * an entry decides for itself whether it shows. A press closes the popup and hands the entry's
 * place to NavigateManager.
 */
#include "quests/navigate/popup_navigate_item.h"

#include <cctype>

#include "core/sprite_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

// The space before a leading capital stays, since NotEnoughText joins this straight onto its text.
// Capitals in a row are split too: "ABc" gives " A Bc".
std::string PopupNavigateItem::SolveString(std::string_view name) {
  std::string words;
  for (const char c : name) {
    // isupper is undefined for a negative char, hence the cast.
    if (std::isupper(static_cast<unsigned char>(c))) words += ' ';
    words += c;
  }
  return words;
}

std::string PopupNavigateItem::NotEnoughText(lf::ItemType item) {
  // The item is named in the player's language; a kind without a name of its own spells out its member name.
  const ui::Localization& texts = ui::Localization::Get();
  const std::string nameKey = "textName_" + std::string(ToString(item));
  const std::string name = texts.Has(nameKey) ? " " + texts.Localize(nameKey) : SolveString(ToString(item));
  return texts.Localize("text_NotEnough") + name;
}

void PopupNavigateItem::Init(lf::ItemType item) {
  itemType_ = item;
  if (const SpriteManager* icons = SpriteManager::Instance(); icons && icItem)
    icItem->SetPicture(icons->GetSpriteItemData(item));
  if (txtNotEnough) txtNotEnough->SetText(NotEnoughText(item));
  // Until the opening ends, no entry shows.
  for (const Ref<NavigateItem>& entry : navigateItems)
    if (entry) entry->node().SetActive(false);
}

void PopupNavigateItem::OnShowDone() {
  Popup::OnShowDone();
  // A second showing replaces the running reveal, so two never walk the entries together.
  if (display_) StopRoutine(display_);
  display_ = StartRoutine(DisplayItem());
}

Routine PopupNavigateItem::DisplayItem() {
  for (const Ref<NavigateItem>& entry : navigateItems) {
    if (!entry) continue;
    entry->Init(*this, itemType_);
    // Only an entry of this item costs a gap; hidden ones are passed without delay.
    if (entry->ItemType() == itemType_) co_await WaitSeconds{kEntryGapSeconds};
  }
}

void PopupNavigateItem::OnClosePopup() {
  Popup::OnClosePopup();
  for (const Ref<NavigateItem>& entry : navigateItems)
    if (entry) entry->node().SetActive(false);
}

void NavigateItem::Init(PopupNavigateItem& popup, lf::ItemType item) {
  popupNavigateItem_ = popup;
  // Zero scale comes before activation, so the entry is not seen at full size before it pops in.
  node().SetLocalScale({0, 0, 0});
  node().SetActive(item == itemType);
  pop_.Kill();
  pop_ = tween::Scale(node(), 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

void NavigateItem::OnBegin() {
  if (btnNavigate) btnNavigate->AddListener(this, &NavigateItem::OnClick);
}

void NavigateItem::OnClick() {
  if (const TutDataManager* tutorial = TutDataManager::Find(); tutorial && tutorial->IsShowShowTutFocus())
    return;
  if (PopupNavigateItem* popup = popupNavigateItem_.get()) popup->TriggerClosePopup();
  if (NavigateManager* navigate = NavigateManager::Instance()) navigate->NavigateTo(navigatePlace);
}

}  // namespace lf
