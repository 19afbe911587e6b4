#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/popup.h"
#include "core/wallet/resource_amount_display.h"
#include "data/tables/item_type.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lf {

class PopupSelectHeroPiece;

// What the hero-piece exchange is told once a piece kind is chosen, with the balance it had when shown.
class HeroPieceExchange {
 public:
  virtual ~HeroPieceExchange() = default;
  virtual void SetUpGroupCollectPiece(ItemType piece, int32_t amount) = 0;
  virtual void SetUpGroupChangePiece(ItemType piece, int32_t amount) = 0;
};

// One hero's pieces in the chooser: its icon, the balance it had when shown, and the selection mark.
class ItemHeroFragment : public BaseItemValue {
 public:
  Ref<ui::Button> btn;
  Ref<Node> objSelect;
  Ref<PopupSelectHeroPiece> popupSelectHeroPiece;
  ItemType itemType = ItemType::PiecesVashrel;

  void OnShow(ItemType piece);
  void OnSelect();
  void OffSelect();
  const LargeNumber& CurrentAmount() const { return currentAmount_; }

  void OnCreate() override;

 private:
  LargeNumber currentAmount_;
};

// The chooser of the hero-piece exchange: which hero's pieces to collect, or which to give up for
// them (never the kind being collected). Lives in the exchange sheet, which shows it; every opening starts
// with the first shown cell selected. Main thread.
class PopupSelectHeroPiece : public Popup {
 public:
  std::array<Ref<ItemHeroFragment>, 5> itemHeroFragments;
  Ref<ui::Button> btnOke;
  Ref<ui::Label> txtTitle;
  HeroPieceExchange* sheetExchange = nullptr;  // the exchange sheet that owns the chooser

  void SetUpCollect();
  void SetUpSelectSwap(ItemType collected);
  void SelectItemHeroFragmentNew(ItemHeroFragment& cell);
  void OnClickDone();
  ItemHeroFragment* selected() const { return itemHeroFragmentSelect_.get(); }
  bool isSelectSwap() const { return isSelectSwap_; }

  void OnInit() override;
  void OnBeforeShow() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  void ShowAll(std::optional<ItemType> hidden);

  Ref<ItemHeroFragment> itemHeroFragmentSelect_;
  bool isSelectSwap_ = false;
};

}  // namespace lf
