/*
 * Runs the save slots for trait rows and the locks over some of them. PopupTraitSave keeps the
 * shown slot's rows in stored_: Read fills it from storage, and RefreshButtons compares it with
 * the sheet to decide what is on offer, so Read has to come first. Save and Load run from a
 * confirmation, check what they need, and take the price through Pay before they move any rows.
 * TraitLock keeps its own saved state and lifts its cover once its popup reports success.
 */
#include "progression/traits/popup_trait_save.h"

#include <fmt/format.h>

#include "core/popup_confirm.h"
#include "core/popup_manager.h"
#include "core/wallet/popup_confirm_purchase.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/time/routine.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/tut_data_manager.h"
#include "services/ads/popup_confirm_ad.h"

namespace lf {

namespace {

constexpr std::array<bool, trait_rules::kRows> kAllOn{true, true, true, true, true};

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

std::string Stem(std::string_view stem, int32_t slot) { return fmt::format("{}{}", stem, slot); }

// A slot's rows lie under three keys that end in the slot number: slot 2 reads "traitDataSave2",
// "traitHitEffectTypeSave2" and "attributeTypeSave2". Save has to build the same keys.
trait_rules::Rows ReadSlot(int32_t slot) {
  return trait_rules::Load(Stem("traitDataSave", slot), Stem("traitHitEffectTypeSave", slot),
                           Stem("attributeTypeSave", slot));
}

// Without a profile the balance counts as zero, so the prices show red and both buttons are off.
LargeNumber Points() {
  const PlayerData* profile = PlayerData::Instance();
  return profile ? profile->GetTraitPoint() : LargeNumber::Zero();
}

}  // namespace

// --- TraitLock

void TraitLock::OnCreate() { btnLock->AddListener(this, &TraitLock::Open); }

// `lockIndex` is the lock's place among the locks, not the slot it covers: with two free slots,
// "Trait_Slot0" belongs to the third slot. Reordering the locks would hand a saved unlock to
// another slot.
void TraitLock::SetUp(int32_t lockIndex) {
  index = lockIndex;
  statsMission_ = SecurePlayerPrefs::GetOrSetDefault(fmt::format("Trait_Slot{}", index), StatsMission::Lock);
  node().SetActive(!IsOpen());
}

void TraitLock::Open() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups || IsOpen()) return;
  // The unlock runs later, when the player has confirmed, and the lock may be gone by then; the
  // reference is therefore checked again inside the callback.
  const Ref<TraitLock> self = *this;
  const auto unlock = [self] {
    TraitLock* lock = self.get();
    if (!lock) return;
    lock->statsMission_ = StatsMission::Unlock;
    SecurePlayerPrefs::SetEnum(fmt::format("Trait_Slot{}", lock->index), StatsMission::Unlock);
    lock->node().SetActive(false);
  };
  // An advertisement has no price to pass on; other lock types go to the purchase popup with their
  // currency and cost.
  if (itemLockType == ItemType::Ad) {
    popups->OpenPopup<PopupConfirmAd>([unlock](PopupConfirmAd& popup) {
      popup.Init(Localize("trait_warning"), Localize("trait_TextBuy"), unlock);
    });
    return;
  }
  popups->OpenPopup<PopupConfirmPurchase>([this, unlock](PopupConfirmPurchase& popup) {
    popup.Init(Localize("trait_warning"), Localize("trait_TextBuy"), itemLockType, cost, unlock);
  });
}

// --- PopupTraitSave

void PopupTraitSave::OnInit() {
  btnSave->AddListener([this] {
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupConfirm>([this](PopupConfirm& popup) {
        popup.Init(Localize("trait_warning"), Localize("trait_save"), [this] { Save(); });
      });
  });
  btnLoad->AddListener([this] {
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupConfirm>([this](PopupConfirm& popup) {
        popup.Init(Localize("trait_warning"), Localize("trait_load"), [this] { Load(); });
      });
  });
  for (std::size_t i = 0; i < btnIndex.size(); ++i)
    btnIndex[i]->AddListener([this, i] { Select(static_cast<int32_t>(i)); });
  // Locks take their saved state here, so a slot opened in an earlier session loses its cover
  // before the popup is first used.
  for (std::size_t i = 0; i < traitLocks.size(); ++i) traitLocks[i]->SetUp(static_cast<int32_t>(i));
  Read();
}

// The popup is reused, so the points and the hero's rows may have changed since it was last shown.
void PopupTraitSave::OnBeforeShow() {
  Read();
  RefreshButtons();
}

