/*
 * Runs the collector guild's sheet and its two tabs. The daily shop reads its list from the
 * profile, or draws and saves a new one, binds the offers to views taken from a pool of child
 * nodes, and saves again after each sale. The exchange tab trades several pieces of one hero for
 * pieces of another: the wanted piece is chosen first, then the piece to give, then the number,
 * and a finished trade clears both slots. SheetCollectorGuild keeps one tab open at a time.
 */
#include "shop/guild/sheet_collector_guild.h"

#include <fmt/format.h>
#include <optional>

#include <algorithm>

#include "core/fly_item_manager.h"
#include "core/kit/dialog.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/collections/companions_data_manager.h"
#include "data/collections/gears_data_manager.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "engine/ui/localization.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {

namespace {
const char* const kGreen = "#90EE90";
const char* const kRed = "#FF0000";

// The row an offer of a gear, skill or companion names, with its banner icon; nothing past its table.
struct SummonRow {
  std::string name;
  std::string icon;
};
std::optional<SummonRow> FindSummonRow(const DataSummonObj& summon) {
  // A negative id becomes a huge index in this cast, so the size tests below turn it down like one
  // past the end. Reading a saved list does not check ids, which makes this the place where they
  // are tested.
  const auto at = static_cast<std::size_t>(summon.id);
  switch (summon.dataSummonType) {
    case DataSummonType::Companions: {
      const CompanionsDataManager* companions = CompanionsDataManager::Instance();
      if (!companions) break;
      const auto& rows = companions->companionsDataSO->rows;
      if (at < rows.size()) return SummonRow{rows[at].name, rows[at].icon};
      break;
    }
    case DataSummonType::Skills: {
      const SkillDataManager* skills = SkillDataManager::Instance();
      if (!skills) break;
      const auto& rows = skills->skillDataSo->rows;
      if (at < rows.size()) return SummonRow{rows[at].name, rows[at].icon};
      break;
    }
    case DataSummonType::Armors:
    case DataSummonType::Weapons: {
      const GearsDataManager* gears = GearsDataManager::Instance();
      if (!gears) break;
      const GearsTable* table =
          summon.dataSummonType == DataSummonType::Armors ? gears->armorsDataSo : gears->weaponsDataSo;
      if (table && at < table->gearsData.size())
        return SummonRow{table->gearsData[at].name, table->gearsData[at].icon};
      break;
    }
  }
  return std::nullopt;
}

// Expects a row that FindSummonRow has already found, as BuildViews ensures: the managers are used
// unchecked here, and at() throws for an id outside its table.
void GrantFragments(const DataSummonObj& summon, int32_t amount) {
  const auto at = static_cast<std::size_t>(summon.id);
  switch (summon.dataSummonType) {
    case DataSummonType::Companions:
      CompanionsDataManager::Instance()->AddFragmentToCompanion(
          &CompanionsDataManager::Instance()->companionsDataSO->rows.at(at), amount);
      break;
    case DataSummonType::Skills:
      SkillDataManager::Instance()->AddFragmentToSkill(
          &SkillDataManager::Instance()->skillDataSo->rows.at(at), amount);
      break;
    case DataSummonType::Armors:
      GearsDataManager::Instance()->AddFragmentToGear(
          GearsDataManager::Instance()->armorsDataSo->gearsData.at(at), amount);
      break;
    case DataSummonType::Weapons:
      GearsDataManager::Instance()->AddFragmentToGear(
          GearsDataManager::Instance()->weaponsDataSo->gearsData.at(at), amount);
      break;
  }
}

std::string PictureOf(ItemType type) {
  const SpriteManager* sprites = SpriteManager::Instance();
  // Without a sprite manager the picture name is empty.
  return sprites ? std::string(sprites->GetSpriteItemData(type)) : std::string();
}
std::string Coloured(const std::string& text, const char* colour) {
  return fmt::format("<color={}>{}</color>", colour, text);
}
}  // namespace

