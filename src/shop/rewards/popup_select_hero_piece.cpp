/*
 * Lets the player pick one hero's pieces and hands the kind and its balance to the exchange. A
 * SetUp call comes before showing: it sets the mode that the title and the confirm step read,
 * fills the cells and selects one. Pressing a cell moves the selection, confirming reports it, and
 * closing clears it for the next opening.
 */
#include "shop/rewards/popup_select_hero_piece.h"

#include "core/kit/kit.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"

namespace lf {

void ItemHeroFragment::OnCreate() {
  if (ui::Button* press = btn.get())
    press->onClick.Connect(this, [this] {
      if (PopupSelectHeroPiece* popup = popupSelectHeroPiece.get()) popup->SelectItemHeroFragmentNew(*this);
    });
}

void ItemHeroFragment::OnShow(ItemType piece) {
  itemType = piece;
  // Read once per showing; this same number, not a fresh balance, is what the exchange receives on
  // confirm.
  currentAmount_ = PlayerData::Instance()->GetValue(piece);
  node().SetActive(true);
  SetItemNormal(piece, currentAmount_);
}

void ItemHeroFragment::OnSelect() { objSelect->SetActive(true); }
void ItemHeroFragment::OffSelect() { objSelect->SetActive(false); }

void PopupSelectHeroPiece::OnInit() { btnOke->onClick.Connect(this, &PopupSelectHeroPiece::OnClickDone); }

void PopupSelectHeroPiece::OnBeforeShow() {
  const auto& texts = ui::Localization::Get();
  txtTitle->SetText(texts.Localize(isSelectSwap_ ? "exchange_GivePiece" : "exchange_CollectPiece"));
  kit::ButtonLabel(*btnOke).SetText(texts.Localize("btn_Ok"));
}

void PopupSelectHeroPiece::SetUpCollect() {
  isSelectSwap_ = false;
  ShowAll(std::nullopt);
}

void PopupSelectHeroPiece::SetUpSelectSwap(ItemType collected) {
  isSelectSwap_ = true;
  ShowAll(collected);
}

void PopupSelectHeroPiece::ShowAll(std::optional<ItemType> hidden) {
  for (size_t index = 0; index < itemHeroFragments.size(); ++index) {
    ItemHeroFragment& cell = *itemHeroFragments[index];
    // Cells and hero types pair by index, so AllHeroTypes needs an entry for each cell. An empty
    // `hidden` equals no piece and hides nothing.
    const ItemType piece = HeroData::AllHeroTypes[index];
    if (piece == hidden) {
      cell.node().SetActive(false);
      continue;
    }
    cell.OnShow(piece);
    // The selection is empty after a close, so the first cell not hidden takes it; with cell 0
    // hidden, that is cell 1.
    if (!itemHeroFragmentSelect_) SelectItemHeroFragmentNew(cell);
  }
}

void PopupSelectHeroPiece::SelectItemHeroFragmentNew(ItemHeroFragment& cell) {
  // Unmarked before the new mark is set, so pressing the selected cell again leaves it marked.
  if (ItemHeroFragment* previous = itemHeroFragmentSelect_.get()) previous->OffSelect();
  itemHeroFragmentSelect_ = cell;
  cell.OnSelect();
}

void PopupSelectHeroPiece::OnClickDone() {
  if (const ItemHeroFragment* chosen = itemHeroFragmentSelect_.get(); chosen && sheetExchange) {
    const int32_t amount = chosen->CurrentAmount().ToInt();
    if (isSelectSwap_) {
      sheetExchange->SetUpGroupChangePiece(chosen->itemType, amount);
    } else {
      sheetExchange->SetUpGroupCollectPiece(chosen->itemType, amount);
    }
  }
  // Closing comes last because it clears the selection read above.
  OnClosePopup();
}

void PopupSelectHeroPiece::OnClosePopup() {
  if (ItemHeroFragment* chosen = itemHeroFragmentSelect_.get()) chosen->OffSelect();
  itemHeroFragmentSelect_ = {};
  Popup::OnClosePopup();
}

}  // namespace lf