void PopupTraitSave::Select(int32_t slot) {
  if (slot == indexButton_ || slot < 0 || slot >= kSlots) return;
  // The old tab is repainted while indexButton_ still names it; moving the assignment up would
  // leave two tabs amber.
  btnIndex[indexButton_]->Image()->SetPicture("ui/button-slate");
  btnIndex[slot]->Image()->SetPicture("ui/button-amber");
  indexButton_ = slot;
  Read();
  RefreshButtons();
}

void PopupTraitSave::Read() {
  stored_ = ReadSlot(indexButton_);
  bool anyStored = false;
  for (int32_t i = 0; i < trait_rules::kRows; ++i) {
    // Empty rows are hidden rather than shown with their own empty text, since txtEmpty speaks for
    // the whole slot.
    itemTraits[i]->node().SetActive(!stored_[i].Empty());
    if (!stored_[i].Empty()) itemTraits[i]->Show(*traitDataSo, stored_[i]);
    anyStored = anyStored || !stored_[i].Empty();
  }
  if (ui::Label* empty = txtEmpty.get()) empty->node().SetActive(!anyStored);
  // Stored rows all count towards the set levels. A set that no row belongs to is missing from the
  // map and is shown at level 0.
  const auto levels = trait_rules::SetLevels(*traitDataSo, stored_, kAllOn);
  for (std::size_t set = 0; set < itemTraitEffects.size() && set < traitDataSo->traitSetEffectsData.size();
       ++set) {
    const auto it = levels.find(static_cast<int32_t>(set));
    itemTraitEffects[set]->SetLevel(traitDataSo->traitSetEffectsData[set],
                                    it == levels.end() ? 0 : it->second);
  }
}

void PopupTraitSave::RefreshButtons() {
  // Exactly 100 points are enough; with 99 both prices turn red and both buttons go off.
  const bool affordable = Points() >= LargeNumber(kPrice);
  const render::Color price = affordable ? render::kWhite : render::Color{1, 0, 0, 1};
  txtValueSave->color = price;
  txtSaveLoad->color = price;
  const SheetTrait* sheet = sheetTrait.get();
  const bool same = sheet && sheet->Rows() == stored_;
  // The first row stands for the whole slot here, and Load uses the same test.
  const bool empty = stored_[0].Empty();
  btnSave->SetState(affordable && !same);
  btnLoad->SetState(affordable && !same && !empty);
}

// Checks the balance again, because it may have changed between the last button refresh and the
// player's confirmation. A false return means that nothing was taken.
bool PopupTraitSave::Pay() {
  PlayerData* profile = PlayerData::Instance();
  if (!profile || profile->GetTraitPoint() < LargeNumber(kPrice)) return false;
  profile->SetValue(ItemType::TraitPoint, profile->GetTraitPoint() - LargeNumber(kPrice));
  return true;
}

void PopupTraitSave::Save() {
  SheetTrait* sheet = sheetTrait.get();
  // Pay comes last in the condition, so no points are taken when there is no sheet to save from.
  if (!sheet || !Pay()) return;
  for (int32_t i = 0; i < trait_rules::kRows; ++i)
    trait_rules::Save(sheet->Rows()[i], i, Stem("traitDataSave", indexButton_),
                      Stem("traitHitEffectTypeSave", indexButton_), Stem("attributeTypeSave", indexButton_));
  // Reading the slot back makes stored_ equal to what was written, which RefreshButtons then
  // compares with the sheet.
  Read();
  RefreshButtons();
}

void PopupTraitSave::Load() {
  SheetTrait* sheet = sheetTrait.get();
  // The sheet and the slot are checked before Pay, so an empty slot costs nothing. The slot itself
  // does not change, so no new Read is needed afterwards.
  if (!sheet || stored_[0].Empty() || !Pay()) return;
  sheet->LoadRows(stored_);
  RefreshButtons();
}

void PopupTraitSave::OnTut() {
  TutDataManager* tutorials = TutDataManager::Instance();
  // With saving not on offer there is nothing to point at, and the step ends without showing the
  // hand.
  if (!tutorials || !btnSave->Interactable()) return;
  tutorials->ShowTutFocus(
      HandFocusDirection::left_up,
      [] {
        // The confirmation opens from the same tap; its OK takes the hand next.
        PopupManager* popups = PopupManager::Instance();
        auto* confirm = popups ? popups->Find<PopupConfirm>() : nullptr;
        if (TutDataManager* next = TutDataManager::Instance(); next && confirm)
          next->ShowTutFocus(HandFocusDirection::left_up, nullptr, nullptr, confirm->btnOk.get(), nullptr,
                             true);
      },
      nullptr, btnSave->Button(), nullptr, true);
}

}  // namespace lf