// --- daily shop

void ItemDailyShop::Init(const ItemDataDailyShop& offer, int32_t offerIndex,
                         std::function<void(int32_t)> onSold) {
  offer_ = offer;
  offerIndex_ = offerIndex;
  // The index is the offer's place in the saved list, not the view's place on screen; ClaimItem
  // hands it back through this callback.
  onSold_ = std::move(onSold);
  amount_ = LargeNumber::Parse(offer.amount);
  isSold_ = offer.isSold;
  // Views are reused for offers of other kinds, so every preview is switched off before the one
  // that fits is switched on.
  for (const Ref<TriggerPreviewSummonObject>& preview :
       {triggerPreviewGear, triggerPreviewSkill, triggerPreviewCompanion})
    if (preview) preview->node().SetActive(false);
  if (TriggerPreviewItem* preview = triggerPreviewItem.get()) preview->node().SetActive(false);
  // None marks a gear, skill or companion, whose name and icon come from its table row. Without a
  // row the icon stays empty and no preview is shown.
  if (offer.itemType == ItemType::None) {
    const auto row = FindSummonRow(offer.dataSummon);
    icon_ = row ? row->icon : std::string();
    isNoBG_ = true;
    // Armors and weapons share the gear preview, the fallback of this choice.
    const Ref<TriggerPreviewSummonObject>& preview =
        offer.dataSummon.dataSummonType == DataSummonType::Skills       ? triggerPreviewSkill
        : offer.dataSummon.dataSummonType == DataSummonType::Companions ? triggerPreviewCompanion
                                                                        : triggerPreviewGear;
    if (preview && row) {
      preview->Init(row->name);
      preview->node().SetActive(true);
    }
  } else {
    icon_ = PictureOf(offer.itemType);
    isNoBG_ = false;
    // The tooltip kind is found by the item's name, except that TraitPoint is called TraitStone
    // there. An item without a namesake simply gets no tooltip.
    const auto tooltip = offer.itemType == ItemType::TraitPoint
                             ? std::optional(PreviewItemType::TraitStone)
                             : FromString<PreviewItemType>(ToString(offer.itemType));
    if (TriggerPreviewItem* preview = triggerPreviewItem.get(); preview && tooltip) {
      preview->SetType(*tooltip);
      preview->node().SetActive(true);
    }
  }
  if (ButtonBaseItemValue* buy = btnBuy.get()) {
    // The price kind first: the button puts its payment ahead of the claim only for a kind it knows.
    // Added once: the same action replaces itself.
    buy->SetUpData(ItemType::Gem, LargeNumber(offer.price));
    buy->AddListener(this, &ItemDailyShop::ClaimItem);
  }
  // Hidden and shrunk to nothing, ready for SheetItem::Reveal to switch on and grow; a view that
  // is never revealed stays out of sight.
  node().SetActive(false);
  node().SetLocalScale(glm::vec3(0));
  if (iconItem) iconItem->SetPicture(icon_);
  if (txtAmount) txtAmount->SetText("x" + amount_.ToString());
  if (Node* sold = soldObj.get()) sold->SetActive(isSold_);
  // An offer bought earlier today comes back with its button already disabled.
  if (isSold_) MarkSold();
}

void ItemDailyShop::MarkSold() {
  isSold_ = true;
  if (Node* sold = soldObj.get()) sold->SetActive(true);
  if (ButtonBaseItemValue* buy = btnBuy.get()) buy->SetState(false);
}

