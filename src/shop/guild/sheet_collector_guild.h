#pragma once

#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/popup_preview_item.h"
#include "core/sheet.h"
#include "core/wallet/button_base_item_value.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"
#include "shop/guild/daily_shop_data.h"
#include "shop/rewards/popup_select_hero_piece.h"
#include "shop/summon/trigger_preview_summon_object.h"

namespace lf {

// One offer of the daily shop: the item, "x" and its amount, its gem price and the sold mark. A bought
// offer is marked sold under its own place in the saved list, so a list with skipped offers marks the
// right one. Main thread.
class ItemDailyShop : public Behaviour {
 public:
  static constexpr float kPopSeconds = 0.5f;

  Ref<ui::Image> iconItem;
  Ref<ui::Label> txtAmount;
  Ref<ButtonBaseItemValue> btnBuy;
  Ref<Node> soldObj;
  // The icon's previews: the tooltip of a wallet offer, the card of a gear, skill or companion offer; only
  // the one of the offer shown is on.
  Ref<TriggerPreviewItem> triggerPreviewItem;
  Ref<TriggerPreviewSummonObject> triggerPreviewGear, triggerPreviewSkill, triggerPreviewCompanion;

  // `offerIndex` is the offer's place in the saved list.
  void Init(const ItemDataDailyShop& offer, int32_t offerIndex, std::function<void(int32_t)> onSold);
  bool isSold() const { return isSold_; }
  int32_t offerIndex() const { return offerIndex_; }

 private:
  void ClaimItem();
  void MarkSold();

  ItemDataDailyShop offer_;
  LargeNumber amount_;
  std::string icon_;
  bool isNoBG_ = false;
  bool isSold_ = false;
  int32_t offerIndex_ = 0;
  std::function<void(int32_t)> onSold_;
};

// The daily shop tab: a list drawn once per universal day from the guild's generation table and bought
// with gems; an advertisement draws a new list at once. The list and what was sold live in the profile's
// saved text; a text that cannot be read is logged and drawn anew. Built each time the tab opens, the
// views appearing one by one. Main thread.
class SheetItem : public Sheet {
 public:
  static constexpr float kRevealGapSeconds = 0.1f;

  const std::vector<GenerateData>* collectorGuildGenerateDataSo = nullptr;
  Ref<Node> contentHolder;
  Ref<ButtonAdsBase> refreshBtn;

  void Open() override;
  void Init();
  void DrawNewList();
  const DataDailyShop& dataDailyShop() const { return dataDailyShop_; }
  const std::vector<Ref<ItemDailyShop>>& itemList() const { return itemList_; }

  void OnCreate() override;
  void Build(Node& root);

 private:
  void Save() const;
  void BuildViews();
  void OnSold(int32_t offerIndex);
  Routine Reveal();

  DataDailyShop dataDailyShop_;
  std::vector<Ref<ItemDailyShop>> itemList_;
};

// One slot of the exchange: empty, or a hero's pieces with a count line.
struct ExchangeSlot {
  Ref<ui::Button> btn;
  Ref<ui::Image> icon;
  Ref<ui::Label> text;
  Ref<Node> lightObj;
  ItemType itemType = ItemType::None;
};

// One hero's pieces in the strip of what the player owns.
struct OwnedPieceCell {
  Ref<ui::Image> icon;
  Ref<ui::Label> count;
};

// The exchange tab: pieces of one hero for twice as many of another. The collect slot is chosen first,
// then the give slot (any other hero); the amount runs from 1 to half the pieces given. Both slots empty
// every time the tab opens. Main thread.
class SheetExchange : public Sheet, public HeroPieceExchange {
 public:
  static constexpr int32_t kPiecesPerPiece = 2;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.4f;

  ExchangeSlot btnCollect, btnSelectPieceChange;
  // Every hero's pieces and how many are owned, so the player sees what there is to give.
  std::vector<OwnedPieceCell> ownedPieces;
  Ref<ui::Button> btnMax, btnMin, btnLeft, btnRight;
  Ref<ButtonBase> btnExchange;
  Ref<ui::Label> txtNumberSwap;
  Ref<Node> objBottom;
  int32_t numberSwap = 0;
  int32_t valueSwapMax = 0;

  void Open() override;
  void SetUpGroupCollectPiece(ItemType piece, int32_t amount) override;
  void SetUpGroupChangePiece(ItemType piece, int32_t amount) override;
  void SetNumberSwap(int32_t value);
  void OnClickExchange();

  void OnCreate() override;
  void Build(Node& root);

 private:
  void ClearSlots();
  void ShowCollect();
  void ShowGive();
  void ShowOwnedPieces();
  // An empty slot that waits for the player's choice breathes.
  static void SetPulse(ExchangeSlot& slot, Tween& pulse, bool on);
  void OpenChooser(bool give);

  Tween collectPulse_, givePulse_;
};

// The collector guild: its daily shop and exchange tabs under one frame, opened from the campaign hub.
class SheetCollectorGuild : public Sheet {
 public:
  Ref<ui::Button> sheetButtonItem, sheetButtonExchange, btnClose;
  Ref<SheetItem> sheetItem;
  Ref<SheetExchange> sheetExchange;
  // The two tabs' faces and names, amber and bright for the open one.
  Ref<ui::Image> faceItem, faceExchange;
  Ref<ui::Label> nameItem, nameExchange;

  void Open() override;
  void OpenSheet(Sheet& tab);
  Sheet* sheetOpen() const { return sheetOpen_.get(); }

  void OnCreate() override;
  void Build(Node& root);

 private:
  Ref<Sheet> sheetOpen_;
};

}  // namespace lf