// Credits wallet items directly and gear, skill or companion fragments through their managers,
// shows the reward, then reports the sale so that it is saved. Taking the gems is not done here
// but left to the button.
void ItemDailyShop::ClaimItem() {
  // A second call on the same offer grants nothing.
  if (isSold_) return;
  std::string icon = icon_;
  PlayerData& profile = *PlayerData::Instance();
  if (offer_.itemType == ItemType::HeroPiece) {
    // The generic hero piece is settled at the moment of the claim. The random piece is both
    // credited and pictured in the popup, so the player sees which one arrived.
    const auto piece = FlyItemManager::RandomPieceHero<ItemType>();
    icon = PictureOf(piece);
    profile.SetValue(piece, profile.GetValue(piece) + amount_);
  } else if (offer_.itemType != ItemType::None) {
    profile.SetValue(offer_.itemType, profile.GetValue(offer_.itemType) + amount_);
  }
  MarkSold();
  std::vector<ItemRewardData> cells{
      {.amount = amount_, .icon = icon, .back = {}, .isNoBG = isNoBG_, .name = {}}};
  PopupManager::Instance()->OpenPopup<RewardPopupShop>(
      [cells](RewardPopupShop& popup) mutable { popup.ShowReward(std::move(cells)); });
  // Wallet items were credited above; this branch serves the offers that have no wallet kind. The
  // fragment count is the amount as an integer.
  if (offer_.itemType == ItemType::None) GrantFragments(offer_.dataSummon, amount_.ToInt());
  if (onSold_) onSold_(offerIndex_);
}

void SheetItem::OnCreate() {
  // A watched advertisement replaces the entire list, sold and unsold offers alike.
  if (ButtonAdsBase* refresh = refreshBtn.get()) refresh->ActionDone = [this] { DrawNewList(); };
}

void SheetItem::Open() {
  // Shown first, so that the views' reveal runs on an active sheet.
  Sheet::Open();
  Init();
}

// Decides between the saved list and a new one. An unreadable text and an empty list are treated
// alike, so the "{}" of a new day leads straight to a draw.
void SheetItem::Init() {
  const std::optional<DataDailyShop> saved =
      DataDailyShop::FromJson(PlayerData::Instance()->GetDataJsonDailyShop());
  if (!saved || saved->items.empty()) {
    DrawNewList();
    return;
  }
  dataDailyShop_ = *saved;
  Save();
  // Views are built once and kept for later openings; DrawNewList empties itemList_ when they have
  // to be bound again.
  if (itemList_.empty()) BuildViews();
  StartRoutine(Reveal());
}

void SheetItem::DrawNewList() {
  const PlayerData& profile = *PlayerData::Instance();
  const GuildContext context{.dungeonOneUnlocked = profile.IsUnlockDungeon(1),
                             .levelBossHp = profile.GetLevelBossHp()};
  // A static empty list gives the conditional below something to refer to when no table was set;
  // the draw then yields no offers.
  static const std::vector<GenerateData> kNone;
  dataDailyShop_ =
      DrawDailyShop(collectorGuildGenerateDataSo ? *collectorGuildGenerateDataSo : kNone, context,
                    {.pick = [](int32_t n) { return Random::Shared().Range(0, n); },
                     .randomKey = [] { return FlyItemManager::RandomKeyDungeon(); }});
  // Saved before the views are touched, so the list on screen is the one the profile holds.
  Save();
  // Every view goes back to the pool.
  for (const Ref<ItemDailyShop>& view : itemList_)
    if (view) view->node().SetActive(false);
  itemList_.clear();
  BuildViews();
  StartRoutine(Reveal());
}

// Binds offers to pooled views in list order. When the pool runs out, the remaining offers stay in
// the saved list but are not shown.
void SheetItem::BuildViews() {
  std::vector<ItemDailyShop*> pool;
  if (Node* holder = contentHolder.get()) holder->GetAllInChildren(pool, true);
  std::size_t next = 0;
  for (std::size_t index = 0; index < dataDailyShop_.items.size() && next < pool.size(); ++index) {
    const ItemDataDailyShop& offer = dataDailyShop_.items[index];
    // A skipped offer uses up no view, so from there on the two counters differ. If offer 1 of 0,
    // 1, 2 has no row, the second view shows offer 2 and reports 2 when sold.
    if (offer.itemType == ItemType::None && !FindSummonRow(offer.dataSummon)) {
      log::Warn("Unknown DataSummonType: {}", static_cast<int32_t>(offer.dataSummon.dataSummonType));
      continue;
    }
    ItemDailyShop& view = *pool[next++];
    view.Init(offer, static_cast<int32_t>(index), [this](int32_t sold) { OnSold(sold); });
    itemList_.emplace_back(view);
  }
}

void SheetItem::Save() const { PlayerData::Instance()->SetDataJsonDailyShop(dataDailyShop_.ToJson()); }

// Marks the offer in the list and saves at once, so it is still sold when the list is next read.
// An index outside the list is ignored.
void SheetItem::OnSold(int32_t offerIndex) {
  if (offerIndex < 0 || offerIndex >= static_cast<int32_t>(dataDailyShop_.items.size())) return;
  dataDailyShop_.items[static_cast<std::size_t>(offerIndex)].isSold = true;
  Save();
}

Routine SheetItem::Reveal() {
  for (const Ref<ItemDailyShop>& view : itemList_) {
    if (!view) continue;
    view->node().SetActive(true);
    // Init left a new view at scale zero, so it pops up from nothing; OutBack swings slightly past
    // full size before settling.
    tween::Scale(view->node(), 1.0f, ItemDailyShop::kPopSeconds).SetEase(Ease::OutBack);
    co_await WaitSeconds{kRevealGapSeconds};
  }
}

// --- exchange

void SheetExchange::OnCreate() {
  btnCollect.btn->onClick.Connect(this, [this] { OpenChooser(false); });
  btnSelectPieceChange.btn->onClick.Connect(this, [this] { OpenChooser(true); });
  btnMin->onClick.Connect(this, [this] { SetNumberSwap(1); });
  btnMax->onClick.Connect(this, [this] { SetNumberSwap(valueSwapMax); });
  // Left stops at 1 and right at valueSwapMax; neither wraps round.
  btnLeft->onClick.Connect(this, [this] {
    if (numberSwap > 1) SetNumberSwap(numberSwap - 1);
  });
  btnRight->onClick.Connect(this, [this] {
    if (numberSwap < valueSwapMax) SetNumberSwap(numberSwap + 1);
  });
  btnExchange->AddListener(this, &SheetExchange::OnClickExchange);
}

void SheetExchange::Open() {
  // Cleared before the sheet is shown, so a half-made choice from the last visit never appears.
  ClearSlots();
  Sheet::Open();
}

// Returns to the first step. The pulse marks the slot to fill next, here the wanted piece, and the
// number controls stay hidden until a piece to give is chosen.
void SheetExchange::ClearSlots() {
  btnCollect.itemType = ItemType::None;
  btnSelectPieceChange.itemType = ItemType::None;
  valueSwapMax = 0;
  ShowCollect();
  ShowGive();
  ShowOwnedPieces();
  SetPulse(btnCollect, collectPulse_, true);
  SetPulse(btnSelectPieceChange, givePulse_, false);
  if (Node* bottom = objBottom.get()) bottom->SetActive(false);
}

void SheetExchange::SetPulse(ExchangeSlot& slot, Tween& pulse, bool on) {
  ui::Button* face = slot.btn.get();
  if (!face) return;
  if (!on) {
    pulse.Kill();
    // Killing the tween leaves the button at whatever size it had reached, so the scale is put
    // back by hand.
    face->node().SetLocalScale(glm::vec3(1.0f));
    return;
  }
  // A pulse already running is left alone; a second tween would start from a half-grown size and
  // compete for the same scale.
  if (pulse.IsActive()) return;
  pulse = tween::Scale(face->node(), kPulseScale, kPulseSeconds)
              .SetEase(Ease::InOutSine)
              .SetLoops(-1, LoopType::Yoyo);
}

// Cell i belongs to hero i, so a hero without a piece leaves its icon hidden and the later cells
// keep their places. ClearSlots runs this, which refreshes the counts on opening and after a
// trade.
void SheetExchange::ShowOwnedPieces() {
  const HeroData* roster = HeroData::Instance();
  const PlayerData* profile = PlayerData::Instance();
  if (!roster || !profile) return;
  const auto& heroes = roster->GetItemHeroDatas();
  for (std::size_t i = 0; i < ownedPieces.size(); ++i) {
    const OwnedPieceCell& cell = ownedPieces[i];
    const bool shown = i < heroes.size() && heroes[i].itemTypePiece != ItemType::None;
    if (cell.icon) cell.icon->node().SetActive(shown);
    if (!shown) continue;
    const ItemType piece = heroes[i].itemTypePiece;
    if (cell.icon) cell.icon->SetPicture(PictureOf(piece));
    if (cell.count) cell.count->SetText(profile->GetValue(piece).ToString());
  }
}

void SheetExchange::OpenChooser(bool give) {
  // The piece to give can only be chosen once the wanted one is known, because the chooser is set
  // up with it.
  if (give && btnCollect.itemType == ItemType::None) return;
  PopupManager::Instance()->OpenPopup<PopupSelectHeroPiece>([this, give](PopupSelectHeroPiece& chooser) {
    chooser.sheetExchange = this;
    if (give) {
      chooser.SetUpSelectSwap(btnCollect.itemType);
    } else {
      chooser.SetUpCollect();
    }
  });
}

void SheetExchange::ShowCollect() {
  const bool empty = btnCollect.itemType == ItemType::None;
  if (btnCollect.icon)
    btnCollect.icon->SetPicture(empty ? "icons/items/hero-piece" : PictureOf(btnCollect.itemType));
  if (Node* light = btnCollect.lightObj.get()) light->SetActive(!empty);
  if (!btnCollect.text) return;
  if (empty) {
    btnCollect.text->SetText("");
    return;
  }
  // Shows what is owned and, in green, what the trade would add: 12 owned and a number of 3 read
  // 12(+3).
  std::string text = PlayerData::Instance()->GetValue(btnCollect.itemType).ToString();
  if (numberSwap > 0) text += Coloured(fmt::format("(+{})", numberSwap), kGreen);
  btnCollect.text->SetText(text);
}

void SheetExchange::ShowGive() {
  const ItemType give = btnSelectPieceChange.itemType;
  if (Node* light = btnSelectPieceChange.lightObj.get()) light->SetActive(false);
  if (btnSelectPieceChange.icon)
    btnSelectPieceChange.icon->SetPicture(give == ItemType::None ? "icons/items/hero-piece"
                                                                 : PictureOf(give));
  if (!btnSelectPieceChange.text) return;
  if (give == ItemType::None) {
    btnSelectPieceChange.text->SetText("");
    return;
  }
  const int32_t owned = PlayerData::Instance()->GetValue(give).ToInt();
  // At least one trade is priced, so with too few pieces for any trade the label shows the cost of
  // a single one, in red, instead of a need of zero.
  const int32_t needed = kPiecesPerPiece * std::max(numberSwap, 1);
  btnSelectPieceChange.text->SetText(
      Coloured(fmt::format("{}/{}", owned, needed), owned >= needed ? kGreen : kRed));
}

void SheetExchange::SetUpGroupCollectPiece(ItemType piece, int32_t) {
  btnCollect.itemType = piece;
  ShowCollect();
  SetPulse(btnCollect, collectPulse_, false);
  // A piece cannot be traded for itself: choosing as wanted the piece already being given empties
  // the other slot. Any other piece to give is kept, together with its number.
  if (btnSelectPieceChange.itemType == piece) btnSelectPieceChange.itemType = ItemType::None;
  if (btnSelectPieceChange.itemType == ItemType::None) {
    ShowGive();
    SetPulse(btnSelectPieceChange, givePulse_, true);
    if (Node* bottom = objBottom.get()) bottom->SetActive(false);
  }
}

void SheetExchange::SetUpGroupChangePiece(ItemType piece, int32_t amount) {
  btnSelectPieceChange.itemType = piece;
  SetPulse(btnSelectPieceChange, givePulse_, false);
  // Integer division drops the pieces that do not make up a full trade. An amount below
  // kPiecesPerPiece gives zero, which sets the number to 0 and disables the exchange button below.
  valueSwapMax = amount / kPiecesPerPiece;
  if (Node* bottom = objBottom.get()) bottom->SetActive(true);
  numberSwap = -1;  // shown anew whatever it was
  SetNumberSwap(valueSwapMax > 0 ? 1 : 0);
  btnExchange->SetState(valueSwapMax > 0);
}

void SheetExchange::SetNumberSwap(int32_t value) {
  // An equal value skips the redraw of both slots. That is why SetUpGroupChangePiece puts in -1
  // first: going from one piece at number 1 to another at number 1 would otherwise leave the old
  // picture standing.
  if (value == numberSwap) return;
  numberSwap = value;
  if (txtNumberSwap) txtNumberSwap->SetText(std::to_string(numberSwap));
  ShowGive();
  ShowCollect();
}

void SheetExchange::OnClickExchange() {
  const ItemType give = btnSelectPieceChange.itemType;
  const ItemType collect = btnCollect.itemType;
  if (give == ItemType::None || collect == ItemType::None || numberSwap <= 0) return;
  PlayerData& profile = *PlayerData::Instance();
  // Read again from the profile, since valueSwapMax dates from when the piece was chosen and the
  // stock may have changed.
  const int32_t owned = profile.GetValue(give).ToInt();
  // Never more than the pieces given can pay for.
  const int32_t count = std::min(numberSwap, owned / kPiecesPerPiece);
  if (count <= 0) return;
  // Only whole trades are taken and the rest stays. If the rate were 2, owning 7 with a number of
  // 3 would take 6 and leave 1.
  profile.SetValue(give, LargeNumber(owned - kPiecesPerPiece * count));
  if (const auto reward = FromString<RewardType>(ToString(collect)))
    RewardPopupShop::Claim({Reward{*reward, LargeNumber(count)}});
  // Empties both slots and redraws the owned counts, so the next trade begins with choosing the
  // wanted piece.
  ClearSlots();
}

// --- the guild

void SheetCollectorGuild::OnCreate() {
  sheetButtonItem->onClick.Connect(this, [this] { OpenSheet(*sheetItem); });
  sheetButtonExchange->onClick.Connect(this, [this] { OpenSheet(*sheetExchange); });
  btnClose->onClick.Connect(this, [this] { Close(); });
  // Both tabs start hidden; OpenSheet then shows one of them.
  sheetItem->node().SetActive(false);
  sheetExchange->node().SetActive(false);
}

void SheetCollectorGuild::Open() {
  Sheet::Open();
  // The shop tab is the default only while no tab has been opened; otherwise the last one stays
  // selected.
  if (!sheetOpen_) OpenSheet(*sheetItem);
}

void SheetCollectorGuild::OpenSheet(Sheet& tab) {
  // Choosing the open tab again does nothing, so it is not closed and reopened.
  if (&tab == sheetOpen_.get()) return;
  // The old tab closes before the new one opens, so the two are not open together.
  if (Sheet* open = sheetOpen_.get()) open->Close();
  tab.Open();
  sheetOpen_ = tab;
  const bool shop = &tab == sheetItem.get();
  // The open tab's button is disabled and the other enabled, leaving one way to switch.
  sheetButtonItem->interactable = !shop;
  sheetButtonExchange->interactable = shop;
  // These wrappers are temporary: each is put together from the stored parts just to paint its
  // button as open or closed.
  kit::Tab{sheetButtonItem.get(), faceItem.get(), nameItem.get(), nullptr}.SetOpen(shop);
  kit::Tab{sheetButtonExchange.get(), faceExchange.get(), nameExchange.get(), nullptr}.SetOpen(!shop);
}

}  // namespace lf
